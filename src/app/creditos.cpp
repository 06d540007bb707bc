#include "app/creditos.h"

#include "app/lg_text.h"
#include "app/menu_principal.h"
#include "app/ui.h"
#include "platform/device.h"

namespace vilmora {

namespace {

// Both end where the site's address follows.
constexpr LgText kTexto{
    "O projeto visa promover cidades sustentáveis através de um ambiente inteligente de aprendizagem suportado por "
    "uma app móvel com jogos. Estes:<br>• são cocriados pela comunidade através da plataforma Vilmora;<br>• incluem "
    "desafios interdisciplinares atrativos;<br>• integram recursos educativos multimédia, incluindo Realidade "
    "Aumentada(RA);<br>• são jogados em percursos por pontos de interesse estratégicos na cidade.<br>Esta pedagogia "
    "inovadora usa tecnologia familiar (dispositivos móveis) para “aprender fazendo”, na qual os jogos em RA "
    "permitem consciencialização ambiental na cidade – laboratório vivo de experimentação – onde os cidadãos são "
    "“cientistas ativos” e agentes de mudanças sustentáveis, numa lógica de ciência cidadã.<br>Saber mais em:<br>",
    "The project aims to promote sustainable cities through a smart learning environment supported by a mobile app "
    "with games. These:<br>• are co-created by the community through the Vilmora platform;<br>• include attractive "
    "interdisciplinary challenges;<br>• integrate multimedia educational resources, including Augmented "
    "Reality(AR);<br>• are played on paths through strategic points of interest in the city.<br>This innovative "
    "pedagogy uses familiar technology(mobile devices) for “learning by doing”, in which AR games enable "
    "environmental awareness in the city - a living laboratory for experimentation - where citizens are “active "
    "scientists” and agents of sustainable change, in a logic of citizen science.<br>Learn more at "};

} // namespace

void Creditos::awake()
{
    DuasPaginas::awake();
    ui::setText(versao, m_device.versionText());
    ui::setAction(adminbt, this, [this] { clickadminbt(); });
    btclicks = 0;
}

void Creditos::clickadminbt()
{
    ++btclicks;
    if (btclicks != unlockCount)
        return;
    m_device.vibrate();
    ui::show(menu_Principal->bt_admin);
}

void Creditos::continuarClicked()
{
    DuasPaginas::continuarClicked();
    btclicks = 0;
}

void Creditos::goPagAnterior()
{
    DuasPaginas::goPagAnterior();
    btclicks = 0;
}

void Creditos::voltarClicked()
{
    DuasPaginas::voltarClicked();
    btclicks = 0;
}

void Creditos::changeLg(Linguas novalg)
{
    ui::setText(titulo, novalg == EN ? titulo_en : titulo_pt);
    const std::pair<engine::Text*, LgText> textos[] = {
        {h2_texto, {"Sobre o Vilmora", "About the Vilmora"}},
        {bt_continuar_label, {"Continuar", "Continue"}},
        {bt_continuar_label2, {"Sair", "Exit"}},
        {texto_udi, {"Unidades de investigação", "Research units"}},
        {texto_dt, {"Desenvolvimento técnico", "Technical development"}},
        {texto_finan, {"Financiamento", "Funding"}},
    };
    for (const auto& [text, valor] : textos)
        ui::setText(text, valor.pick(novalg));

    std::string corpo = kTexto.pick(novalg);
    if (novalg == EN)
        corpo += "<link=\"" + web_host + "\">" + web_host + "</link>.";
    else
        corpo += web_host;
    ui::setText(texto, corpo);
}

} // namespace vilmora
