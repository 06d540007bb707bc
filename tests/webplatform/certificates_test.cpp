/*
 * Checks the certificates behind the web platform's HTTPS server, from the files on disk to a real
 * connection. The first tests use Certificates directly and let OpenSSL judge the exported chain
 * and the file modes of the keys. The later ones start a PlatformServer and connect with a client
 * that trusts one chosen root. Each test works in its own temporary folder, and loading from the
 * same folder again is expected to give the same chain.
 */
#include "certificates.h"
#include "files.h"
#include "platform_server.h"
#include "temp_dir.h"
#include "tls_client.h"

#include <gtest/gtest.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

namespace vilmora::webplatform {
namespace {

using testing::TempDir;

// d2i_X509 moves the pointer it is given past the bytes it reads, hence the local `data`. Bytes
// that do not parse give a null result, which the caller has to test.
X509Ptr fromDer(const std::string& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return X509Ptr(d2i_X509(nullptr, &data, static_cast<long>(bytes.size())));
}

// Verifies `leaf` for localhost against `root`, with `intermediate` (if any) as untrusted help.
int verify(X509* leaf, X509* root, X509* intermediate)
{
    X509_STORE* store = X509_STORE_new();
    X509_STORE_add_cert(store, root);
    // This stack only borrows the intermediate: pushing takes no reference, and sk_X509_free
    // releases the stack but not its elements. The store, in contrast, holds its own reference to
    // the root.
    STACK_OF(X509)* untrusted = sk_X509_new_null();
    if (intermediate)
        sk_X509_push(untrusted, intermediate);
    X509_STORE_CTX* context = X509_STORE_CTX_new();
    X509_STORE_CTX_init(context, store, leaf, untrusted);
    // Host and IP address are both set, so the leaf must carry both names; matching just one of
    // them fails the verification.
    X509_VERIFY_PARAM_set1_host(X509_STORE_CTX_get0_param(context), "localhost", 0);
    X509_VERIFY_PARAM_set1_ip_asc(X509_STORE_CTX_get0_param(context), "127.0.0.1");
    // The error code lives in the context, so it has to be read before the context is freed.
    const int result = X509_verify_cert(context) == 1 ? X509_V_OK : X509_STORE_CTX_get_error(context);
    X509_STORE_CTX_free(context);
    sk_X509_free(untrusted);
    X509_STORE_free(store);
    return result;
}

std::string commonName(X509* cert)
{
    // The zeroed buffer yields an empty string when the subject has no common name. Longer names
    // are cut to 255 characters.
    char text[256] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, text, sizeof text);
    return text;
}

TEST(Certificates, ExportedDerFilesChainTheServedLeaf)
{
    TempDir dir;
    auto certificates = Certificates::loadOrCreate(dir.path());
    ASSERT_TRUE(certificates) << certificates.message();
    ASSERT_TRUE(certificates->exportDer(dir.path() / "assets"));

    auto rootDer = readFile(dir.path() / "assets" / kRootDerName);
    auto intermediateDer = readFile(dir.path() / "assets" / kIntermediateDerName);
    ASSERT_TRUE(rootDer && intermediateDer);
    auto root = fromDer(*rootDer);
    auto intermediate = fromDer(*intermediateDer);
    ASSERT_TRUE(root && intermediate);

    EXPECT_EQ(commonName(root.get()), "Vilmora Test Root CA");
    EXPECT_EQ(verify(certificates->leaf(), root.get(), intermediate.get()), X509_V_OK);
    // The leaf is issued by the intermediate, not by the root directly.
    EXPECT_NE(verify(certificates->leaf(), root.get(), nullptr), X509_V_OK);
    EXPECT_EQ(X509_get_signature_nid(certificates->leaf()), NID_sha256WithRSAEncryption);
    EXPECT_EQ(EVP_PKEY_get_bits(X509_get0_pubkey(certificates->leaf())), 2048);
}

TEST(Certificates, PrivateKeysAreReadableByTheOwnerOnly)
{
    TempDir dir;
    ASSERT_TRUE(Certificates::loadOrCreate(dir.path()));
    for (const char* name : {"root-ca-key.pem", "intermediate-ca-key.pem", "localhost-key.pem"}) {
        struct stat info {};
        ASSERT_EQ(::stat((dir.path() / "certs" / name).c_str(), &info), 0) << name;
        // The mask drops the file type bits and keeps the permissions; 0600 is read and write for
        // the owner and nothing for group or others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

TEST(Certificates, RestartServesTheSameChain)
{
    TempDir dir;
    ServerConfig config{0, dir.path() / "data", VILMORA_WEBPLATFORM_CONTENT, {}, [](const std::string&) {}};
    std::string firstLeaf;
    X509Ptr firstRoot;
    {
        auto server = PlatformServer::start(config);
        ASSERT_TRUE(server) << server.message();
        firstLeaf = Certificates::der((*server)->certificates().leaf());
        // The certificate belongs to the server, which is destroyed at the end of this block, so
        // the test keeps a deep copy. The block also makes sure the first server is gone before
        // the second one opens the same data folder.
        firstRoot = X509Ptr(X509_dup((*server)->certificates().root()));
    }
    auto server = PlatformServer::start(config);
    ASSERT_TRUE(server) << server.message();
    // Comparing the whole DER encoding also catches a leaf that was issued again with the same
    // names but another serial number, key or validity.
    EXPECT_EQ(Certificates::der((*server)->certificates().leaf()), firstLeaf);

    // A client that pins the first run's root still connects: the chain on the wire is unchanged.
    auto res = testing::clientTrusting(firstRoot.get(), (*server)->port())->Get("/privacidade.php");
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(res->status, 200);
}

// Certificates made in two separate folders have unrelated roots, so the handshake must fail and
// leave no response at all, not merely an error status.
TEST(Certificates, ClientTrustingAnotherRootIsRefused)
{
    TempDir dir;
    auto other = Certificates::loadOrCreate(dir.path() / "other");
    ASSERT_TRUE(other);
    auto server = PlatformServer::start({0, dir.path() / "data", VILMORA_WEBPLATFORM_CONTENT, {}, [](const std::string&) {}});
    ASSERT_TRUE(server) << server.message();
    auto res = testing::clientTrusting(other->root(), (*server)->port())->Get("/privacidade.php");
    EXPECT_FALSE(res);
}

} // namespace
} // namespace vilmora::webplatform
