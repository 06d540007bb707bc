#pragma once
// Owning handles for the OpenSSL objects the stand-in keeps.

#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace vilmora::webplatform {

struct X509Free {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct EvpPkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

using X509Ptr = std::unique_ptr<X509, X509Free>;
using KeyPtr = std::unique_ptr<EVP_PKEY, EvpPkeyFree>;

} // namespace vilmora::webplatform
