#pragma once
// ClienteApi: every request the app makes to the platform's server — GETs and form POSTs to its API,
// GETs of its file storage — pinned to the two CA certificates once they are loaded. The app's wiring
// makes one and hands it to the shell, the game panel and the console; the shell sets the addresses
// at launch and starts the certificates' loading.

#include "engine/task.h"
#include "platform/http.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
struct Platform;
} // namespace platform

namespace vilmora {

class CertificadosTLS;

class ClienteApi {
public:
    // `platform` must outlive the client; its HTTP client and certificate service may be null.
    explicit ClienteApi(platform::Platform& platform);
    ~ClienteApi();
    ClienteApi(const ClienteApi&) = delete;
    ClienteApi& operator=(const ClienteApi&) = delete;

    // Background task: loads the pinned certificates. Without an HTTP client or a certificate service
    // it logs that and returns an empty task, and requests go with the default validation.
    engine::Task carregarCertificados();

    // The API's base address and the file storage's, each ending in "/".
    void setEnderecos(std::string api, std::string storage);
    const std::string& enderecoApi() const { return m_api; }
    const std::string& enderecoStorage() const { return m_storage; }

    // Unsent requests to `caminho` after the API's base address; null when there is no HTTP client.
    std::shared_ptr<platform::HttpRequest> getApi(const std::string& caminho);
    std::shared_ptr<platform::HttpRequest> postApi(const std::string& caminho, std::vector<platform::FormField> campos);
    // An unsent GET of `caminho` after the file storage's base address; null when there is no HTTP client.
    std::shared_ptr<platform::HttpRequest> getStorage(const std::string& caminho);
    // An unsent GET of any address on the server, pinned the same way.
    std::shared_ptr<platform::HttpRequest> get(const std::string& url);

    // The pinned-certificate loader, or null before the loading began or when it cannot run.
    CertificadosTLS* certificados() { return m_certificados.get(); }

private:
    platform::Platform& m_platform;
    std::unique_ptr<CertificadosTLS> m_certificados;
    std::string m_api;
    std::string m_storage;
};

} // namespace vilmora
