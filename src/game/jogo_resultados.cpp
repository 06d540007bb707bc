// The results page: the result completed and shown, the player's totals, and the statistics sent
// to the platform for a public game, together with any earlier result that is still unsent.

#include "game/jogo.h"

#include "content/player.h"
#include "content/save_system.h"
#include "content/storage_paths.h"
#include "content/textos.h"
#include "engine/task.h"
#include "engine/text.h"
#include "engine/ui.h"
#include "game/envio_resultados.h"
#include "game/jogo_shell.h"
#include "game/pontuacao.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"
#include "server/cliente_api.h"

namespace vilmora {

namespace ui = engine::ui;

void Jogo::paginaResultados()
{
    ui::show(painel(PaginaJogo::Resultados));
    ui::hide(footer_jogo);
    if (aviso_envio)
        ui::hide(aviso_envio->node());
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
    ui::setAction(bt_continuar3, this, [this] { changePanel(PaginaJogo::Autores); });
    slidepanel(painel(PaginaJogo::Resultados), painel(PaginaJogo::Final));

    // The totals go through the one load-change-save, which never saves over a record it could not
    // read; the page above keeps showing this game's own values either way.
    const Resultadodata& r = resultadodata;
    (void)m_servicos.saves.UpdatePlayer([&r](Player& fresco) {
        fresco.pontos_total = somaSaturada(fresco.pontos_total, r.pontos);
        fresco.pontos_ra_total = somaSaturada(fresco.pontos_ra_total, r.pontos_ra);
        fresco.resp_corretas_total = somaSaturada(fresco.resp_corretas_total, r.resp_corretas);
        fresco.resp_erradas_total = somaSaturada(fresco.resp_erradas_total, r.resp_erradas);
        fresco.tempo_minutos = somaSaturada(fresco.tempo_minutos, r.tempo_minutos);
        fresco.jogoincompleto = false;
    });

    if (!isJogoPrivado && !resultadodata.privado)
        enviaEstatisticas();
}

void Jogo::enviaEstatisticas()
{
    if (!manager)
        return;
    platform::Platform& p = m_platform;
    bt_continuar4->interactable = false;
    manager->janelaEspera(m_servicos.textos.get("jogo_mensagens", "espera", lg()));
    // The results page stored this game's result as finished and unsent just before: without a
    // network it waits there for the next round.
    if (!p.http || !p.http->networkReachable()) {
        manager->fechaJanelaEspera();
        avisarEnvioAdiado();
        return;
    }
    // This game's result is already stored as finished and unsent: it goes out with the round, after
    // any older result still waiting.
    m_esperaEnvio = true;
    enviarResultadosPendentes();
}

void Jogo::enviarResultadosPendentes()
{
    if (!manager)
        return;
    if (m_aEnviar) {
        m_outraRonda = true;
        return;
    }
    if (!m_platform.http || !m_platform.http->networkReachable()) {
        envioTerminado();
        return;
    }
    m_aEnviar = true;
    startTask(UploadEstatisticas());
}

engine::Task Jogo::UploadEstatisticas()
{
    platform::Platform& p = m_platform;
    bool falhou = false;
    do {
        m_outraRonda = false;
        for (const std::string& carimbo : resultadosPorEnviar(p.storage)) {
            auto ficheiro = paths::stampFile(paths::historialFolder(p.storage), carimbo);
            auto texto = ficheiro ? p.storage.readText(*ficheiro) : platform::Result<std::string>(ficheiro.error());
            auto resultado = texto ? Resultadodata::CreateFromJSON(*texto) : platform::Result<Resultadodata>(texto.error());
            // The console may have sent it since the round began.
            if (!resultado || resultado->enviado)
                continue;
            auto pedido = m_servicos.api.postApi("saveEstatistica", formularioEstatisticas(*resultado));
            if (!pedido) {
                p.log.info("Erro UploadEstatisticas sem cliente HTTP");
                falhou = true;
                break;
            }
            pedido->send();
            co_await engine::operation(*pedido);
            if (!pedido->succeeded()) {
                p.log.info("Erro UploadEstatisticas " + pedido->errorText());
                falhou = true;
                break;
            }
            p.log.info("Form upload complete!");
            // Marked before the next one goes, so that no result is ever sent twice.
            if (auto marcado = marcarResultadoEnviado(p.storage, carimbo); !marcado) {
                p.log.error("[Jogo] O resultado " + carimbo + " foi enviado mas não marcado: " + marcado.message());
                falhou = true;
                break;
            }
            if (nomeficheiro == carimbo)
                resultadodata.enviado = true;
            if (m_servicos.resultadoEnviado)
                m_servicos.resultadoEnviado();
        }
    } while (m_outraRonda && !falhou);
    m_aEnviar = false;
    m_outraRonda = false;
    envioTerminado();
}

void Jogo::envioTerminado()
{
    if (!m_esperaEnvio)
        return;
    m_esperaEnvio = false;
    manager->fechaJanelaEspera();
    if (!resultadodata.enviado)
        avisarEnvioAdiado();
}

void Jogo::avisarEnvioAdiado()
{
    if (!aviso_envio)
        return;
    ui::setText(aviso_envio, m_servicos.textos.get("jogo_mensagens", "envio_adiado", lg()));
    ui::show(aviso_envio->node());
}

} // namespace vilmora
