/*
 * Routes every main menu button through one handler that takes a text key. awake gives each button
 * an action that calls ButtonClicked with its key; there, pt and en go to the manager's language
 * change, and the keys in kNavegacao go to its panel change. changeLg works the other way and
 * refills the labels from the menu_principal section.
 */
#include "app/menu_principal.h"

#include "app/manager.h"
#include "app/ui.h"
#include "content/textos.h"

#include <array>
#include <string_view>

namespace vilmora {

namespace {
// ar_cena has no button in awake, but ButtonClicked accepts it from a direct caller.
constexpr std::array<std::string_view, 9> kNavegacao{"novojg", "modolivre", "pontuacoes", "comojogar", "creditos",
                                                     "sair", "ppriv", "admin", "ar_cena"};
} // namespace

void Menu_principal::awake()
{
    const std::pair<engine::Button*, const char*> botoes[] = {
        {bt_novojogo, "novojg"},   {bt_modolivre, "modolivre"}, {bt_pontuacoes, "pontuacoes"},
        {bt_comojogar, "comojogar"}, {bt_creditos, "creditos"}, {bt_sair, "sair"},
        {bt_politicaprivacidade, "ppriv"}, {bt_admin, "admin"}, {bt_pt, "pt"}, {bt_en, "en"}};
    for (const auto& [botao, chave] : botoes) {
        std::string key = chave;
        ui::setAction(botao, this, [this, key] { ButtonClicked(key); });
    }
    // manager and bt_admin must be bound before awake runs. The flag is read once here, so this
    // line does not follow later changes of adminmode.
    bt_admin->node()->setActive(manager->adminmode);
}

void Menu_principal::ButtonClicked(const std::string& arg)
{
    if (arg == "pt") {
        manager->changeLg(PT);
        return;
    }
    if (arg == "en") {
        manager->changeLg(EN);
        return;
    }
    for (std::string_view key : kNavegacao)
        if (arg == key) {
            manager->changePanel(arg);
            return;
        }
}

void Menu_principal::changeLg(Linguas novalg)
{
    ui::setTexts({{"label_bt_novojogo", label_bt_novojogo},
                  {"label_bt_modolivre", label_bt_modolivre},
                  {"label_bt_pontuacoes", label_bt_pontuacoes},
                  {"label_bt_comojogar", label_bt_comojogar},
                  {"label_bt_creditos", label_bt_creditos},
                  {"label_bt_sair", label_bt_sair},
                  {"label_bt_politicaprivacidade", label_bt_politicaprivacidade}},
                 m_textos.secao("menu_principal", novalg));
}

} // namespace vilmora
