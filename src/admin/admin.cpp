/*
 * Drives the console's screens: it lists the files of one of two folders, asks before a send or a
 * delete, and reads the folder again after a delete. Both panels share the same handlers.
 * `ondeesta` says which panel is open, and resultados() or sensores() bundles that panel's folder,
 * rows and windows into a Lista for the common code. A row's button reaches clickFromBtHistorial,
 * which stores the action in `estado` and the file in `current_file`; clickedBtOk later reads both
 * and acts. awake() has to run before any click, since it sets the folders and the button actions.
 */
#include "admin/admin.h"

#include "admin/admin_textos.h"
#include "admin/bt_historial.h"
#include "content/json_mapping.h"
#include "content/storage_paths.h"
#include "content/textos.h"
#include "engine/binder.h"
#include "engine/button.h"
#include "engine/screen_loader.h"
#include "engine/text.h"
#include "engine/ui.h"
#include "game/registos.h"
#include "game/sensor_lista.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"

namespace vilmora {

namespace ui = engine::ui;

namespace {

constexpr const char* kLog = "[Admin] ";
constexpr std::string_view kSufixo = ".json";

// Works on the file as it is now, not on a record read before the send. A failed read or parse
// returns before writeText, so the file keeps its contents.
template <typename Registo>
platform::Result<void> marcarEnviado(platform::Storage& storage, const std::filesystem::path& caminho)
{
    auto registo = VILMORA_TRY(fromJson<Registo>(VILMORA_TRY(storage.readText(caminho))));
    registo.enviado = true;
    return storage.writeText(caminho, toJson(registo));
}

} // namespace

std::string Admin::texto(std::string_view chave) const { return m_textos.get("admin", chave, PT); }

void Admin::bind(Admin& a, engine::Binder& b)
{
    // node() takes the scene nodes, component() the buttons and texts, and config() the two row
    // template paths, which are plain strings.
    b.node("menugeral_panel", a.menugeral_panel);
    b.node("admin_panel", a.admin_panel);
    b.node("panel_0", a.panel_0);
    b.component("btpanel1", a.btpanel1);
    b.component("btpanel2", a.btpanel2);
    b.component("bt_voltar", a.bt_voltar);
    b.node("panel_1", a.panel_1);
    b.config("itemModelo", a.itemModelo);
    b.node("content_lista", a.content_lista);
    b.component("bt_sair_de_estatistica", a.bt_sair_de_estatistica);
    b.node("janela_confirmacao", a.janela_confirmacao);
    b.component("mensagem", a.mensagem);
    b.component("btOk", a.btOk);
    b.component("btCancelar", a.btCancelar);
    b.node("janela_historico", a.janela_historico);
    b.component("txt_titulo", a.txt_titulo);
    b.component("txt_historico", a.txt_historico);
    b.component("btFechar", a.btFechar);
    b.node("janela_waiting", a.janela_waiting);
    b.node("spinner", a.spinner);
    b.node("label_spinner", a.label_spinner);
    b.component("mensagem_waiting", a.mensagem_waiting);
    b.component("btOk_waiting", a.btOk_waiting);
    b.node("panel_2", a.panel_2);
    b.config("itemModelo2", a.itemModelo2);
    b.node("content_lista2", a.content_lista2);
    b.component("bt_sair_de_sensores", a.bt_sair_de_sensores);
    b.node("janela_confirmacao2", a.janela_confirmacao2);
    b.component("mensagem2", a.mensagem2);
    b.component("btOk2", a.btOk2);
    b.component("btCancelar2", a.btCancelar2);
    b.node("janela_waiting2", a.janela_waiting2);
    b.node("spinner2", a.spinner2);
    b.node("label_spinner2", a.label_spinner2);
    b.component("mensagem_waiting2", a.mensagem_waiting2);
    b.component("btOk_waiting2", a.btOk_waiting2);
}

void Admin::awake()
{
    filepath = paths::historialFolder(m_platform.storage);
    filepath_sensores = paths::sensordataFolder(m_platform.storage);
    ui::setAction(bt_voltar, this, [this] { voltarClicked(); });
    ui::setAction(btpanel1, this, [this] { clickPanel1(); });
    ui::setAction(btpanel2, this, [this] { clickPanel2(); });
    lista_itemsModelo.clear();
    lista_itemsModelo_sensores.clear();
    estado.clear();
    // One handler serves the buttons of both panels; it looks at `ondeesta` when clicked, not when
    // wired.
    for (engine::Button* b : {btOk, btOk2})
        ui::setAction(b, this, [this] { clickedBtOk(); });
    for (engine::Button* b : {btCancelar, btCancelar2})
        ui::setAction(b, this, [this] { clickedBtCancelar(); });
    for (engine::Button* b : {btOk_waiting, btOk_waiting2})
        ui::setAction(b, this, [this] { clickedBtOk_waiting(); });
    ui::setAction(btFechar, this, [this] { ui::hide(janela_historico); });
    for (engine::Node* n : {janela_confirmacao, janela_historico, janela_waiting})
        ui::hide(n);
    for (engine::Button* b : {bt_sair_de_estatistica, bt_sair_de_sensores})
        ui::setAction(b, this, [this] { voltarAoMenuAdmin(); });
    ondeesta.clear();
}

void Admin::init()
{
    ui::show(panel_0);
    ui::hide(panel_1);
    ui::hide(panel_2);
}

void Admin::voltarClicked()
{
    ui::show(menugeral_panel);
    ui::hide(admin_panel);
}

void Admin::clickPanel1()
{
    // Set before the rows exist, because their buttons and the confirmation buttons use it to
    // choose the panel.
    ondeesta = "panel1";
    ui::show(panel_1);
    getFilesFromFolder();
}

void Admin::clickPanel2()
{
    ondeesta = "panel2";
    ui::show(panel_2);
    // awake() hides only the first panel's windows, so this panel's are closed each time it opens.
    ui::hide(janela_confirmacao2);
    ui::hide(janela_waiting2);
    getFilesFromFolderSensores();
}

void Admin::voltarAoMenuAdmin()
{
    // Opening a list does not hide panel_0, so hiding both lists is enough to return to the menu.
    // The rows stay in place until the next listing destroys them.
    ondeesta.clear();
    ui::hide(panel_1);
    ui::hide(panel_2);
}

Admin::Lista Admin::resultados()
{
    // The values follow the member order of Lista. The folder, template and row vector are
    // references to the console's own members, so a Lista passed by value still changes the real
    // row list, and the address of its folder tells which list it is.
    return {filepath, itemModelo, content_lista, lista_itemsModelo, janela_confirmacao, janela_waiting, spinner,
            label_spinner, mensagem_waiting, btOk_waiting, "Erro UploadEstatisticas", marcarEnviado<Resultadodata>};
}

Admin::Lista Admin::sensores()
{
    return {filepath_sensores, itemModelo2, content_lista2, lista_itemsModelo_sensores, janela_confirmacao2,
            janela_waiting2, spinner2, label_spinner2, mensagem_waiting2, btOk_waiting2, "Erro UploadSensorValores",
            marcarEnviado<SensorLista>};
}

// Only results get the "ver" button; clickFromBtHistorial has no "ver" case for the sensor panel.
void Admin::getFilesFromFolder() { listar<Resultadodata>(resultados(), true); }

void Admin::getFilesFromFolderSensores() { listar<SensorLista>(sensores(), false); }

// Rebuilds the rows from the folder's current contents. A bad file costs only its own row, while a
// template that cannot be instantiated ends the listing.
template <typename Registo>
void Admin::listar(Lista lista, bool comVer)
{
    platform::Storage& storage = m_platform.storage;
    // A failure here is only logged, and the listing goes on with whatever storage.list gives.
    if (auto pasta = storage.createDirectories(lista.pasta); !pasta)
        m_platform.log.error(kLog + std::string("A pasta não foi criada: ") + pasta.message());
    // The old rows go first, otherwise each refresh would add a second copy of the list. A handle
    // that tests false has no node left to destroy.
    for (const engine::Handle<engine::Node>& item : lista.itens)
        if (item)
            item->destroy();
    lista.itens.clear();

    for (const std::filesystem::path& caminho : storage.list(lista.pasta)) {
        // The size test refuses a file called just ".json", which passes ends_with but would leave
        // an empty row name. "20240501103000.json" passes and names its row "20240501103000".
        const std::string nome = caminho.filename().string();
        // Only whole files: a write in progress leaves a temporary file of another name beside them.
        if (storage.isDirectory(caminho) || !nome.ends_with(kSufixo) || nome.size() == kSufixo.size()) {
            m_platform.log.warning(kLog + std::string("Ignorado: ") + nome);
            continue;
        }
        auto texto = storage.readText(caminho);
        // Carries a read error over into the parse result, so the single check below covers both
        // failures.
        auto registo = texto ? fromJson<Registo>(*texto) : platform::Result<Registo>(texto.error());
        if (!registo) {
            m_platform.log.warning(kLog + std::string("Ficheiro ") + nome + " ignorado: " + registo.message());
            continue;
        }
        auto feito = m_screens.instantiate(lista.modelo, lista.conteudo);
        if (!feito) {
            m_platform.log.error(kLog + std::string("Linha da lista não criada: ") + feito.message());
            // Every row uses the same template, so the next file would not fare better; rows
            // already made stay.
            return;
        }
        engine::Node* item = *feito;
        item->setName(nome.substr(0, nome.size() - kSufixo.size()));
        // Recorded before the component check, so that even a row without Bt_Historial is
        // destroyed by the next listing.
        lista.itens.push_back(item);
        Bt_Historial* bt = item->component<Bt_Historial>();
        if (!bt) {
            m_platform.log.error(kLog + std::string("O modelo ") + lista.modelo + " não tem Bt_Historial");
            continue;
        }
        // The row's data keeps the ".json" suffix that the node name drops, because the label is
        // later used as a file name.
        bt->SetData(nome);
        if (!comVer)
            bt->hideBtVer();
        // A file already marked as sent cannot be sent again from its row.
        bt->bt_enviar->interactable = !registo->enviado;
    }
}

void Admin::clickFromBtHistorial(const std::string& tipo, const std::string& label)
{
    // Kept for clickedBtOk: "enviar" and "apagar" only open a confirmation here, while "ver" acts
    // at once. With no panel open, nothing is shown.
    estado = tipo;
    current_file = label;
    if (ondeesta == "panel1") {
        if (tipo == "enviar") {
            ui::show(janela_confirmacao);
            ui::setText(mensagem, texto("enviar_estatisticas") + label);
        } else if (tipo == "apagar") {
            ui::show(janela_confirmacao);
            ui::setText(mensagem, texto("apagar") + label);
        } else if (tipo == "ver") {
            ui::show(janela_historico);
            ui::setText(txt_titulo, texto("historico") + label);
            mostraJson(label);
        }
    } else if (ondeesta == "panel2") {
        if (tipo == "enviar") {
            ui::show(janela_confirmacao2);
            ui::setText(mensagem2, texto("enviar") + label);
        } else if (tipo == "apagar") {
            ui::show(janela_confirmacao2);
            ui::setText(mensagem2, texto("apagar") + label);
        }
    }
}

void Admin::mostraJson(const std::string& label)
{
    // Stays empty when the name is refused or the file cannot be read or parsed; the window then
    // shows only the date and time taken from the label.
    std::optional<Resultadodata> registo;
    if (const auto caminho = ficheiro(resultados(), label); !caminho.empty()) {
        auto texto = m_platform.storage.readText(caminho);
        auto lido = texto ? Resultadodata::CreateFromJSON(*texto) : platform::Result<Resultadodata>(texto.error());
        if (lido)
            registo = *lido;
        else
            m_platform.log.warning(kLog + std::string("Ficheiro ") + label + " não lido: " + lido.message());
    }
    ui::setText(txt_historico, admin::textoHistorico(label, registo, m_textos.secao("admin", PT)));
}

std::filesystem::path Admin::ficheiro(const Lista& lista, const std::string& label)
{
    // Reading, deleting and sending all turn a label into a path here, so the check on names sits
    // in one place.
    auto caminho = paths::contentFile(lista.pasta, label);
    if (!caminho) {
        m_platform.log.warning(kLog + std::string("Nome de ficheiro recusado: ") + label);
        return {};
    }
    return *caminho;
}

void Admin::clickedBtOk()
{
    const bool painel1 = ondeesta == "panel1";
    if (!painel1 && ondeesta != "panel2")
        return;
    Lista lista = painel1 ? resultados() : sensores();
    if (estado == "enviar") {
        // The waiting window must open before the send: a file that cannot be read ends in
        // envioTerminado at once, and opening the window afterwards would wipe its error text and
        // bring the spinner back.
        abrirEspera(lista);
        ui::hide(lista.janela_confirmacao);
        if (painel1)
            enviarEstatisticas(current_file);
        else
            enviarValoresSensor(current_file);
    } else if (estado == "apagar") {
        // The listing below follows the delete, so the row disappears only if the file did; after
        // a failed delete it comes back.
        apagar(lista);
        ui::hide(lista.janela_confirmacao);
        if (painel1)
            getFilesFromFolder();
        else
            getFilesFromFolderSensores();
    }
}

void Admin::abrirEspera(Lista lista)
{
    // Undoes what a failed send leaves behind: a hidden spinner, an error text and a visible OK
    // button.
    ui::show(lista.janela_waiting);
    ui::show(lista.spinner);
    ui::show(lista.label_spinner);
    ui::setText(lista.mensagem_waiting, "");
    ui::hide(lista.btOk_waiting);
}

void Admin::apagar(Lista lista)
{
    const auto caminho = ficheiro(lista, current_file);
    // A refused name gives an empty path and is logged like a missing file. No failure here
    // reaches the screen, only the log.
    if (caminho.empty() || !m_platform.storage.exists(caminho)) {
        m_platform.log.info("Ficheiro " + current_file + " não existe.");
    } else if (auto apagado = m_platform.storage.removeAll(caminho); !apagado) {
        m_platform.log.error(kLog + std::string("Ficheiro ") + current_file + " não apagado: " + apagado.message());
    }
    current_file.clear();
}

void Admin::clickedBtCancelar()
{
    current_file.clear();
    ui::hide(ondeesta == "panel1" ? janela_confirmacao : janela_confirmacao2);
}

void Admin::clickedBtOk_waiting()
{
    // envioTerminado shows this button after a failed send. The file was not changed, so the list
    // needs no refresh.
    ui::hide(ondeesta == "panel1" ? janela_waiting : janela_waiting2);
}

} // namespace vilmora
