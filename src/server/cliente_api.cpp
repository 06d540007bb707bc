/*
 * Routes the app's server requests through the certificate loader when it exists, and otherwise
 * straight to the HTTP client with a logged warning. carregarCertificados creates the loader,
 * which switches later requests over. setEnderecos must come before getApi, getStorage or postApi,
 * which put the stored base address in front of the path.
 */
#include "server/cliente_api.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "server/certificados_tls.h"

#include <utility>

namespace vilmora {

namespace {

constexpr const char* kLog = "[Manager] ";

} // namespace

ClienteApi::ClienteApi(platform::Platform& platform) : m_platform(platform) {}

// Defined here, where CertificadosTLS is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
ClienteApi::~ClienteApi() = default;

engine::Task ClienteApi::carregarCertificados()
{
    platform::Platform& p = m_platform;
    if (!p.http || !p.x509) {
        p.log.info(std::string(kLog) + "No HTTP client or certificate service: pinned certificates not loaded");
        return {};
    }
    // Made now, so that a request made before the task's first step already goes through it.
    m_certificados = std::make_unique<CertificadosTLS>(p.storage, *p.http, *p.x509, p.clock, p.log);
    return m_certificados->CarregarCertificados();
}

void ClienteApi::setEnderecos(std::string api, std::string storage)
{
    // Paths are appended without a separator, so "getjogoslg_2/0" joins correctly only after a
    // base ending in "/".
    m_api = std::move(api);
    m_storage = std::move(storage);
}

std::shared_ptr<platform::HttpRequest> ClienteApi::get(const std::string& url)
{
    // Set from the moment loading starts, so it does not show that the certificates are in memory;
    // the loader deals with requests made meanwhile.
    if (m_certificados)
        return m_certificados->GetComPinning(url);
    if (platform::Http* http = m_platform.http) {
        m_platform.log.warning(std::string(kLog) + "Pedido sem certificados fixados: " + url);
        return http->get(url);
    }
    return nullptr;
}

std::shared_ptr<platform::HttpRequest> ClienteApi::getApi(const std::string& caminho) { return get(m_api + caminho); }

std::shared_ptr<platform::HttpRequest> ClienteApi::getStorage(const std::string& caminho)
{
    return get(m_storage + caminho);
}

std::shared_ptr<platform::HttpRequest> ClienteApi::postApi(const std::string& caminho,
                                                           std::vector<platform::FormField> campos)
{
    if (m_certificados)
        return m_certificados->PostComPinning(m_api + caminho, std::move(campos));
    if (platform::Http* http = m_platform.http) {
        m_platform.log.warning(std::string(kLog) + "Pedido sem certificados fixados: " + m_api + caminho);
        return http->postForm(m_api + caminho, std::move(campos));
    }
    return nullptr;
}

} // namespace vilmora
