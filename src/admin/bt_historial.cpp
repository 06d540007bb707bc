/*
 * Connects a list row's three buttons to the console: each press calls Admin::clickFromBtHistorial
 * with an action word and the row's current file name.
 */
#include "admin/bt_historial.h"

#include "admin/admin.h"
#include "engine/binder.h"
#include "engine/button.h"
#include "engine/text.h"
#include "engine/ui.h"

namespace vilmora {

namespace ui = engine::ui;

void Bt_Historial::bind(Bt_Historial& r, engine::Binder& b)
{
    b.component("label", r.label);
    b.component("bt_enviar", r.bt_enviar);
    b.component("bt_apagar", r.bt_apagar);
    b.component("bt_ver", r.bt_ver);
    b.component("admin", r.admin);
}

void Bt_Historial::awake()
{
    const std::pair<engine::Button*, const char*> botoes[] = {
        {bt_enviar, "enviar"}, {bt_apagar, "apagar"}, {bt_ver, "ver"}};
    // The action word is copied into each callback, but the label is read at the press, so SetData
    // may change the file name after awake without setting the actions again.
    for (auto [botao, tipo] : botoes)
        ui::setAction(botao, this, [this, t = std::string(tipo)] { admin->clickFromBtHistorial(t, label->text); });
}

void Bt_Historial::SetData(const std::string& _label)
{
    ui::setText(label, _label);
}

void Bt_Historial::hideBtVer()
{
    ui::hide(bt_ver);
}

} // namespace vilmora
