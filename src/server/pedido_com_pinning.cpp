/*
 * Forwards to the wrapped request, except that send() is only noted until libertar() has run.
 */
#include "server/pedido_com_pinning.h"

namespace vilmora {

void PedidoComPinning::setCertificateHandler(std::unique_ptr<platform::CertificateHandler> handler)
{
    m_handlerDoCriador = true;
    m_pedido->setCertificateHandler(std::move(handler));
}

void PedidoComPinning::send()
{
    if (m_libertado)
        m_pedido->send();
    else
        m_enviar = true;
}

void PedidoComPinning::libertar(std::unique_ptr<platform::CertificateHandler> handler)
{
    // A repeated call must neither change the handler nor send again.
    if (m_libertado)
        return;
    m_libertado = true;
    if (handler && !m_handlerDoCriador)
        m_pedido->setCertificateHandler(std::move(handler));
    // Sends last, once the handler is in place.
    if (m_enviar)
        m_pedido->send();
}

} // namespace vilmora
