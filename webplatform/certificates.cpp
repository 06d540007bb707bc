/*
 * Keeps the server's certificate chain on disk and hands it to TLS. loadOrCreate issues and stores
 * a new chain if a needed file is missing, then reads the files back in either case, so a fresh
 * chain passes through the same parsing as an old one. The loaded object can then set up an
 * SSL_CTX with configure or write its two CA certificates as DER with exportDer. OpenSSL objects
 * are held in owning pointers, and the accessors lend them without giving up ownership.
 */
#include "certificates.h"

#include "certificate_issuer.h"
#include "files.h"

#include <openssl/pem.h>

namespace vilmora::webplatform {

namespace {

// The single place that fixes the file names, shared by storing and loading; renaming one makes an
// existing chain look incomplete.
struct ChainFiles {
    std::filesystem::path dir;
    std::filesystem::path root() const { return dir / "root-ca.pem"; }
    std::filesystem::path rootKey() const { return dir / "root-ca-key.pem"; }
    std::filesystem::path intermediate() const { return dir / "intermediate-ca.pem"; }
    std::filesystem::path intermediateKey() const { return dir / "intermediate-ca-key.pem"; }
    std::filesystem::path leaf() const { return dir / "localhost.pem"; }
    std::filesystem::path leafKey() const { return dir / "localhost-key.pem"; }
};

struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using BioPtr = std::unique_ptr<BIO, BioFree>;

// The data pointer refers to memory the BIO owns, so the bytes are copied out before the caller
// frees it.
std::string drain(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

// If nothing gets encoded the result is an empty string, which store reports as an error.
std::string certificatePem(X509* cert)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), cert);
    return drain(bio.get());
}

// No cipher or passphrase is passed, so the PEM is unencrypted; store writes it with OwnerOnly
// access.
std::string keyPem(EVP_PKEY* key)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    return drain(bio.get());
}

platform::Result<X509Ptr> readCertificate(const std::filesystem::path& file)
{
    const auto text = VILMORA_TRY(readFile(file));
    // The BIO reads from `text` without copying it, so `text` must outlive it; being declared
    // first, it is destroyed last.
    BioPtr bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
    X509Ptr cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    if (!cert)
        return platform::Error{"not a PEM certificate: " + file.string()};
    return cert;
}

platform::Result<KeyPtr> readKey(const std::filesystem::path& file)
{
    const auto text = VILMORA_TRY(readFile(file));
    BioPtr bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
    KeyPtr key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!key)
        return platform::Error{"not a PEM private key: " + file.string()};
    return key;
}

platform::Result<void> store(const ChainFiles& files, const IssuedCertificate& root,
    const IssuedCertificate& intermediate, const IssuedCertificate& leaf)
{
    // The keys come first and the leaf certificate last. In a fresh folder, a write that fails
    // partway therefore leaves a certificate missing, and the next loadOrCreate sees an incomplete
    // chain and issues a new one.
    const struct {
        std::filesystem::path file;
        std::string text;
        FileAccess access;
    } outputs[] = {
        {files.rootKey(), keyPem(root.key.get()), FileAccess::OwnerOnly},
        {files.intermediateKey(), keyPem(intermediate.key.get()), FileAccess::OwnerOnly},
        {files.leafKey(), keyPem(leaf.key.get()), FileAccess::OwnerOnly},
        {files.root(), certificatePem(root.cert.get()), FileAccess::Shared},
        {files.intermediate(), certificatePem(intermediate.cert.get()), FileAccess::Shared},
        {files.leaf(), certificatePem(leaf.cert.get()), FileAccess::Shared},
    };
    for (const auto& output : outputs) {
        // Checked just before each write, so files earlier in the list may already have been
        // replaced when a later one is refused.
        if (output.text.empty())
            return platform::Error{"cannot encode " + output.file.string()};
        VILMORA_TRY(writeFileAtomic(output.file, output.text, output.access));
    }
    return platform::success();
}

platform::Result<void> createChain(const ChainFiles& files)
{
    // Each certificate is signed by the one before it, so the order is fixed: the root has no
    // issuer, the root signs the intermediate, and the intermediate signs the leaf. The leaf lasts
    // 3650 days, half as long as the two CAs.
    const auto root = VILMORA_TRY(issueCertificate({CertificateRole::RootCa, "Vilmora Test Root CA", 7300, {}}, nullptr));
    const auto intermediate = VILMORA_TRY(issueCertificate(
        {CertificateRole::IntermediateCa, "Vilmora Test TLS Intermediate CA", 7300, {}}, &root));
    const auto leaf = VILMORA_TRY(issueCertificate(
        {CertificateRole::ServerLeaf, "localhost", 3650, {"DNS:localhost", "IP:127.0.0.1"}}, &intermediate));
    return store(files, root, intermediate, leaf);
}

} // namespace

platform::Result<Certificates> Certificates::loadOrCreate(const std::filesystem::path& dataDir)
{
    const ChainFiles files{dataDir / "certs"};
    std::error_code error;
    std::filesystem::create_directories(files.dir, error);
    if (error)
        return platform::Error{"cannot create " + files.dir.string() + ": " + error.message()};

    // The two CA keys are not required, since they sign only while a chain is being created. One
    // missing file replaces the whole chain, including the root, so clients that hold the earlier
    // root must be given the new one.
    const bool complete = std::filesystem::exists(files.root())
        && std::filesystem::exists(files.intermediate()) && std::filesystem::exists(files.leaf())
        && std::filesystem::exists(files.leafKey());
    if (!complete)
        VILMORA_TRY(createChain(files));

    Certificates certificates;
    auto root = readCertificate(files.root());
    auto intermediate = readCertificate(files.intermediate());
    auto leaf = readCertificate(files.leaf());
    auto leafKey = readKey(files.leafKey());
    // Reports the first failure in chain order. A file that exists but does not parse ends up here
    // as an error; it is not replaced by a new chain.
    for (const platform::Error* failure : {root ? nullptr : &root.error(),
             intermediate ? nullptr : &intermediate.error(), leaf ? nullptr : &leaf.error(),
             leafKey ? nullptr : &leafKey.error()}) {
        if (failure)
            return *failure;
    }
    certificates.m_root = std::move(*root);
    certificates.m_intermediate = std::move(*intermediate);
    certificates.m_leaf = std::move(*leaf);
    certificates.m_leafKey = std::move(*leafKey);
    return certificates;
}

// Given a null output pointer, i2d_X509 allocates the buffer itself, which must be released with
// OPENSSL_free. An encoding failure gives an empty string.
std::string Certificates::der(X509* cert)
{
    unsigned char* bytes = nullptr;
    const int size = i2d_X509(cert, &bytes);
    if (size <= 0)
        return {};
    std::string result(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(size));
    OPENSSL_free(bytes);
    return result;
}

platform::Result<void> Certificates::exportDer(const std::filesystem::path& dir) const
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        return platform::Error{"cannot create " + dir.string() + ": " + error.message()};
    // The root goes first; if it cannot be written, the intermediate is not attempted.
    if (auto written = writeFileAtomic(dir / kRootDerName, der(root())); !written)
        return written;
    return writeFileAtomic(dir / kIntermediateDerName, der(intermediate()));
}

// The steps stop at the first failure, so after false the context may be partly set up and should
// not be used. The leaf and its key must both be installed before check_private_key can compare
// them. The context takes its own references, add1 included, so this object still owns its
// certificates. The root is not added, as clients need to hold it already.
bool Certificates::configure(SSL_CTX& context) const
{
    return SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION) == 1
        && SSL_CTX_use_certificate(&context, m_leaf.get()) == 1
        && SSL_CTX_use_PrivateKey(&context, m_leafKey.get()) == 1
        && SSL_CTX_check_private_key(&context) == 1
        && SSL_CTX_add1_chain_cert(&context, m_intermediate.get()) == 1;
}

} // namespace vilmora::webplatform
