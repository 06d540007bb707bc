#pragma once
// Bt_Historial: one row of the console's lists — the file name and its send, delete and view
// buttons, each passing its action and the file name to the console.

#include "engine/behaviour.h"

#include <string>

namespace engine {
class Binder;
class Button;
class Text;
} // namespace engine

namespace vilmora {

class Admin;

class Bt_Historial : public engine::Behaviour {
public:
    static void bind(Bt_Historial& row, engine::Binder& binder);

    void awake() override;

    // Puts the file name on the row.
    void SetData(const std::string& label);
    void hideBtVer();

    engine::Text* label = nullptr;
    engine::Button* bt_enviar = nullptr;
    engine::Button* bt_apagar = nullptr;
    engine::Button* bt_ver = nullptr;
    Admin* admin = nullptr; // the screen object "Admin"
};

} // namespace vilmora
