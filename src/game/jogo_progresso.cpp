// The records of the game being played: the start of play, the result file, the sensor log, the
// progress record and the continue of an unfinished game after a launch.

#include "game/jogo.h"

#include "content/player.h"
#include "content/save_system.h"
#include "game/jogo_shell.h"
#include "engine/ui.h"
#include "sensors/sensores.h"
#include "content/storage_paths.h"
#include "game/avanco.h"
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

// UpdatePlayer logs a refusal or a failed save itself.
void guardarFlagIncompleto(SaveSystem& saves, bool incompleto)
{
    (void)saves.UpdatePlayer([incompleto](Player& fresco) { fresco.jogoincompleto = incompleto; });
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
    resultadodata.privado = isJogoPrivado;
    startTime = p.clock.utcNow();
    tempodecorrido = 0;
    lista_historicos.clear();
    isPlaying = true;

    // A minute already used by an earlier game moves on to the next free one, so that no game's
    // files are overwritten.
    nomeficheiro = carimboLivre(p.clock.localNow(), [&p](const std::string& carimbo) {
        return p.storage.exists(paths::historialFile(p.storage, carimbo)) ||
               p.storage.exists(paths::sensordataFile(p.storage, carimbo));
    });
    // The new game's files come first and the unfinished flag last, so that a kill in between never
    // leaves the flag beside a finished game's progress record; without its record the game is not
    // marked unfinished at all, as it could not be continued.
    saveProgress(false);
    materialAGravar = MaterialAGravar{};
    materialAGravar.idDB = idDB;
    materialAGravar.ficheiro_historial = nomeficheiro;
    if (auto gravado = MaterialAGravar::saveit(p.storage, materialAGravar); !gravado)
        p.log.error("[Jogo] O progresso não foi gravado: " + gravado.message());
    else
        guardarFlagIncompleto(m_servicos.saves, true);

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
    const auto ficheiro = paths::stampFile(paths::historialFolder(p.storage), nomeficheiro);
    if (!ficheiro) {
        p.log.error("[Jogo] O resultado não foi gravado: " + ficheiro.message());
        return;
    }
    criarPasta(p, paths::historialFolder(p.storage));
    if (auto gravado = p.storage.writeText(*ficheiro, toJson(resultadodata)); !gravado)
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

// What the progress file gave: nothing (no file), a record that cannot be continued (why), or the record.
struct ProgressoLido {
    enum class Estado { Ausente, Ilegivel, Lido } estado = Estado::Ausente;
    MaterialAGravar registo;
    std::string porque;
};

ProgressoLido lerProgresso(platform::Platform& p)
{
    const auto ficheiro = paths::recresFile(p.storage);
    if (!p.storage.exists(ficheiro))
        return {};
    auto texto = p.storage.readText(ficheiro);
    auto lido = texto ? MaterialAGravar::CreateFromJSON(*texto) : platform::Result<MaterialAGravar>(texto.error());
    if (!lido)
        return {ProgressoLido::Estado::Ilegivel, {}, lido.message()};
    if (auto nome = paths::stampFile(paths::historialFolder(p.storage), lido->ficheiro_historial); !nome)
        return {ProgressoLido::Estado::Ilegivel, {}, nome.message()};
    return {ProgressoLido::Estado::Lido, std::move(lido).value(), {}};
}

// The result file of `carimbo` as stored, when it can be read.
std::optional<Resultadodata> resultadoGuardado(platform::Platform& p, const std::string& carimbo)
{
    const auto ficheiro = paths::stampFile(paths::historialFolder(p.storage), carimbo);
    if (!ficheiro || !p.storage.exists(*ficheiro))
        return std::nullopt;
    auto texto = p.storage.readText(*ficheiro);
    auto resultado = texto ? Resultadodata::CreateFromJSON(*texto) : platform::Result<Resultadodata>(texto.error());
    if (!resultado)
        return std::nullopt;
    return std::move(resultado).value();
}

std::vector<int> perguntasPorMarcador(const Marcadorlista& lista)
{
    std::vector<int> perguntas;
    for (const Marcadordata& m : lista.data)
        perguntas.push_back(static_cast<int>(m.questoes.size()));
    return perguntas;
}

constexpr const char* kProgressoIlegivel = "O jogo por acabar não pode ser continuado: o seu registo está danificado.";

} // namespace

void Jogo::recusarProgresso(const std::string& porque)
{
    m_platform.log.error("[Jogo] _recres.json ilegível: " + porque);
    m_aRecuperar = false;
    m_progressoRecusado = true;
    isPlaying = false;
    guardarFlagIncompleto(m_servicos.saves, false);
    manager->mostraErro(kProgressoIlegivel);
}

void Jogo::continuarRecoverGame()
{
    if (!manager)
        return;
    platform::Platform& p = m_platform;
    m_progressoRecusado = false;
    ProgressoLido progresso = lerProgresso(p);
    if (progresso.estado == ProgressoLido::Estado::Ausente) {
        p.log.info("_recres.json não existe.");
        // The panel is already open: show the game list rather than an empty panel.
        manager->changePanel("novojg");
        return;
    }
    if (progresso.estado == ProgressoLido::Estado::Ilegivel) {
        recusarProgresso(progresso.porque);
        return;
    }
    const std::optional<Resultadodata> guardado = resultadoGuardado(p, progresso.registo.ficheiro_historial);
    if (guardado && guardado->completo) {
        // The record belongs to a game already played to its results: replaying it would count it twice.
        p.log.info("[Jogo] O jogo de " + progresso.registo.ficheiro_historial + " já terminou: não é continuado.");
        guardarFlagIncompleto(m_servicos.saves, false);
        manager->changePanel("novojg");
        return;
    }
    materialAGravar = progresso.registo;
    isPlaying = true;
    index_marcador = materialAGravar.index_marcador;
    index_pergunta = materialAGravar.index_pergunta;
    indexperg_acumulativa = materialAGravar.indexperg_acumulativa;
    nomeficheiro = materialAGravar.ficheiro_historial;

    m_aRecuperar = true;
    // An unfinished game is always a public one; its id comes from the record, once.
    setJogoAtual_loadMarcadores(materialAGravar.idDB, false, true);
    if (m_progressoRecusado)
        return;
    if (m_aRecuperar) {
        // The game is no longer installed (the shell shows its error window): forget the unfinished game.
        m_aRecuperar = false;
        isPlaying = false;
        guardarFlagIncompleto(m_servicos.saves, false);
        return;
    }
    const double jaJogado = materialAGravar.tempo;
    startTime = p.clock.utcNow() -
                std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(jaJogado));
    tempodecorrido = jaJogado;
    resultadodata = Resultadodata{};
    resultadodata.jogo_id = idDB;
    // A private game's result stays private, so that it is never sent as a public game's.
    resultadodata.privado = guardado && guardado->privado;
    lista_historicos = stringToHistorico(materialAGravar.historico);
}

void Jogo::continuarRecoverGame_Fase2()
{
    m_aRecuperar = false;
    if (!manager)
        return;
    ProgressoLido progresso = lerProgresso(m_platform);
    if (progresso.estado == ProgressoLido::Estado::Ilegivel) {
        recusarProgresso(progresso.porque);
        return;
    }
    materialAGravar = progresso.estado == ProgressoLido::Estado::Lido ? progresso.registo : MaterialAGravar{};
    // A position or a counter outside the game now installed would open a page whose continue leads
    // nowhere: the record is as unreadable as a damaged one.
    if (auto dentro = progressoDentroDoJogo(materialAGravar, perguntasPorMarcador(jogoCarregado.marcadores)); !dentro) {
        recusarProgresso(dentro.message());
        return;
    }
    index_marcador = materialAGravar.index_marcador;
    index_pergunta = materialAGravar.index_pergunta;
    indexperg_acumulativa = materialAGravar.indexperg_acumulativa;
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
    if (manager && index_marcador >= static_cast<int>(jogoCarregado.marcadores.data.size())) {
        fromErrado = false;
        ui::show(painel(PaginaJogo::RespostaCerta));
        changePanel(PaginaJogo::Final);
    } else {
        changePanel(PaginaJogo::Direcoes);
    }
    botoes_footer();
}

} // namespace vilmora
