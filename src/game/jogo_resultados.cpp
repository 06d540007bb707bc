// The results page: the result completed and shown, the player's totals, and the statistics sent
// to the platform for a public game.

#include "game/jogo.h"

#include "game/jogo_shell.h"
#include "engine/ui.h"
#include "content/storage_paths.h"
#include "engine/task.h"
#include "game/historico.h"
#include "content/player.h"
#include "content/save_system.h"
#include "game/pontuacao.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"

namespace vilmora {

namespace ui = engine::ui;

namespace {

std::vector<platform::FormField> formularioEstatisticas(const Resultadodata& r, const std::vector<Historicodata>& h)
{
    return {{"jogo_id", std::to_string(r.jogo_id)},
            {"pontos", std::to_string(r.pontos)},
            {"pontos_ra", std::to_string(r.pontos_ra)},
            {"resp_corretas", std::to_string(r.resp_corretas)},
            {"resp_erradas", std::to_string(r.resp_erradas)},
            {"tempo", std::to_string(r.tempo_minutos)},
            {"historico", toTextHistorico(h)}};
}

void gravarResultado(platform::Platform& p, const std::string& carimbo, const Resultadodata& r)
{
    if (auto pasta = p.storage.createDirectories(paths::historialFolder(p.storage)); !pasta)
        p.log.error("[Jogo] A pasta historial não foi criada: " + pasta.message());
    if (auto gravado = p.storage.writeText(paths::historialFile(p.storage, carimbo), toJson(r)); !gravado)
        p.log.error("[Jogo] O resultado não foi gravado: " + gravado.message());
}

// Sends one game's statistics and records the outcome in that game's result file, whatever game
// is being played when the answer comes.
engine::Task UploadEstatisticas(Jogo& jogo, platform::Platform& p, Resultadodata data,
                                std::vector<Historicodata> historicodatas, std::string carimbo)
{
    JogoShell& m = *jogo.manager;
    auto pedido = m.postApi("saveEstatistica", formularioEstatisticas(data, historicodatas));
    if (!pedido) {
        p.log.info("Erro UploadEstatisticas sem cliente HTTP");
        m.fechaJanelaEspera();
        co_return;
    }
    pedido->send();
    co_await engine::operation(*pedido);
    data.historico = toTextHistorico(historicodatas);
    if (pedido->succeeded()) {
        p.log.info("Form upload complete!");
        data.enviado = true;
    } else {
        p.log.info("Erro UploadEstatisticas " + pedido->errorText());
        data.enviado = false;
    }
    gravarResultado(p, carimbo, data);
    if (jogo.nomeficheiro == carimbo)
        jogo.resultadodata.enviado = data.enviado;
    m.fechaJanelaEspera();
}

} // namespace

void Jogo::paginaResultados()
{
    ui::show(paginas[7]);
    ui::hide(footer_jogo);
    if (!manager)
        return;
    recalcularResultado(resultadodata, materialAGravar, tempodecorrido);
    resultadodata.completo = true;
    saveProgress(false);
    ui::setText(pontuacao_valor, std::to_string(resultadodata.pontos));
    ui::setText(pontuacaoRA_valor, std::to_string(resultadodata.pontos_ra));
    ui::setText(correta_incorreta_valor,
                std::to_string(resultadodata.resp_corretas) + "/" + std::to_string(resultadodata.resp_erradas));
    ui::setText(tempo_valor, textoRelogio(tempodecorrido));
    ui::setAction(bt_continuar3, this, [this] { changePanel(9); });
    slidepanel(paginas[7], paginas[9]);

    // The totals go through the one load-change-save, which never saves over a record it could not
    // read; the page above keeps showing this game's own values either way.
    const Resultadodata& r = resultadodata;
    (void)manager->saves().UpdatePlayer([&r](Player& fresco) {
        fresco.pontos_total = somaSaturada(fresco.pontos_total, r.pontos);
        fresco.pontos_ra_total = somaSaturada(fresco.pontos_ra_total, r.pontos_ra);
        fresco.resp_corretas_total = somaSaturada(fresco.resp_corretas_total, r.resp_corretas);
        fresco.resp_erradas_total = somaSaturada(fresco.resp_erradas_total, r.resp_erradas);
        fresco.tempo_minutos = somaSaturada(fresco.tempo_minutos, r.tempo_minutos);
        fresco.jogoincompleto = false;
    });

    if (!isJogoPrivado)
        enviaEstatisticas();
}

void Jogo::enviaEstatisticas()
{
    if (!manager)
        return;
    platform::Platform& p = m_platform;
    bt_continuar4->interactable = false;
    manager->janelaEspera(lg() != 0 ? "Wait a moment, please." : "Um momento, por favor.");
    if (!p.http || !p.http->networkReachable()) {
        saveProgress(false);
        manager->fechaJanelaEspera();
        return;
    }
    startTask(UploadEstatisticas(*this, m_platform, resultadodata, lista_historicos, nomeficheiro));
}

} // namespace vilmora
