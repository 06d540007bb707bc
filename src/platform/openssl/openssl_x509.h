#pragma once
// X.509 parsing and RSA PKCS#1 v1.5 verification on OpenSSL 3.

#include "platform/x509.h"

namespace platform::openssl {

class OpenSslX509 final : public X509Service {
public:
    // Names are rendered in RFC 2253 form (most specific component first, special characters escaped).
    Result<Certificate> parseDer(std::span<const std::uint8_t> der) const override;
    bool verifyPkcs1v15(const RsaPublicKey& key, HashAlg hash, std::span<const std::uint8_t> data,
                        std::span<const std::uint8_t> signature) const override;
};

} // namespace platform::openssl
