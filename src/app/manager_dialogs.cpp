// Manager: the overlay windows (loading, error, yes/no, AR safety warning) and the fixed
// confirmations built on the yes/no window.

#include "app/manager.h"

#include "app/janela_mensagem.h"
#include "app/ui.h"
#include "content/textos.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "game/jogo.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vilmora {

// Drives two shared overlay windows, window_panel for waits, errors and notices and window_confirm
// for yes/no questions, plus the AR warning. Every use rewrites the same texts, buttons and
// actions, so a call must set each part it depends on rather than rely on what the previous one
// left. Questions go through confirmar to windowconfirm, which installs the two answers as button
// actions; those actions do the work and close the question through closeConfirm.
std::string Manager::texto(std::string_view chave) const
{
    return m_context.textos.get("manager", chave, lg);
}

// The texts are fetched without a language, so both versions travel to windowconfirm, which picks
// one by lg. acrescento is appended to both; the game download passes its size there, followed by
// "MB".
void Manager::confirmar(std::string_view chave, std::function<void()> acao_btsim, std::function<void()> acao_btnao,
                        const std::string& acrescento)
{
    const LgText pergunta = m_context.textos.get("manager", chave);
    const LgText sim = m_context.textos.get("comum", "sim");
    const LgText nao = m_context.textos.get("comum", "nao");
    windowconfirm(std::string(pergunta.pt) + acrescento, std::string(pergunta.en) + acrescento, std::string(sim.pt),
                  std::string(sim.en), std::string(nao.pt), std::string(nao.en), std::move(acao_btsim),
                  std::move(acao_btnao));
}

// The action of bt_voltar is not touched here, so code that shows the button in this window must
// also set what it does. Switching off shows the button again inside the hidden window, which
// undoes the hiding done while loading.
void Manager::loadingPanel(bool onoff)
{
    if (onoff) {
        ui::show(window_panel);
        ui::setText(msn_text, texto("a_carregar"));
        ui::setText(label_bt_voltar, texto("voltar"));
        ui::hide(bt_voltar);
        ui::show(spinnerWindowInfo);
        ajustarMensagem(msn_text);
    } else {
        ui::hide(window_panel);
        ui::show(bt_voltar);
    }
}

// Can be called with the loading window already up, since both use window_panel: the text is
// replaced and the spinner gives way to the button. That button calls iniPanel, which hides this
// window with everything else and returns to the main menu.
void Manager::mostraErro(const std::string& erro)
{
    ui::show(window_panel);
    ui::setText(msn_text, erro);
    ajustarMensagem(msn_text);
    // An error is an answer, not a wait: the loading spinner goes.
    ui::hide(spinnerWindowInfo);
    ui::show(bt_voltar);
    ui::setAction(bt_voltar, this, [this] { iniPanel(); });
}

// Nothing here closes the window after a press, so the callbacks must call closeConfirm
// themselves. There is one window for all questions: a second call replaces the texts and actions
// of the first.
void Manager::windowconfirm(const std::string& textopt, const std::string& textoen, const std::string& textobtsimpt,
                            const std::string& textobtsimen, const std::string& textobtnaopt,
                            const std::string& textobtnaoen, std::function<void()> acao_btsim,
                            std::function<void()> acao_btnao)
{
    ui::show(window_confirm);
    ui::setText(msn_confirm_text, pickLg(lg, textopt, textoen));
    ui::setText(label_bt_v, pickLg(lg, textobtsimpt, textobtsimen));
    ui::setText(label_bt_f, pickLg(lg, textobtnaopt, textobtnaoen));
    ui::show(bt_v);
    ui::show(bt_f);
    ui::hide(bt_ok);
    ui::setAction(bt_v, std::move(acao_btsim));
    ui::setAction(bt_f, std::move(acao_btnao));
}

void Manager::closeConfirm()
{
    ui::hide(window_confirm);
}

// afterWarning reads this flag at launch to offer the unfinished game, so clearing it withdraws
// that offer.
void Manager::clearJogoIncompleto()
{
    // A failure is logged by the save system.
    (void)m_saves.UpdatePlayer([](Player& fresh) { fresh.jogoincompleto = false; });
}

void Manager::confirmaSairJogo()
{
    confirmar("sair_jogo", [this] { confirma(true); }, [this] { confirma(false); });
}

void Manager::confirma(bool sim)
{
    if (sim) {
        clearJogoIncompleto();
        changePanel("novojg");
    }
    closeConfirm();
}

void Manager::confirmaSairApp()
{
    confirmar("sair_app", [this] { confirmaSairApp(true); }, [this] { confirmaSairApp(false); });
}

void Manager::confirmaSairApp(bool sim)
{
    // Closed before the answer is looked at, so that "no" needs nothing more.
    closeConfirm();
    if (!sim)
        return;
    destroyArbooksMarkerContentContainer();
    // A phone ends the app; a desktop closes its window, which ends the run.
    m_context.platform.device.quit();
}

void Manager::confirmaSairAppParaPPriv()
{
    confirmar(
        "pagina_externa",
        [this] {
            // The window stays open.
            if (auto opened = m_context.platform.device.openUrl(web_host + "/privacidade.php"); !opened) {
                m_context.platform.log.warning("[Manager] Could not open the privacy page: " + opened.message());
                // The question goes first, so that the notice does not share the screen with it.
                closeConfirm();
                enderecoNaoAberto();
            }
        },
        [this] { closeConfirm(); });
}

void Manager::enderecoNaoAberto()
{
    ui::show(window_panel);
    ui::setText(msn_text, texto("endereco_nao_aberto"));
    ajustarMensagem(msn_text);
    ui::setText(label_bt_voltar, texto("voltar"));
    // Unlike the button of mostraErro, this one only hides the notice and leaves the panel beneath
    // as it was.
    ui::setAction(bt_voltar, [this] { ui::hide(window_panel); });
    ui::show(bt_voltar);
    ui::hide(spinnerWindowInfo);
}

// "No" gives up the unfinished game by clearing its flag; "yes" leaves the flag set here and hands
// over to the game's own recovery.
void Manager::confirmaContinuarJogo(bool sim)
{
    if (sim) {
        panelactive(jogo_panel);
        jogo->continuarRecoverGame();
    } else {
        clearJogoIncompleto();
    }
    closeConfirm();
}

void Manager::confirmaDownload33ARBooks(bool sim)
{
    if (sim) {
        // The loading window goes up first, so that a download failing at once leaves its error
        // window (with its way back) in front rather than a loading window without a button.
        loadingPanel(true);
        GetOs33arbooks();
    }
    closeConfirm();
}

// The caller's origin decides where OK leads: "modolivre" opens AR through the key
// "arbookfrommodolivre", "modojogo" through "arbookfromjogo". The warning is hidden before the
// panel changes.
void Manager::antesDeARoAviso(const std::string& vemdeonde)
{
    ui::show(avisoARcena);
    if (vemdeonde == "modolivre") {
        ui::setAction(bt_avisoARcenaOK, this, [this] {
            ui::hide(avisoARcena);
            changePanel("arbookfrommodolivre");
        });
    } else if (vemdeonde == "modojogo") {
        ui::setAction(bt_avisoARcenaOK, this, [this] {
            ui::hide(avisoARcena);
            changePanel("arbookfromjogo");
        });
    } else {
        // An empty action replaces the one left by an earlier warning, so an unknown origin cannot
        // open AR for the wrong mode.
        ui::setAction(bt_avisoARcenaOK, [] {});
    }
}

void Manager::destroyArbooksMarkerContentContainer()
{
    markerContentContainer->destroyChildren();
}

} // namespace vilmora

namespace vilmora {

void Manager::janelaEspera(const std::string& texto)
{
    ui::show(window_panel);
    ui::hide(bt_voltar);
    ui::show(spinnerWindowInfo);
    // The parameter hides the method of the same name here, so the caller passes finished text,
    // not a key.
    ui::setText(msn_text, texto);
}

// bt_voltar stays hidden after this, so the next user of window_panel that needs the button must
// show it, as mostraErro does.
void Manager::fechaJanelaEspera() { ui::hide(window_panel); }

} // namespace vilmora
