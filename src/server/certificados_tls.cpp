/*
 * Loads two certificates in the background and attaches a handler built from them to outgoing
 * requests. Requests made during loading are wrapped and held, then released once both reads have
 * finished, whether or not they succeeded. m_carregamento decides which of the two paths a request
 * takes.
 */
#include "server/certificados_tls.h"

#include "server/pedido_com_pinning.h"
#include "server/vilmora_cert_handler.h"

#include <utility>

namespace vilmora {

namespace {

// An empty file counts as missing, just like a failed read.
bool presente(const std::optional<std::vector<std::uint8_t>>& bytes) { return bytes && !bytes->empty(); }

} // namespace

CertificadosTLS::CertificadosTLS(platform::Storage& storage, platform::Http& http, const platform::X509Service& x509,
                                 const platform::Clock& clock, platform::Log& log)
    : m_storage(storage), m_http(http), m_x509(x509), m_clock(clock), m_log(log)
{
}

engine::Task CertificadosTLS::CarregarCertificados()
{
    // Set before the first wait, so that requests made while the files are being read are held.
    m_carregamento = Carregamento::ACarregar;
    co_await LerStreamingAsset(kRaiz, [this](auto bytes) { _rootDer = std::move(bytes); });
    co_await LerStreamingAsset(kIntermedio, [this](auto bytes) { _intermediateDer = std::move(bytes); });
    _certsCarregados = presente(_rootDer) && presente(_intermediateDer);
    if (_certsCarregados)
        m_log.info("[Manager] Certificados TLS carregados com sucesso.");
    else
        m_log.error("[Manager] Falha a carregar certificados TLS. Pedidos HTTPS podem falhar em Android antigo.");
    // Changed before the release loop, so a request made during it is no longer added to the
    // waiting list. The exchange empties that list, and the loop walks its own copy.
    m_carregamento = Carregamento::Terminado;
    for (const auto& espera : std::exchange(m_aEspera, {}))
        if (auto pedido = espera.lock())
            pedido->libertar(handlerFixado());
}

// `nome` is taken by value because the coroutine uses it after suspending, when a caller's
// temporary could be gone.
engine::Task CertificadosTLS::LerStreamingAsset(std::string nome,
                                                std::function<void(std::optional<std::vector<std::uint8_t>>)> onDone)
{
    // The read resolves on a later frame, as a read from inside an app package would.
    co_await engine::nextFrame();
    auto lido = m_storage.readBytes(m_storage.assetsDir() / nome);
    if (!lido) {
        m_log.error("[Manager] Erro a ler " + nome + ": " + lido.message());
        // onDone runs on failure too, replacing bytes from an earlier load with nullopt.
        onDone(std::nullopt);
        co_return;
    }
    onDone(std::move(lido).value());
}

std::shared_ptr<platform::HttpRequest> CertificadosTLS::GetComPinning(const std::string& url)
{
    return comPinning(m_http.get(url));
}

std::shared_ptr<platform::HttpRequest> CertificadosTLS::PostComPinning(const std::string& url,
                                                                       std::vector<platform::FormField> fields)
{
    return comPinning(m_http.postForm(url, std::move(fields)));
}

std::shared_ptr<platform::HttpRequest> CertificadosTLS::comPinning(std::shared_ptr<platform::HttpRequest> pedido)
{
    if (m_carregamento == Carregamento::ACarregar) {
        auto aEspera = std::make_shared<PedidoComPinning>(std::move(pedido));
        // Entries whose caller dropped the request are removed here, so the list does not grow
        // with dead ones.
        std::erase_if(m_aEspera, [](const auto& espera) { return espera.expired(); });
        // Converts to a weak pointer: the caller alone keeps the held request alive.
        m_aEspera.push_back(aEspera);
        return aEspera;
    }
    // A null handler leaves the request as it was created.
    if (auto handler = handlerFixado())
        pedido->setCertificateHandler(std::move(handler));
    return pedido;
}

std::unique_ptr<platform::CertificateHandler> CertificadosTLS::handlerFixado()
{
    if (_certsCarregados && presente(_rootDer) && presente(_intermediateDer))
        return std::make_unique<VilmoraCertHandler>(*_rootDer, *_intermediateDer, m_x509, m_clock, m_log);
    m_log.warning("[Manager] GetComPinning chamado antes dos certificados estarem carregados. Em Android "
                  "antigo o pedido pode falhar com Curl error 60.");
    return nullptr;
}

} // namespace vilmora
