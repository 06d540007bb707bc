#pragma once
// The server's certificate chain: a root CA, an intermediate CA it issued, and a leaf for localhost
// issued by the intermediate, created once and kept in the data folder.

#include "openssl_handles.h"
#include "platform/result.h"

#include <filesystem>
#include <string>

#include <openssl/ssl.h>

namespace vilmora::webplatform {

inline constexpr const char* kRootDerName = "HARICA-Root-2021.der";
inline constexpr const char* kIntermediateDerName = "GEANT-TLS-RSA-1.der";

class Certificates {
public:
    // Loads the chain from <dataDir>/certs, or creates and stores a new one when any part is
    // missing. Private keys are stored readable by the owner only.
    static platform::Result<Certificates> loadOrCreate(const std::filesystem::path& dataDir);

    X509* root() const { return m_root.get(); }
    X509* intermediate() const { return m_intermediate.get(); }
    X509* leaf() const { return m_leaf.get(); }

    static std::string der(X509* cert);

    // Writes the root and the intermediate as DER under the names the app pins.
    platform::Result<void> exportDer(const std::filesystem::path& dir) const;

    // Installs the leaf, its key and the intermediate (sent as the chain) into a TLS context.
    bool configure(SSL_CTX& context) const;

private:
    X509Ptr m_root;
    X509Ptr m_intermediate;
    X509Ptr m_leaf;
    KeyPtr m_leafKey;
};

} // namespace vilmora::webplatform
