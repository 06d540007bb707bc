/*
 * Runs the list page of the game panel: it builds the rows, loads the installed game that a row
 * asks for and deletes games. init resets the play state and rebuilds the lists from
 * m_servicos.listas through criarLinha, which hands each row to Bt_Jogo. A tap there comes back
 * with the game's id; setJogoAtual_loadMarcadores reads that game into jogoCarregado and opens its
 * first page or resumes it. Deleting ends in a change of panel, and changeLg rewrites the bound
 * labels.
 */
#include "game/jogo.h"

#include "content/lg_text.h"
#include "content/textos.h"
#include "engine/binder.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/scene.h"
#include "engine/screen_loader.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "sensors/sensores.h"
#include "game/bt_jogo.h"
#include "game/descargas_jogo.h"
#include "game/jogo_shell.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "content/lingua_atual.h"
#include "server/listas_jogos.h"

namespace vilmora {

namespace ui = engine::ui;

void Jogo::bind(Jogo& j, engine::Binder& b)
{
    // The same "manager" binding fills two fields, once as the shell and once as the interface
    // that starts downloads.
    b.component("manager", j.manager);
    b.component("manager", j.descargas);
    b.config("itemModeloA", j.itemModeloA);
    b.config("itemModeloB", j.itemModeloB);
    b.component("header_txt", j.header_txt);
    b.component("bt_voltar", j.bt_voltar);
    b.node("footer", j.footer);
    b.node("label_pronto_jogar", j.label_pronto_jogar);
    b.node("label_jogoprivado", j.label_jogoprivado);
    b.node("label_descarregar", j.label_descarregar);
    b.node("content_listaA", j.content_listaA);
    b.node("content_listaB", j.content_listaB);
    b.node("content_listaC", j.content_listaC);
    b.component("myScrollRect1", j.myScrollRect1);
    b.component("inputField_codigo", j.inputField_codigo);
    b.component("bt_codigo", j.bt_codigo);
    bindPaineis(j, b);
    b.node("footer_jogo", j.footer_jogo, engine::Binding::Optional);
    b.node("panel_info", j.panel_info, engine::Binding::Optional);
    b.node("contentor", j.contentor, engine::Binding::Optional);
    // The fields of the information panel are bound only when the panel exists. Some of them are
    // required, so without this test a screen that has no such panel would be held to them as
    // well.
    if (j.panel_info) {
        b.component("myScrollRect7", j.myScrollRect7, engine::Binding::Optional);
        b.component("bt_ok", j.bt_ok);
        b.component("label_bt_ok", j.label_bt_ok);
        b.component("texto_sobreJogo", j.texto_sobreJogo, engine::Binding::Optional);
        b.config("modeloAlineaInfo", j.modeloAlineaInfo);
    }
    b.node("panel_mapa", j.panel_mapa, engine::Binding::Optional);
    b.node("panel_valoressensor", j.panel_valoressensor, engine::Binding::Optional);
    b.node("panel_informacao", j.panel_informacao, engine::Binding::Optional);
    b.node("mapaOnline", j.mapaOnline);
    b.node("panel_fullscrnImage", j.panel_fullscrnImage, engine::Binding::Optional);
    b.component("bt_fechar_mapa", j.bt_fechar_mapa, engine::Binding::Optional);
    if (j.panel_fullscrnImage)
        b.component("rawimg_fullscrn", j.rawimg_fullscrn);
    b.component("sensores", j.sensores, engine::Binding::Optional);
    b.component("aviso_envio", j.aviso_envio, engine::Binding::Optional);
    JogoElementos::bind(j, b);
    // Text keys double as element names: a key of the "jogo" section with a matching Text on the
    // screen becomes a label that changeLg can rewrite, and the other keys are passed over. The
    // key is moved into rotulos only after the lookup has used it.
    for (std::string& nome : j.m_servicos.textos.keys("jogo")) {
        engine::Text* texto = nullptr;
        b.component(nome, texto, engine::Binding::Optional);
        if (texto)
            j.rotulos.emplace_back(texto, std::move(nome));
    }
}

void Jogo::awake()
{
    lista_itemModelo.clear();
    ui::hide(bt_fazdecontaqtemsensor);
    if (sensores)
        sensores->ligar(*this);
}

// Can run again at any time on a used panel: it goes back to the list page, clears the position in
// the game, and removes the old rows before making new ones, so no game is listed twice.
void Jogo::init()
{
    ui::setAction(bt_voltar, this, [this] { clickVoltar(); });

    engine::Node* lista = painel(PaginaJogo::Lista);
    ui::show(lista);
    ui::show(footer);
    for (engine::Node* n : paginas)
        if (n != lista)
            ui::hide(n);
    // Several of these are optional bindings and may be null, which ui::hide accepts.
    for (engine::Node* n : {footer_jogo, panel_info, panel_mapa, mapaOnline, panel_valoressensor, panel_informacao,
                            panel_fullscrnImage})
        ui::hide(n);

    isPlaying = false;
    pagina = PaginaJogo::Lista;
    isJogoPrivado = false;
    index_marcador = 0;
    index_pergunta = 0;
    indexperg_acumulativa = 0;

    limparContentor();
    // The rows are kept as handles, so one that was already destroyed tests false and is skipped.
    for (const engine::Handle<engine::Node>& linha : lista_itemModelo)
        if (linha)
            linha->destroy();
    lista_itemModelo.clear();

    const int lg = static_cast<int>(m_servicos.lingua.lg);
    const auto titulo = [lg](const Jogopronto& j) { return pickLg(toLinguas(lg), j.nome_pt, j.nome_en); };

    const auto& listas = m_servicos.listas;
    // Private games are listed whatever their language; the public and downloadable lists below
    // are filtered by offersLanguage.
    const auto* privados = listas.lista_jogosPrivados ? &listas.lista_jogosPrivados->data : nullptr;
    const bool comPrivados = privados && !privados->empty();
    ui::setShown(label_jogoprivado, comPrivados);
    ui::setShown(content_listaC, comPrivados);
    if (comPrivados)
        for (const Jogopronto& j : *privados)
            criarLinha(itemModeloA, content_listaC, titulo(j), j.id, Bt_Jogo::Privado, 0);

    // A heading shows only over rows of its own: a list whose games are all in another language
    // leaves it hidden too.
    int linhas = 0;
    const auto* prontos = listas.lista_jogosprontos ? &listas.lista_jogosprontos->data : nullptr;
    if (prontos)
        for (const Jogopronto& j : *prontos)
            if (offersLanguage(j, lg)) {
                criarLinha(itemModeloA, content_listaA, titulo(j), j.id, Bt_Jogo::Publico, 0);
                ++linhas;
            }
    ui::setShown(label_pronto_jogar, linhas > 0);

    linhas = 0;
    const auto* descarregar =
        listas.lista_jogosParaDescarregar ? &listas.lista_jogosParaDescarregar->data : nullptr;
    if (descarregar)
        for (const Jogopronto& j : *descarregar)
            if (offersLanguage(j, lg)) {
                criarLinha(itemModeloB, content_listaB, titulo(j), j.id, Bt_Jogo::Descarregar, j.tamanhoMB);
                ++linhas;
            }
    ui::setShown(label_descarregar, linhas > 0);

    ui::setText(header_txt, m_servicos.textos.get("jogo", "header_txt", toLinguas(lg)));
    ui::setAction(bt_codigo, this, [this] { clickCodigo(); });
    videoaudioplayersStop();

    engine::Engine* e = engine();
    engine::Node* slide = lista;
    if (!e || !slide || !slide->hasRect()) {
        ui::scrollToTop(myScrollRect1);
        return;
    }
    engine::Handle<Jogo> self(this);
    // The target is the x the list already has, so the move shifts nothing and serves as a wait of
    // 0.25 seconds before scrolling to the top. The panel may be gone by then, so the completion
    // holds a handle and tests it. Without an engine or a rect there is nothing to wait on, and
    // the scroll above happens at once.
    e->tweens().moveX(*slide, slide->rect().anchoredPosition.x, 0.25, [self] {
        if (self)
            ui::scrollToTop(self->myScrollRect1);
    });
}

void Jogo::criarLinha(const std::string& modelo, engine::Node* lista, const std::string& titulo, int id, int tipo,
                      float tamanhoMB)
{
    auto feita = m_screens.instantiate(modelo, lista);
    if (!feita) {
        m_platform.log.error("[Jogo] Linha da lista não criada: " + feita.message());
        return;
    }
    engine::Node* linha = *feita;
    // Named by the game id, so each row has its own path within its list.
    linha->setName("jogo_" + std::to_string(id));
    // Recorded before the Bt_Jogo check, so that the next init also removes a row whose template
    // lacks that component.
    lista_itemModelo.push_back(linha);
    Bt_Jogo* bt = linha->component<Bt_Jogo>();
    if (!bt) {
        m_platform.log.error("[Jogo] O modelo " + modelo + " não tem Bt_Jogo");
        return;
    }
    if (tipo == Bt_Jogo::Descarregar)
        bt->SetData(titulo, id, tipo, tamanhoMB);
    else
        bt->SetData(titulo, id, tipo);
}

// Loads an installed game from storage and makes it the current one. With fromRecuperacao the
// saved game is resumed; otherwise the game's opening page is shown.
void Jogo::setJogoAtual_loadMarcadores(int id, bool privado, bool fromRecuperacao)
{
    m_platform.log.info("[Jogo] setJogoAtual_loadMarcadores");
    idDB = id;
    isJogoPrivado = privado;
    manager->loadingPanel(true);
    auto lido = lerJogoInstalado(m_platform.storage, m_platform.log, id,
                                 privado ? paths::GameKind::Private : paths::GameKind::Public);
    // Closed before the result is looked at, so the loading panel goes away on success and on
    // failure alike.
    manager->loadingPanel(false);
    if (!lido) {
        manager->mostraErro(lido.message());
        return;
    }
    // Replaced only after a successful read; a failed one has already returned with its error
    // shown.
    jogoCarregado = std::move(lido).value();
    if (fromRecuperacao)
        continuarRecoverGame_Fase2();
    else
        changePanel(PaginaJogo::Inicio);
}

namespace {

// Deletes the installed game, then the game list comes back; a failure shows its error window.
void apagar(JogoShell& shell, ListasJogos& listas, platform::Platform& p, int id, paths::GameKind kind)
{
    // The kind goes along with the id because public and private games are deleted separately.
    if (auto apagado = listas.apagar(p.storage, id, kind); !apagado) {
        p.log.error("[Jogo] Erro ao apagar o jogo: " + apagado.message());
        shell.loadingPanel(false);
        shell.mostraErro("Erro ao apagar o jogo: " + apagado.message());
        return;
    }
    shell.changePanel("novojg");
}

} // namespace

void Jogo::apagarJogo(int id)
{
    apagar(*manager, m_servicos.listas, m_platform, id, paths::GameKind::Public);
}

void Jogo::apagarJogoPrivado(int id)
{
    apagar(*manager, m_servicos.listas, m_platform, id, paths::GameKind::Private);
}

void Jogo::clickCodigo()
{
    // Spaces typed around the code are not part of it; its letters go as typed, and the platform
    // matches them without regard to case.
    const std::string& texto = inputField_codigo->text();
    // For " ab12 " inicio is 1 and fim is 4, so 4 characters from position 1 give "ab12". An empty
    // or blank field has no first character: inicio is npos, which substr would reject with an
    // exception, so an empty code is passed on instead.
    const auto inicio = texto.find_first_not_of(" \t\r\n");
    const auto fim = texto.find_last_not_of(" \t\r\n");
    descargas->codigoprivado(inicio == std::string::npos ? std::string() : texto.substr(inicio, fim - inicio + 1));
}

void Jogo::limparContentor()
{
    if (contentor)
        contentor->destroyChildren();
}

// Rewrites the fixed labels collected by bind and passes the language on to the sensors. The list
// rows are not touched: their titles were picked in init and keep that language until it runs
// again.
void Jogo::changeLg(int novalg)
{
    for (const auto& [texto, nome] : rotulos)
        texto->setText(m_servicos.textos.get("jogo", nome, toLinguas(novalg)));
    if (sensores)
        sensores->changeLg(novalg);
}

} // namespace vilmora
