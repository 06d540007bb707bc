#pragma once
// An HTTPS client for the test server that trusts only a given root certificate.

#include <httplib.h>
#include <openssl/x509.h>
#include <sys/socket.h>

#include <memory>

namespace vilmora::webplatform::testing {

inline std::unique_ptr<httplib::SSLClient> clientTrusting(X509* root, int port)
{
    auto client = std::make_unique<httplib::SSLClient>("localhost", port);
    client->set_address_family(AF_INET);
    client->set_url_encode(false);
    X509_STORE* store = X509_STORE_new();
    X509_STORE_add_cert(store, root);
    client->set_ca_cert_store(store); // the client takes ownership
    client->enable_server_certificate_verification(true);
    return client;
}

} // namespace vilmora::webplatform::testing
