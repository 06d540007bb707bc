// Manager: navigation between panels by text key, and the opening of the AR panel from a game or
// from free exploration.

#include "app/manager.h"

#include "admin/admin.h"
#include "app/pontuacoes.h"
#include "app/ui.h"
#include "ar/ar_marcador_aumentado.h"
#include "ar/ar_object3d.h"
#include "ar/ar_vilmora.h"
#include "ar/book_builder.h"
#include "content/textos.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "game/jogo.h"
#include "map/mapa_online.h"
#include "platform/ar_engine.h"
#include "platform/platform.h"
#include "server/cliente_api.h"

namespace vilmora {

// Moves between panels by showing and hiding nodes, with changePanel turning a text key into the
// matching switch. No current panel is recorded, so each path has to hide what it replaces, while
// iniPanel clears everything and returns to the menu. Opening AR takes longer: a waiting window
// goes up, arPause delays the rest, the AR parts are initialised, and finishArOpening swaps the
// panels and takes the window down.
void Manager::iniPanel()
{
    hideAllPanel();
    ui::show(menugeral_panel);
}

// Overlay windows and the map are in the list too, so an open question or error disappears along
// with the panels. A new panel has to be added here, or it stays visible over the main menu.
void Manager::hideAllPanel()
{
    for (engine::Node* panel :
         {menugeral_panel, jogo_panel, creditos_panel, comojogar_panel, pontuacoes_panel, modolivre_panel,
          pontointeresse_panel, ar_cena_panel, window_panel, window_confirm, window_videobackground, admin_panel,
          mapaOnline, imageFullScreen_panel, aviso_panel, avisoARcena})
        ui::hide(panel);
}

// Hides only the main menu; any other panel already showing stays up.
void Manager::panelactive(engine::Node* panel)
{
    ui::show(panel);
    ui::hide(menugeral_panel);
}

void Manager::voltarMenuPrincipal()
{
    ui::show(menugeral_panel);
    ui::hide(jogo_panel);
}

void Manager::changePanel(const std::string& arg)
{
    if (arg == "novojg") {
        setArEngine(false);
        // The game panel does not open here: the task started by this call ends in
        // GetJogosPrivados, which shows it once the lists have been read.
        GetJogosFromDB();
    } else if (arg == "modolivre") {
        ui::show(mapaOnline);
        mapaOnlinescript->mudaModo("livre");
        panelactive(modolivre_panel);
    } else if (arg == "pontuacoes") {
        pontuacoes->init();
        panelactive(pontuacoes_panel);
    } else if (arg == "comojogar") {
        panelactive(comojogar_panel);
    } else if (arg == "creditos") {
        panelactive(creditos_panel);
    } else if (arg == "info_ponto_interesse") {
        // The page slid out to the right when it was left; it comes back in place.
        if (pontointeresse_panel->hasRect()) {
            // A slide still running would keep moving the page after x is set to 0, so it is
            // cancelled first.
            if (engine::Engine* e = engine())
                e->tweens().cancel(*pontointeresse_panel);
            pontointeresse_panel->rect().anchoredPosition.x = 0;
        }
        panelactive(pontointeresse_panel);
    } else if (arg == "admin") {
        ui::show(admin_panel);
        admin->init();
    } else if (arg == "ppriv") {
        confirmaSairAppParaPPriv();
    } else if (arg == "sair") {
        confirmaSairApp();
    } else if (arg == "arbookfromjogo") {
        openArFromJogo();
    } else if (arg == "arbookfrommodolivre") {
        openArFromModoLivre();
    }
    // "ar_cena" and every other text: nothing.
}

void Manager::setArLoadingTexts()
{
    // Marks window_panel as raised for an AR opening; finishArOpening closes the window only when
    // this is set, then clears it.
    flagWindoInfo = true;
    ui::hide(bt_voltar);
    ui::show(window_panel);
    ui::setText(msn_text, texto("ra_a_carregar"));
    ui::setText(goARCenaText, texto("aponte_marcador"));
    ui::setText(label_bt_voltar, texto("voltar"));
}

void Manager::setArEngine(bool enabled)
{
    // The pointer is null where the platform offers no AR engine; the request is then dropped and
    // navigation carries on.
    platform::ArEngine* ar = m_context.platform.ar;
    if (!ar)
        return;
    if (enabled)
        ar->enable();
    else
        ar->disable();
}

// Runs then after 0.25 seconds by tweening window_panel to the x it already has: nothing moves,
// and only the completion callback matters. Without an engine or a rect there is nothing to tween,
// so then runs at once and the opening still finishes.
void Manager::arPause(std::function<void()> then)
{
    engine::Engine* e = engine();
    if (!e || !window_panel || !window_panel->hasRect()) {
        then();
        return;
    }
    const float x = window_panel->rect().anchoredPosition.x;
    // The manager may be gone when the tween ends; the handle then tests false and then, which
    // uses the manager, is not called.
    engine::Handle<Manager> self(this);
    e->tweens().moveX(*window_panel, x, 0.25, [self, then = std::move(then)] {
        if (self)
            then();
    });
}

void Manager::finishArOpening(engine::Node* panelToHide)
{
    ui::show(ar_cena_panel);
    ui::hide(panelToHide);
    if (flagWindoInfo) {
        ui::show(bt_voltar);
        ui::hide(window_panel);
        flagWindoInfo = false;
    }
}

void Manager::openArFromJogo()
{
    setArLoadingTexts();
    setArEngine(true);
    arPause([this] {
        isArbookfromjogo = true;
        const int id = jogo->IdDB();
        const bool privado = jogo->IsJogoPrivado();
        arARB->init(lg, id, privado);
        arMA->init(lg, id, privado);
        arOBJ3D->init(lg, id, privado);
        // After the last answer of the last marker there is no current question: the AR panel
        // opens without the landmark check.
        const int m = jogo->Index_marcador();
        const int q = jogo->Index_pergunta();
        const auto& marcadores = jogo->jogoCarregado.marcadores.data;
        // The order of the tests matters: m is checked before marcadores[m] is read for its
        // question count. With three questions, q from 0 to 2 passes and q = 3 skips the block.
        if (m >= 0 && m < static_cast<int>(marcadores.size()) && q >= 0
            && q < static_cast<int>(marcadores[m].questoes.size())) {
            const Questaodata& questao = marcadores[m].questoes[q];
            if (questao.ra_tipo == "raedu")
                arVilmora->init(questao.ra_intro);
        }
        finishArOpening(jogo_panel);
    });
}

void Manager::openArFromModoLivre()
{
    // Must come before setArLoadingTexts: it brings up the spinner and a general loading text,
    // which the AR text then replaces.
    loadingPanel(true);
    setArLoadingTexts();
    arPause([this] {
        isArbookfromjogo = false;
        arOs33ARBs->initOs33ARBs(lg);
        setArEngine(true);
        finishArOpening(modolivre_panel);
        loadingPanel(false);
    });
}

} // namespace vilmora

namespace vilmora {

void Manager::mudaModoMapa(const std::string& modo)
{
    if (mapaOnlinescript)
        mapaOnlinescript->mudaModo(modo);
}

// Without a game the answer is 0, which is also the first marker's index, so 0 alone does not show
// that a game exists.
int Manager::Index_marcador() const { return jogo ? jogo->Index_marcador() : 0; }

// Returns the loaded game's own list by reference, so changes made through it reach the game; jogo
// must exist.
Marcadorlista& Manager::Lista_marcadores() { return jogo->jogoCarregado.marcadores; }

const std::string& Manager::Url_api() const { return m_context.api.enderecoApi(); }
const std::string& Manager::Url_storage() const { return m_context.api.enderecoStorage(); }

CertificadosTLS* Manager::certificados() { return m_context.api.certificados(); }

// Reads the admin's files again only while panel_1 is actually visible, parents included;
// otherwise the call does nothing.
void Manager::resultadoEnviado()
{
    if (admin && admin->panel_1 && admin->panel_1->activeInHierarchy())
        admin->getFilesFromFolder();
}

} // namespace vilmora
