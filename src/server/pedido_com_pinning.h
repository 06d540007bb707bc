#pragma once
// PedidoComPinning: a GET made while the pinned certificates are still loading. It stands for the real
// request and holds a send() back until the certificates are settled, so that no request leaves with
// the default validation merely because it was made in the first frames.

#include "platform/http.h"

#include <memory>

namespace vilmora {

class PedidoComPinning final : public platform::HttpRequest {
public:
    explicit PedidoComPinning(std::shared_ptr<platform::HttpRequest> pedido) : m_pedido(std::move(pedido)) {}

    const std::string& url() const override { return m_pedido->url(); }
    void setCertificateHandler(std::unique_ptr<platform::CertificateHandler> handler) override;
    void setDownloadFile(std::filesystem::path path) override { m_pedido->setDownloadFile(std::move(path)); }
    void setUserAgent(std::string userAgent) override { m_pedido->setUserAgent(std::move(userAgent)); }
    void setLimits(const platform::TransferLimits& limits) override { m_pedido->setLimits(limits); }
    // Before libertar(): remembered, and done then.
    void send() override;

    bool done() const override { return m_pedido->done(); }
    bool succeeded() const override { return m_pedido->succeeded(); }
    int status() const override { return m_pedido->status(); }
    const std::string& errorText() const override { return m_pedido->errorText(); }
    platform::Failure failure() const override { return m_pedido->failure(); }
    double downloadProgress() const override { return m_pedido->downloadProgress(); }
    std::string text() const override { return m_pedido->text(); }
    std::span<const std::uint8_t> bytes() const override { return m_pedido->bytes(); }

    // Called once the certificates are loaded or have failed to load: `handler` (null: the default
    // validation) goes on the request unless its maker set one, and a send asked for meanwhile goes out.
    void libertar(std::unique_ptr<platform::CertificateHandler> handler);

private:
    std::shared_ptr<platform::HttpRequest> m_pedido;
    bool m_libertado = false;
    bool m_enviar = false;
    bool m_handlerDoCriador = false;
};

} // namespace vilmora
