#pragma once
// X.509 certificate parsing and RSA PKCS#1 v1.5 signature verification. Certificates are plain values:
// everything the app reads from one is extracted when it is parsed.

#include "platform/result.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// An RSA public key as its DER SubjectPublicKeyInfo.
struct RsaPublicKey {
    std::vector<std::uint8_t> spkiDer;
};

enum class HashAlg { Sha256, Sha384, Sha512 };

struct Certificate {
    // Distinguished names, issuer and subject rendered in one and the same fixed form, so two names
    // compare equal as text exactly when they are the same name.
    std::string issuer;
    std::string subject;
    // Validity window in UTC, to the second (seconds keep far dates like 9999-12-31 representable).
    std::chrono::sys_seconds notBefore;
    std::chrono::sys_seconds notAfter;
    std::vector<std::uint8_t> der;
    std::optional<RsaPublicKey> rsaPublicKey; // absent when the key is not RSA
    std::vector<std::string> dnsNames;        // subject alternative names of kind DNS
    std::vector<std::string> ipAddresses;     // subject alternative names of kind IP, as text
};

class X509Service {
public:
    virtual ~X509Service() = default;
    // Parses one DER certificate; the error says why it is not one.
    virtual Result<Certificate> parseDer(std::span<const std::uint8_t> der) const = 0;
    // True only when `signature` is a valid PKCS#1 v1.5 signature of `data` under `key` with `hash`;
    // false on any error (bad key, wrong length, ...).
    virtual bool verifyPkcs1v15(const RsaPublicKey& key, HashAlg hash, std::span<const std::uint8_t> data,
                                std::span<const std::uint8_t> signature) const = 0;
};

} // namespace platform
