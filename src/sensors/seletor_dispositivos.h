#pragma once
// Seletor_dispositivos: the window in which the players pick their sensor among the devices found.
// Each device is a row named dispositivo_1, dispositivo_2, … showing the device's name; a tap on a
// row hands the choice to the Bluetooth link, keeps it for later runs, and closes the window, as does
// the cancel button.

#include "content/linguas.h"
#include "engine/behaviour.h"
#include "platform/bluetooth.h"

#include <string>
#include <vector>

namespace platform {
struct Platform;
}

namespace engine {
class Binder;
class Button;
class Node;
class ScreenLoader;
class Text;
} // namespace engine

namespace vilmora {

class Textos;

class Seletor_dispositivos : public engine::Behaviour {
public:
    Seletor_dispositivos(platform::Platform& platform, engine::ScreenLoader& screens, const Textos& textos)
        : m_platform(platform), m_screens(screens), m_textos(textos)
    {
    }

    static void bind(Seletor_dispositivos& s, engine::Binder& b);

    // Shows the window with one row per device (replacing the earlier rows).
    void mostrar(const std::vector<platform::BluetoothDevice>& dispositivos, Linguas lg);
    void escolher(const std::string& endereco);
    void fechar();

    engine::Node* janela = nullptr;
    engine::Node* contentor = nullptr;
    engine::Text* titulo = nullptr;
    engine::Button* bt_cancelar = nullptr;
    engine::Text* label_bt_cancelar = nullptr;
    std::string linhaModelo;

private:
    platform::Platform& m_platform;
    engine::ScreenLoader& m_screens;
    const Textos& m_textos;
};

} // namespace vilmora
