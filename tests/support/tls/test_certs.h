#pragma once
// Certificates made at test time: a root, intermediates issued by it and leaves issued by those, with
// the knobs the pinning and TLS tests turn (validity window, signature hash, key kind, names).

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testtls {

enum class KeyKind { Rsa2048, EcP256 };
enum class Digest { Sha1, Sha256, Sha384, Sha512 };

struct CertOptions {
    std::string commonName = "Vilmora Test";
    std::string organisation = "Vilmora Testes";
    std::vector<std::string> dnsNames;    // subject alternative names of kind DNS
    std::vector<std::string> ipAddresses; // subject alternative names of kind IP
    std::chrono::sys_seconds notBefore{};
    std::chrono::sys_seconds notAfter{};
    KeyKind key = KeyKind::Rsa2048;
    // Distinct slots give distinct keys; the same slot and kind reuse one key (RSA keys are slow to make).
    int keySlot = 0;
    Digest digest = Digest::Sha256; // hash of the issuer's signature over this certificate
    bool isCa = false;
};

// A certificate with its private key.
class TestCert {
public:
    TestCert(TestCert&&) noexcept;
    TestCert& operator=(TestCert&&) noexcept;
    ~TestCert();

    static TestCert selfSigned(const CertOptions& options);
    // A certificate for `options`, issued and signed by this one.
    TestCert issue(const CertOptions& options) const;

    std::vector<std::uint8_t> der() const;
    std::string certPem() const;
    std::string keyPem() const;

    // The OpenSSL objects (X509*, EVP_PKEY*), still owned by this certificate.
    void* x509() const;
    void* privateKey() const;

private:
    struct Impl;
    explicit TestCert(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

// Root (self-signed CA) → intermediate (CA) → leaf for localhost and 127.0.0.1, every window
// [now − 1 day, now + 30 days].
struct TestChain {
    TestCert root;
    TestCert intermediate;
    TestCert leaf;
};
TestChain makeChain(std::chrono::sys_seconds now);

CertOptions rootOptions(std::chrono::sys_seconds now);
CertOptions intermediateOptions(std::chrono::sys_seconds now);
CertOptions leafOptions(std::chrono::sys_seconds now);

} // namespace testtls
