#pragma once
// Admin: the hidden administration console on the screen object "Admin". It lists the result files
// (<data>/historial) and the sensor logs (<data>/sensordata), shows a result, sends a result's
// statistics or a sensor log to the platform and deletes files. Its texts are Portuguese only.

#include "engine/behaviour.h"
#include "engine/node.h"
#include "platform/result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Binder;
class Button;
class ScreenLoader;
class Text;
} // namespace engine

namespace platform {
struct FormField;
class HttpRequest;
class Storage;
struct Platform;
} // namespace platform

namespace vilmora {

class ClienteApi;
class Textos;

class Admin : public engine::Behaviour {
public:
    // `platform`, `screens`, `api` (through which the console sends) and `textos` must outlive the console.
    Admin(platform::Platform& platform, engine::ScreenLoader& screens, ClienteApi& api, const Textos& textos)
        : m_platform(platform), m_screens(screens), m_api(api), m_textos(textos)
    {
    }

    static void bind(Admin& admin, engine::Binder& binder);

    // Wires the buttons and hides the windows, once.
    void awake() override;

    // The console's menu, with both lists closed. Called by the shell after it shows admin_panel.
    void init();
    void voltarClicked();
    void clickPanel1();
    void clickPanel2();
    void voltarAoMenuAdmin();

    void getFilesFromFolder();
    void getFilesFromFolderSensores();

    // An item's button: `tipo` is "enviar", "apagar" or "ver", `label` the item's file name.
    void clickFromBtHistorial(const std::string& tipo, const std::string& label);
    void mostraJson(const std::string& label);

    void clickedBtOk();
    void clickedBtCancelar();
    void clickedBtOk_waiting();

    void enviarEstatisticas(const std::string& label);
    void enviarValoresSensor(const std::string& label);

    engine::Node* menugeral_panel = nullptr;
    engine::Node* admin_panel = nullptr;
    engine::Node* panel_0 = nullptr;
    engine::Button* btpanel1 = nullptr;
    engine::Button* btpanel2 = nullptr;
    engine::Button* bt_voltar = nullptr;

    engine::Node* panel_1 = nullptr;
    std::string itemModelo; // template path of a results row
    engine::Node* content_lista = nullptr;
    engine::Button* bt_sair_de_estatistica = nullptr;
    engine::Node* janela_confirmacao = nullptr;
    engine::Text* mensagem = nullptr;
    engine::Button* btOk = nullptr;
    engine::Button* btCancelar = nullptr;
    engine::Node* janela_historico = nullptr;
    engine::Text* txt_titulo = nullptr;
    engine::Text* txt_historico = nullptr;
    engine::Button* btFechar = nullptr;
    engine::Node* janela_waiting = nullptr;
    engine::Node* spinner = nullptr;
    engine::Node* label_spinner = nullptr;
    engine::Text* mensagem_waiting = nullptr;
    engine::Button* btOk_waiting = nullptr;

    engine::Node* panel_2 = nullptr;
    std::string itemModelo2; // template path of a sensor logs row
    engine::Node* content_lista2 = nullptr;
    engine::Button* bt_sair_de_sensores = nullptr;
    engine::Node* janela_confirmacao2 = nullptr;
    engine::Text* mensagem2 = nullptr;
    engine::Button* btOk2 = nullptr;
    engine::Button* btCancelar2 = nullptr;
    engine::Node* janela_waiting2 = nullptr;
    engine::Node* spinner2 = nullptr;
    engine::Node* label_spinner2 = nullptr;
    engine::Text* mensagem_waiting2 = nullptr;
    engine::Button* btOk_waiting2 = nullptr;

    std::vector<engine::Handle<engine::Node>> lista_itemsModelo;
    std::vector<engine::Handle<engine::Node>> lista_itemsModelo_sensores;
    std::string estado;       // "enviar", "apagar", "ver" or empty
    std::string current_file; // the file whose action is pending
    std::filesystem::path filepath;
    std::filesystem::path filepath_sensores;
    std::string ondeesta; // "panel1", "panel2" or empty

    // One of the two lists with its folder, row template and windows.
    struct Lista {
        std::filesystem::path& pasta;
        std::string& modelo;
        engine::Node* conteudo;
        std::vector<engine::Handle<engine::Node>>& itens;
        engine::Node* janela_confirmacao;
        engine::Node* janela_waiting;
        engine::Node* spinner;
        engine::Node* label_spinner;
        engine::Text* mensagem_waiting;
        engine::Button* btOk_waiting;
        const char* erroLog; // "Erro UploadEstatisticas", "Erro UploadSensorValores"
        // Reads the file again, sets its `enviado` and writes it back with every other member as stored.
        platform::Result<void> (*marcarEnviado)(platform::Storage&, const std::filesystem::path&);
    };
    Lista resultados();
    Lista sensores();

    // The end of a send: success marks the file as sent and lists again; a failure says so.
    void envioTerminado(Lista lista, const std::string& label, bool enviado, const std::string& erro);

private:
    template <typename Registo>
    void listar(Lista lista, bool comVer);
    // The file `label` inside the list's folder; empty for a name that would leave it.
    std::filesystem::path ficheiro(const Lista& lista, const std::string& label);
    void abrirEspera(Lista lista);
    void apagar(Lista lista);
    void enviar(Lista lista, const std::string& caminho, std::vector<platform::FormField> campos,
                const std::string& label);

    platform::Platform& m_platform;
    engine::ScreenLoader& m_screens;
    ClienteApi& m_api;
    const Textos& m_textos;
    // The console's texts: it is in Portuguese only, whatever the app's language.
    std::string texto(std::string_view chave) const;
};

} // namespace vilmora
