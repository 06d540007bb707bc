/*
 * Makes throwaway X.509 certificates with OpenSSL, so that tests can build good and deliberately
 * faulty chains. A caller takes one of the option presets, changes what it needs, and passes it to
 * selfSigned or issue; both fetch a key by kind and slot, then build and sign the certificate.
 * Keys are shared across the program by slot, so certificates with equal slots have the same key
 * even under different names. The result can be read as DER, PEM or raw OpenSSL pointers.
 */
#include "support/tls/test_certs.h"

#include <openssl/bio.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace testtls {

namespace {

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

EVP_PKEY* makeKey(KeyKind kind)
{
    EVP_PKEY* key = kind == KeyKind::Rsa2048 ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256");
    check(key != nullptr, "key generation");
    return key;
}

// One key per (kind, slot) for the whole test program; returned with an extra reference.
EVP_PKEY* sharedKey(KeyKind kind, int slot)
{
    static std::mutex mutex;
    static std::map<std::pair<KeyKind, int>, EVP_PKEY*> keys;
    // Held during key generation too, so two threads asking for the same slot cannot end up with
    // different keys.
    const std::lock_guard lock(mutex);
    auto& key = keys[{kind, slot}];
    if (key == nullptr)
        key = makeKey(kind);
    // The map keeps its own reference for the life of the program; this extra one is the caller's,
    // released by Impl's destructor.
    EVP_PKEY_up_ref(key);
    return key;
}

const EVP_MD* digestOf(Digest digest)
{
    switch (digest) {
    case Digest::Sha1:
        return EVP_sha1();
    case Digest::Sha256:
        return EVP_sha256();
    case Digest::Sha384:
        return EVP_sha384();
    case Digest::Sha512:
        return EVP_sha512();
    }
    return EVP_sha256();
}

// The context names subject and issuer because values such as "hash" and "keyid:always" are
// computed from those certificates, so the subject's public key must already be set. X509_add_ext
// stores a copy, which is why ext is freed here.
void addExtension(X509* cert, X509* issuer, int nid, const std::string& value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// Takes ownership of the BIO. The bytes belong to it, so they are copied out before it is freed.
std::string bioText(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

} // namespace

// Owns one reference to each pointer. OpenSSL's free functions accept null, so a key already
// fetched is released even when build throws before cert is set.
struct TestCert::Impl {
    X509* cert = nullptr;
    EVP_PKEY* key = nullptr;
    ~Impl()
    {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

TestCert::TestCert(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
TestCert::TestCert(TestCert&&) noexcept = default;
TestCert& TestCert::operator=(TestCert&&) noexcept = default;
TestCert::~TestCert() = default;

namespace {

// Builds and signs a certificate; `issuerCert` null means self-signed with `ownKey`.
X509* build(const CertOptions& options, EVP_PKEY* ownKey, X509* issuerCert, EVP_PKEY* issuerKey)
{
    static std::atomic<long> serial{1};
    X509* cert = X509_new();
    check(cert != nullptr, "allocation");
    // The field counts from zero, so 2 means version 3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    ASN1_TIME_set(X509_getm_notBefore(cert), static_cast<time_t>(options.notBefore.time_since_epoch().count()));
    ASN1_TIME_set(X509_getm_notAfter(cert), static_cast<time_t>(options.notAfter.time_since_epoch().count()));
    X509_set_pubkey(cert, ownKey);

    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("PT"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(options.organisation.c_str()), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(options.commonName.c_str()), -1, -1, 0);
    // Copies the name, so for a self-signed certificate the subject entries must all be in place
    // by now.
    X509_set_issuer_name(cert, issuerCert ? X509_get_subject_name(issuerCert) : name);

    X509* extIssuer = issuerCert ? issuerCert : cert;
    addExtension(cert, extIssuer, NID_basic_constraints, options.isCa ? "critical,CA:TRUE" : "critical,CA:FALSE");
    addExtension(cert, extIssuer, NID_key_usage,
                 options.isCa ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,keyEncipherment");
    addExtension(cert, extIssuer, NID_subject_key_identifier, "hash");
    if (issuerCert)
        addExtension(cert, extIssuer, NID_authority_key_identifier, "keyid:always");
    std::string san;
    for (const auto& dns : options.dnsNames)
        san += (san.empty() ? "" : ",") + std::string("DNS:") + dns;
    for (const auto& ip : options.ipAddresses)
        san += (san.empty() ? "" : ",") + std::string("IP:") + ip;
    if (!san.empty())
        addExtension(cert, extIssuer, NID_subject_alt_name, san);
    if (!options.isCa)
        addExtension(cert, extIssuer, NID_ext_key_usage, "serverAuth");

    // Signing comes last because the signature covers every field set above; X509_sign returns 0
    // on failure.
    check(X509_sign(cert, issuerKey, digestOf(options.digest)) > 0, "signing");
    return cert;
}

} // namespace

TestCert TestCert::selfSigned(const CertOptions& options)
{
    auto impl = std::make_unique<Impl>();
    impl->key = sharedKey(options.key, options.keySlot);
    impl->cert = build(options, impl->key, nullptr, impl->key);
    return TestCert(std::move(impl));
}

TestCert TestCert::issue(const CertOptions& options) const
{
    auto impl = std::make_unique<Impl>();
    impl->key = sharedKey(options.key, options.keySlot);
    impl->cert = build(options, impl->key, m_impl->cert, m_impl->key);
    return TestCert(std::move(impl));
}

std::vector<std::uint8_t> TestCert::der() const
{
    const int length = i2d_X509(m_impl->cert, nullptr);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(length));
    // i2d_X509 advances the pointer it is given, so it gets a separate variable. The earlier call
    // with null just measures the size.
    unsigned char* write = out.data();
    i2d_X509(m_impl->cert, &write);
    return out;
}

std::string TestCert::certPem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, m_impl->cert);
    return bioText(bio);
}

std::string TestCert::keyPem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, m_impl->key, nullptr, nullptr, 0, nullptr, nullptr);
    return bioText(bio);
}

// Borrowed pointers: Impl keeps ownership, so they must not be freed or outlive this certificate.
void* TestCert::x509() const { return m_impl->cert; }
void* TestCert::privateKey() const { return m_impl->key; }

// The other presets start from this one and inherit its window of one day back and 30 days ahead.
// Root, intermediate and leaf use slots 0, 1 and 2, which keeps their keys distinct.
CertOptions rootOptions(std::chrono::sys_seconds now)
{
    CertOptions options;
    options.commonName = "Vilmora Test Root";
    options.notBefore = now - std::chrono::days{1};
    options.notAfter = now + std::chrono::days{30};
    options.isCa = true;
    options.keySlot = 0;
    return options;
}

CertOptions intermediateOptions(std::chrono::sys_seconds now)
{
    CertOptions options = rootOptions(now);
    options.commonName = "Vilmora Test Intermediate";
    options.keySlot = 1;
    return options;
}

CertOptions leafOptions(std::chrono::sys_seconds now)
{
    CertOptions options = rootOptions(now);
    options.commonName = "localhost";
    options.isCa = false;
    options.keySlot = 2;
    options.dnsNames = {"localhost"};
    options.ipAddresses = {"127.0.0.1"};
    return options;
}

TestChain makeChain(std::chrono::sys_seconds now)
{
    TestCert root = TestCert::selfSigned(rootOptions(now));
    TestCert intermediate = root.issue(intermediateOptions(now));
    TestCert leaf = intermediate.issue(leafOptions(now));
    return {std::move(root), std::move(intermediate), std::move(leaf)};
}

} // namespace testtls
