// The list actions of the game rows and the game information panel: an installed game's description
// read from its folder, a catalogue game's fetched from the platform, its rows, and Play or Download.

#include "game/jogo.h"

#include "content/document_text.h"
#include "content/storage_paths.h"
#include "content/textos.h"
#include "engine/button.h"
#include "engine/task.h"
#include "engine/text.h"
#include "engine/ui.h"
#include "game/bt_jogo.h"
#include "engine/screen_loader.h"
#include "game/descargas_jogo.h"
#include "game/jogo_shell.h"
#include "game/linha_info_jogo.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "server/cliente_api.h"
#include "platform/storage.h"
#include "server/transferencia.h"

namespace vilmora {

namespace ui = engine::ui;

namespace {

// The separator goes in front of a part once there is text before it, so {"A", "B"} gives "A, B"
// and an empty list gives "". Empty parts at the start add no separator: {"", "B"} gives "B".
std::string juntar(const std::vector<std::string>& partes)
{
    std::string texto;
    for (const std::string& p : partes)
        texto += (texto.empty() ? "" : ", ") + p;
    return texto;
}

} // namespace

// The two flags passed on mean a public game and not a recovery; the private variant below differs
// only in the first.
void Jogo::clickFromBtJogo(int id)
{
    limparContentor();
    setJogoAtual_loadMarcadores(id, false, false);
}

void Jogo::clickPlayPrivadoFromBtJogo(int id)
{
    limparContentor();
    setJogoAtual_loadMarcadores(id, true, false);
}

void Jogo::clickDeleteFromBtJogo(int id)
{
    idDB = id;
    apagarJogo(id);
}

void Jogo::clickDeletePrivadoFromBtJogo(int id)
{
    idDB = id;
    apagarJogoPrivado(id);
}

// Runs init() again, so the lists are rebuilt from the shell's and page 1 opens.
void Jogo::clickSimWindowConfirm() { init(); }

void Jogo::clickFromBtInfo(int id, int tipo)
{
    if (!panel_info || !contentor)
        return;
    const Textos::Secao t = m_servicos.textos.secao("jogo_info", lg());
    if (tipo == Bt_Jogo::Descarregar) {
        ui::setText(label_bt_ok, t("descarregar"));
        startTask(GetInfoJogoFromDB(id));
        return;
    }
    const auto kind = tipo == Bt_Jogo::Privado ? paths::GameKind::Private : paths::GameKind::Public;
    const auto ficheiro = paths::infojogoFile(paths::gameFolder(m_platform.storage, id, kind));
    auto texto = m_platform.storage.readText(ficheiro);
    auto jogo = texto ? fromJson<Jogodata>(*texto) : platform::Result<Jogodata>(texto.error());
    if (!jogo) {
        // The panel stays closed: a game whose description cannot be read cannot be played either.
        m_platform.log.error("[Jogo] Erro a ler " + ficheiro.string() + ": " + jogo.message());
        manager->mostraErro("Erro a ler a informação do jogo: " + textoDocumentoInvalido(ficheiro, texto));
        return;
    }
    limparContentor();
    showTextInfo(*jogo);
    ui::setText(label_bt_ok, t("jogar"));
    if (tipo == Bt_Jogo::Privado)
        ui::setAction(bt_ok, this, [this, id] { clickPlayPrivadoFromBtJogo(id); });
    else
        ui::setAction(bt_ok, this, [this, id] { clickFromBtJogo(id); });
    ui::show(panel_info);
    ui::scrollToTop(myScrollRect7);
}

void Jogo::showTextInfo(const Jogodata& jogo)
{
    // The row titles by row kind: 0 level of education, 1 subjects, 2 points of interest, 3 questions,
    // 4 with AR, 5 authors.
    const Textos::Secao t = m_servicos.textos.secao("jogo_info", lg());
    // The lists of levels and subjects exist in one form only, which every language shows rather
    // than an empty row.
    if (jogo.nivel_ensino)
        criarLinhaInfo(t("titulo_nivel_ensino"), juntar(*jogo.nivel_ensino), 0);
    if (jogo.areadisciplinar)
        criarLinhaInfo(t("titulo_disciplinas"), juntar(*jogo.areadisciplinar), 1);
    criarLinhaInfo(t("titulo_pontos"), std::to_string(jogo.total_marcadores), 2);
    criarLinhaInfo(t("titulo_questoes"), std::to_string(jogo.total_questoes), 3);
    criarLinhaInfo(t("titulo_ra"), t(jogo.total_questoes_com_ra > 0 ? "sim" : "nao"), 4);
    criarLinhaInfo(t("titulo_autores"), jogo.name, 5);
}

// A row that cannot be made is logged and skipped, and the caller goes on with the next one.
void Jogo::criarLinhaInfo(const std::string& titulo, const std::string& texto, int tipo)
{
    auto feita = m_screens.instantiate(modeloAlineaInfo, contentor);
    if (!feita) {
        m_platform.log.error("[Jogo] Linha da informação não criada: " + feita.message());
        return;
    }
    // Named by its kind, so each row has its own path in the panel.
    (*feita)->setName("info_" + std::to_string(tipo));
    if (auto* linha = (*feita)->component<linha_info_jogo>())
        linha->SetData(titulo, texto, tipo);
    else
        m_platform.log.error("[Jogo] O modelo " + modeloAlineaInfo + " não tem linha_info_jogo");
}

engine::Task Jogo::GetInfoJogoFromDB(int id)
{
    manager->loadingPanel(true);
    auto pedido = m_servicos.api.getApi("getinfoofjogo/" + std::to_string(id));
    if (!pedido) {
        manager->loadingPanel(false);
        manager->mostraErro("Erro em GetMarcadoresFromDB: não há cliente HTTP");
        co_return;
    }
    pedido->send();
    co_await engine::operation(*pedido);
    if (!pedido->succeeded()) {
        m_platform.log.error("Erro em GetMarcadoresFromDB: " + pedido->errorText());
        // The loading window and the error window are one window: closing the first after would
        // close the error too.
        manager->loadingPanel(false);
        manager->mostraErro("Erro em GetMarcadoresFromDB: " + transferencia::textoFalha(*pedido));
        co_return;
    }
    enviarResultadosPendentes(); // the platform answered: results put off go now
    auto jogo = fromJson<Jogodata>(pedido->text());
    if (!jogo) {
        // An answer that is not a description is a failed request, not an empty panel.
        m_platform.log.error("Erro em GetMarcadoresFromDB: " + jogo.message());
        manager->loadingPanel(false);
        manager->mostraErro("Erro em GetMarcadoresFromDB: " + transferencia::kRespostaInvalida);
        co_return;
    }
    limparContentor();
    showTextInfo(*jogo);
    ui::show(panel_info);
    ui::scrollToTop(myScrollRect7);
    manager->loadingPanel(false);
    const float tamanho = jogo->tamanhoMB;
    ui::setAction(bt_ok, this, [this, id, tamanho] { descargas->clickFromBtDownload(id, tamanho); });
}

} // namespace vilmora
