#include "platform/curl/tls_hook.h"

#include "platform/curl/curl_request.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <mutex>
#include <vector>

namespace platform::curl {

namespace {

int requestIndex()
{
    static int index = -1;
    static std::once_flag once;
    std::call_once(once, [] { index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr); });
    return index;
}

// Replaces the chain verification: certificates above the leaf pass unexamined, and the leaf goes
// to the request's handler, whose answer decides the handshake. OpenSSL may call this several
// times for the leaf (once per problem found); the handler is asked only the first time.
int verifyWithHandler(int /*preverified*/, X509_STORE_CTX* store)
{
    if (X509_STORE_CTX_get_error_depth(store) > 0)
        return 1;
    auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto* request = ssl ? static_cast<CurlRequest*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), requestIndex()))
                        : nullptr;
    X509* leaf = X509_STORE_CTX_get_current_cert(store);
    const int length = leaf ? i2d_X509(leaf, nullptr) : -1;
    if (request == nullptr || length <= 0) {
        X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
        return 0;
    }
    std::vector<std::uint8_t> der(static_cast<std::size_t>(length));
    unsigned char* write = der.data();
    i2d_X509(leaf, &write);
    if (!request->verdictFromWorker(der)) {
        X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
        return 0;
    }
    X509_STORE_CTX_set_error(store, X509_V_OK);
    return 1;
}

} // namespace

CURLcode configureSslContext(CURL* /*easy*/, void* sslContext, void* userPointer)
{
    auto* ctx = static_cast<SSL_CTX*>(sslContext);
    auto* request = static_cast<CurlRequest*>(userPointer);
    if (request->hasCertificateHandler()) {
        if (SSL_CTX_set_ex_data(ctx, requestIndex(), request) != 1)
            return CURLE_SSL_CERTPROBLEM;
        SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, verifyWithHandler);
    } else if (!request->extraCaFile().empty()) {
        if (X509_STORE_load_file(SSL_CTX_get_cert_store(ctx), request->extraCaFile().c_str()) != 1)
            return CURLE_SSL_CACERT_BADFILE;
    }
    return CURLE_OK;
}

} // namespace platform::curl
