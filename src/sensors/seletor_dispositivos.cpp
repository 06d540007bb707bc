/*
 * Shows the devices found as rows built from a template and passes on the one tapped. mostrar
 * fills and opens the window; each row's button holds its device's address and calls escolher,
 * which closes the window, stores the address under the key Sensores reads when a game continues,
 * and gives it to the Bluetooth link. bind must have filled the node pointers and linhaModelo
 * first.
 */
#include "sensors/seletor_dispositivos.h"

#include "sensors/mensagem_sensor.h"
#include "sensors/sensores.h"
#include "content/textos.h"

#include "engine/binder.h"
#include "engine/screen_loader.h"
#include "engine/ui.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"

namespace vilmora {

namespace ui = engine::ui;

void Seletor_dispositivos::bind(Seletor_dispositivos& s, engine::Binder& b)
{
    b.node("janela", s.janela);
    b.node("contentor", s.contentor);
    b.component("titulo", s.titulo);
    b.component("bt_cancelar", s.bt_cancelar);
    b.component("label_bt_cancelar", s.label_bt_cancelar);
    b.config("linhaModelo", s.linhaModelo);
}

void Seletor_dispositivos::mostrar(const std::vector<platform::BluetoothDevice>& dispositivos, Linguas lg)
{
    const Textos::Secao texto = m_textos.secao("seletor_dispositivos", lg);
    // An empty list still opens the window, with the "procurar" text as its title.
    ui::setText(titulo, texto(dispositivos.empty() ? "procurar" : "titulo"));
    ui::setText(label_bt_cancelar, texto("cancelar"));
    ui::setAction(bt_cancelar, this, [this] { fechar(); });
    contentor->destroyChildren();
    int n = 0;
    for (const platform::BluetoothDevice& d : dispositivos) {
        // A row that cannot be made ends the method before ui::show, so this call does not open
        // the window.
        auto feita = m_screens.instantiate(linhaModelo, contentor);
        if (!feita) {
            m_platform.log.error("[Sensores] Linha do dispositivo não criada: " + feita.message());
            return;
        }
        engine::Node* linha = *feita;
        linha->setName("dispositivo_" + std::to_string(++n));
        if (auto* texto = linha->componentInChildren<engine::Text>(engine::IncludeInactive::Yes))
            texto->setText(textoUtf8(d.name));
        // The tap comes after this loop has ended, so the address is copied into the action
        // instead of referring to the caller's list.
        if (auto* botao = linha->component<engine::Button>())
            ui::setAction(botao, this, [this, endereco = d.address] { escolher(endereco); });
    }
    ui::show(janela);
}

void Seletor_dispositivos::escolher(const std::string& endereco)
{
    // Closing only hides the window and leaves its rows in place; the next mostrar removes them.
    fechar();
    // A game continued after a restart connects to this device again.
    if (auto gravado = m_platform.storage.setSetting(Sensores::kChaveDispositivo, endereco); !gravado)
        m_platform.log.error("[Sensores] " + gravado.message());
    if (m_platform.bluetooth)
        m_platform.bluetooth->chooseDevice(endereco);
}

void Seletor_dispositivos::fechar()
{
    ui::hide(janela);
}

} // namespace vilmora
