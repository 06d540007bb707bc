// Manager: a private game looked up by its code in the information window; when the platform knows
// the code, the game is downloaded and installed like a catalogue game.

#include "app/manager.h"

#include "app/janela_mensagem.h"
#include "app/manager_pedidos.h"
#include "app/ui.h"
#include "content/textos.h"
#include "engine/task.h"
#include "engine/text.h"
#include "platform/platform.h"
#include "server/catalogo.h"
#include "server/cliente_api.h"
#include "server/transferencia.h"

namespace vilmora {

using namespace pedidos;

namespace {

// Looks a private game up by code and ends in one of three ways: an error window, a "not found"
// message in the information window, or the start of the game's download. `codigo` is taken by
// value so that the coroutine owns its copy.
engine::Task getJogoPrivado(Manager& m, std::string codigo)
{
    platform::Platform& p = m.context().platform;
    auto request = m.context().api.getApi(catalogo::caminhoJogoPrivado(codigo));
    // Unlike `falha`, which closes the loading window, this closes the information window the
    // lookup runs in.
    const auto erro = [&](const std::string& log, const std::string& janela) {
        p.log.info(std::string(kLog) + "Erro em GetJogoPrivado: " + log);
        ui::hide(m.window_panel);
        m.mostraErro("Erro a obter jogo privado: " + janela);
    };
    if (!request) {
        erro(kSemCliente, kSemCliente);
        co_return;
    }
    request->setLimits(transferencia::limitesDocumento());
    request->send();
    co_await engine::operation(request);
    if (!request->succeeded()) {
        erro(request->errorText(), transferencia::textoFalha(*request));
        co_return;
    }
    // Runs before the answer is parsed: even an unreadable one shows that the server can be
    // reached.
    servidorRespondeu(m);
    auto resposta = catalogo::lerRespostaPrivada(request->text());
    if (!resposta) {
        p.log.error(std::string(kLog) + "Erro a ler o jogo privado: " + resposta.message());
        ui::hide(m.window_panel);
        m.mostraErro("Erro a obter jogo privado: " + transferencia::kRespostaInvalida);
        co_return;
    }
    // Two levels: a failed `resposta` was an unreadable answer, while an empty value inside a good
    // one means no game has this code. Past this check the id can be read.
    if (!*resposta) {
        ui::setText(m.msn_text, m.context().textos.get("manager", "jogo_nao_encontrado", m.lg));
        ui::setText(m.label_bt_voltar, m.context().textos.get("manager", "voltar", m.lg));
        ui::setAction(m.bt_voltar, [&m] { ui::hide(m.window_panel); });
        ui::show(m.bt_voltar);
        ui::hide(m.spinnerWindowInfo);
        co_return;
    }
    m.DownloadJogoFromDB_3((*resposta)->id, true);
}

} // namespace

void Manager::codigoprivado(const std::string& codigo)
{
    ui::show(window_panel);
    // An empty code ends here with a message and a way back; no request is made.
    if (codigo.empty()) {
        ui::setText(msn_text, texto("sem_codigo"));
        ajustarMensagem(msn_text);
        ui::setAction(bt_voltar, [this] { ui::hide(window_panel); });
        ui::show(bt_voltar);
        ui::hide(spinnerWindowInfo);
        return;
    }
    // An earlier lookup may have left the button visible.
    ui::hide(bt_voltar);
    ui::setText(msn_text, texto("espere"));
    ajustarMensagem(msn_text);
    GetJogoPrivadoFromDB(codigo);
}

void Manager::GetJogoPrivadoFromDB(const std::string& codigo) { startTask(getJogoPrivado(*this, codigo)); }

} // namespace vilmora
