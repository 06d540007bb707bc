#pragma once
// CertificadosTLS: the two pinned CA certificates, loaded from the asset folder at launch, and the
// pinned GET requests made with them. Owned by the API client (ClienteApi), which makes every request
// to the server through it.

#include "engine/task.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "platform/x509.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vilmora {

class PedidoComPinning;

class CertificadosTLS {
public:
    static constexpr const char* kRaiz = "HARICA-Root-2021.der";
    static constexpr const char* kIntermedio = "GEANT-TLS-RSA-1.der";

    CertificadosTLS(platform::Storage& storage, platform::Http& http, const platform::X509Service& x509,
                    const platform::Clock& clock, platform::Log& log);

    // Background task: reads the root, then the intermediate, then sets _certsCarregados and lets the
    // requests made meanwhile go out.
    engine::Task CarregarCertificados();
    // Background task: reads the whole asset file `nome` and hands its bytes to `onDone`, or
    // std::nullopt when it cannot be read (the failure is logged).
    engine::Task LerStreamingAsset(std::string nome,
                                   std::function<void(std::optional<std::vector<std::uint8_t>>)> onDone);
    // An unsent GET for `url`, pinned when the certificates are loaded, else with default validation
    // (and a warning). While they are loading, the request's send() waits for the outcome.
    std::shared_ptr<platform::HttpRequest> GetComPinning(const std::string& url);
    // The same for an unsent form POST.
    std::shared_ptr<platform::HttpRequest> PostComPinning(const std::string& url, std::vector<platform::FormField> fields);

    std::optional<std::vector<std::uint8_t>> _rootDer;
    std::optional<std::vector<std::uint8_t>> _intermediateDer;
    bool _certsCarregados = false;

private:
    std::shared_ptr<platform::HttpRequest> comPinning(std::shared_ptr<platform::HttpRequest> pedido);
    enum class Carregamento { PorComecar, ACarregar, Terminado };

    // The pinned handler, or none (after the warning) when the certificates are not there.
    std::unique_ptr<platform::CertificateHandler> handlerFixado();

    Carregamento m_carregamento = Carregamento::PorComecar;
    std::vector<std::weak_ptr<PedidoComPinning>> m_aEspera; // made while loading; dropped ones expire
    platform::Storage& m_storage;
    platform::Http& m_http;
    const platform::X509Service& m_x509;
    const platform::Clock& m_clock;
    platform::Log& m_log;
};

} // namespace vilmora
