// The records of the game being played: the start of play, the result file, the sensor log, the
// progress record and the continue of an unfinished game after a launch.

#include "game/jogo.h"

#include "content/player.h"
#include "game/jogo_shell.h"
#include "engine/ui.h"
#include "sensors/sensores.h"
#include "content/storage_paths.h"
#include "game/carimbo.h"
#include "game/historico.h"
#include "game/pontuacao.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"

namespace vilmora {

namespace ui = engine::ui;

namespace {

void guardarFlagIncompleto(JogoShell& m, platform::Log& log, bool incompleto)
{
    Player fresco(m.saves());
    fresco.LoadPlayer();
    fresco.jogoincompleto = incompleto;
    if (auto gravado = fresco.SavePlayer(); !gravado)
        log.error("[Jogo] O registo do jogador não foi gravado: " + gravado.message());
}

void criarPasta(platform::Platform& p, const std::filesystem::path& pasta)
{
    if (auto feita = p.storage.createDirectories(pasta); !feita)
        p.log.error("[Jogo] A pasta " + pasta.string() + " não foi criada: " + feita.message());
}

} // namespace

void Jogo::comecarJogo()
{
    if (!manager)
        return;
    platform::Platform& p = m_platform;
    index_marcador = 0;
    index_pergunta = 0;
    indexperg_acumulativa = 0;
    resultadodata = Resultadodata{};
    resultadodata.jogo_id = idDB;
    startTime = p.clock.utcNow();
    tempodecorrido = 0;
    lista_historicos.clear();
    isPlaying = true;
    guardarFlagIncompleto(*manager, m_platform.log, true);

    // A minute already used by an earlier game moves on to the next free one, so that no game's
    // files are overwritten.
    nomeficheiro = carimboLivre(p.clock.localNow(), [&p](const std::string& carimbo) {
        return p.storage.exists(paths::historialFile(p.storage, carimbo)) ||
               p.storage.exists(paths::sensordataFile(p.storage, carimbo));
    });
    materialAGravar = MaterialAGravar{};
    materialAGravar.idDB = idDB;
    materialAGravar.ficheiro_historial = nomeficheiro;
    if (auto gravado = MaterialAGravar::saveit(p.storage, materialAGravar); !gravado)
        p.log.error("[Jogo] O progresso não foi gravado: " + gravado.message());

    saveProgress(false);

    if (sensores)
        sensores->criarRegisto(paths::sensordataFile(p.storage, nomeficheiro), idDB);
}

void Jogo::saveProgress(bool enviado)
{
    if (!manager)
        return;
    platform::Platform& p = m_platform;
    resultadodata.enviado = enviado;
    resultadodata.historico = toTextHistorico(lista_historicos);
    criarPasta(p, paths::historialFolder(p.storage));
    if (auto gravado = p.storage.writeText(paths::historialFile(p.storage, nomeficheiro), toJson(resultadodata)); !gravado)
        p.log.error("[Jogo] O resultado não foi gravado: " + gravado.message());
}

void Jogo::saveSensorData()
{
    if (!manager)
        return;
    if (sensores)
        sensores->saveSensorData();
}

namespace {

std::optional<MaterialAGravar> lerProgresso(platform::Platform& p)
{
    const auto ficheiro = paths::recresFile(p.storage);
    if (!p.storage.exists(ficheiro))
        return std::nullopt;
    auto texto = p.storage.readText(ficheiro);
    auto lido = texto ? MaterialAGravar::CreateFromJSON(*texto) : platform::Result<MaterialAGravar>(texto.error());
    if (!lido) {
        p.log.error("[Jogo] _recres.json ilegível: " + lido.message());
        return std::nullopt;
    }
    return std::move(lido).value();
}

} // namespace

void Jogo::continuarRecoverGame()
{
    if (!manager)
        return;
    platform::Platform& p = m_platform;
    auto progresso = lerProgresso(p);
    if (!progresso) {
        p.log.info("_recres.json não existe.");
        // The panel is already open: show the game list rather than an empty panel.
        manager->changePanel("novojg");
        return;
    }
    materialAGravar = *progresso;
    isJogoPrivado = false;
    isPlaying = true;
    idDB = materialAGravar.idDB;
    index_marcador = materialAGravar.index_marcador;
    index_pergunta = materialAGravar.index_pergunta;
    indexperg_acumulativa = materialAGravar.indexperg_acumulativa;
    nomeficheiro = materialAGravar.ficheiro_historial;

    m_aRecuperar = true;
    manager->setJogoAtual_loadMarcadores(idDB, false, true);
    if (m_aRecuperar) {
        // The game is no longer installed (the shell shows its error window): forget the unfinished game.
        m_aRecuperar = false;
        isPlaying = false;
        guardarFlagIncompleto(*manager, m_platform.log, false);
        return;
    }
    const double jaJogado = materialAGravar.tempo;
    startTime = p.clock.utcNow() -
                std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(jaJogado));
    tempodecorrido = jaJogado;
    resultadodata = Resultadodata{};
    resultadodata.jogo_id = idDB;
    lista_historicos = stringToHistorico(materialAGravar.historico);
}

void Jogo::continuarRecoverGame_Fase2()
{
    m_aRecuperar = false;
    if (!manager)
        return;
    if (auto progresso = lerProgresso(m_platform))
        materialAGravar = *progresso;
    else
        materialAGravar = MaterialAGravar{};
    continuarRecoverGame_Fase3();
}

void Jogo::continuarRecoverGame_Fase3()
{
    // Readings go on into the game's own log; a game played with a sensor connects to it again.
    if (sensores && sensores->continuarJogo(nomeficheiro, idDB))
        IsJogoComSensores = true;
    ui::setAction(bt_voltar, this, [this] { clickVoltar(); });
    for (engine::Node* n : paginas)
        ui::hide(n);
    for (engine::Node* n : {footer, footer_jogo, panel_info, panel_mapa, panel_valoressensor, panel_informacao})
        ui::hide(n);
    atualizarHeaderParaModojogo();
    videoaudioplayersStop();
    isPlaying = true;
    tempodecorrido = materialAGravar.tempo;
    ui::setText(tempo_txt, textoRelogio(tempodecorrido));
    // A position saved after the last answer (the app stopped before the results) opens the closing page.
    if (manager && index_marcador >= static_cast<int>(manager->Lista_marcadores().data.size())) {
        fromErrado = false;
        ui::show(paginas[5]);
        changePanel(10);
    } else {
        changePanel(4);
    }
    botoes_footer();
}

} // namespace vilmora
