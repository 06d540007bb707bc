#pragma once
// Manager: the app's one long-lived controller on the screen object "Manager": the launch sequence,
// navigation between panels by text key, the overlay windows, the language switch, and the server
// jobs that run in those windows (the catalogue refresh, the private-game lookup, a game's download,
// the AR book pack). The state it shares with the panels (API client, game lists, player record,
// language) is owned by the app's wiring and reaches it through AppContext. Its work is split over
// manager_launch, manager_navigation, manager_dialogs, manager_language, manager_catalogo,
// manager_privado, manager_descarga, manager_arbooks and manager_pedidos. The game panel sees it
// through JogoShell and DescargasJogo, the map panel through MapaShell.

#include "app/app_context.h"
#include "content/linguas.h"
#include "content/marcadores.h"
#include "content/player.h"
#include "content/save_system.h"
#include "engine/behaviour.h"
#include "game/descargas_jogo.h"
#include "game/jogo_shell.h"
#include "map/mapa_shell.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

namespace vilmora {

class ARBook;
class ARBook33;
class ARMarcadorAumentado;
class ARObject3D;
class ARVilmora;
class CertificadosTLS;
class Como_jogar;
class Creditos;
class Jogo;
class MapaOnline;
class Menu_principal;
class Modo_livre;
class Pontuacoes;
class Admin;

class ListasJogos;

class Manager : public engine::Behaviour, public JogoShell, public DescargasJogo, public MapaShell {
    AppContext& m_context;
    SaveSystem& m_saves;

public:
    static constexpr const char* FICHEIRO_LISTAJOGOSPRONTOS = "listajogosprontos.json";
    static constexpr const char* FICHEIRO_LISTAJOGOSPRIVADOS = "listajogosprivados.json";
    static constexpr const char* OS33ARBOOKS = "os33arbooks";

    explicit Manager(AppContext& context);
    ~Manager() override;

    // The launch sequence runs once, before the first frame's update.
    void start() override;

    // --- navigation (manager_navigation.cpp) ---
    void iniPanel();
    void hideAllPanel();
    // Shows the panel and hides the main menu; other panels stay as they are.
    void panelactive(engine::Node* panel);
    void voltarMenuPrincipal() override;
    // Navigation by an exact key; any other text does nothing.
    void changePanel(const std::string& arg) override;

    // --- overlay windows and confirmations (manager_dialogs.cpp) ---
    void loadingPanel(bool onoff) override;
    void mostraErro(const std::string& erro) override;
    // A web address that nothing on the device could open: the info window says so.
    void enderecoNaoAberto();
    void windowconfirm(const std::string& textopt, const std::string& textoen, const std::string& textobtsimpt,
                       const std::string& textobtsimen, const std::string& textobtnaopt,
                       const std::string& textobtnaoen, std::function<void()> acao_btsim,
                       std::function<void()> acao_btnao) override;
    void confirmaSairJogo() override;
    void janelaEspera(const std::string& texto) override;
    void fechaJanelaEspera() override;
    void confirma(bool sim);
    void confirmaSairApp();
    void confirmaSairApp(bool sim);
    void confirmaSairAppParaPPriv();
    void confirmaContinuarJogo(bool sim);
    void confirmaDownload33ARBooks(bool sim);
    void antesDeARoAviso(const std::string& vemdeonde) override;
    void destroyArbooksMarkerContentContainer() override;

    // --- language (manager_language.cpp) ---
    void changeLg(Linguas novalg);

    // --- server jobs (manager_catalogo, manager_privado, manager_descarga, manager_arbooks; the
    // requests, paths, lists and archives are handled by src/server) ---
    // Background task: reads the installed list, fetches the catalogue of the interface language and
    // opens the game panel with the three lists.
    void GetJogosFromDB();
    void GetJogosPrivados();
    void codigoprivado(const std::string& codigo) override;
    void GetJogoPrivadoFromDB(const std::string& codigo);
    void clickFromBtDownload(int idDB, float tamanho) override;
    void confirmaDownloadJOGO(int iddb, bool sim);
    // Background task: the package is streamed into <cache>/jogoid<id>.zip, then installed.
    void DownloadJogoFromDB_3(int idDB, bool isjogoprivado);
    // Background task: installs the cached package `pacote` into `pathtojogoid`.
    void instalarjogo_3(const std::string& nomezip, const std::filesystem::path& pathtojogo,
                        const std::filesystem::path& pathtojogoid, bool isjogoprivado,
                        const std::filesystem::path& pacote);
    // The console's result list, when open, is listed again so that a sent result cannot be sent twice.
    void resultadoEnviado();
    void mudaModoMapa(const std::string& modo) override;
    // Background task: the AR book pack is streamed into <cache>/os33arbooks.zip, then installed.
    void GetOs33arbooks();
    void instalarOs33arbooks(const std::filesystem::path& pacote);

    // --- accessors of the shared state ---
    // The addresses the launch chose, as the API client holds them.
    const std::string& Url_storage() const;
    const std::string& Url_api() const;
    // The markers of the game the game panel is playing.
    Marcadorlista& Lista_marcadores() override;
    Linguas Lg() const override { return lg; }
    int Index_marcador() const override;
    bool IsArbookfromjogo() const override { return isArbookfromjogo; }
    void setArbookfromjogo(bool fromjogo) override { isArbookfromjogo = fromjogo; }
    bool Adminmode() const { return adminmode; }
    AppContext& context() { return m_context; }
    SaveSystem& saves() { return m_saves; }
    // The pinned-certificate loader, or null when the platform has no HTTP client or X.509 service.
    CertificadosTLS* certificados();

    // Server addresses and modes (configuration supplied with the screen).
    std::string url_storage_producao;
    std::string url_api_producao;
    std::string url_storage_dev;
    std::string url_api_dev;
    bool prod_prevalece = false;
    bool adminmode = false;
    std::string web_host; // the web platform's site, without a trailing "/"

    // The game lists and the interface language, owned by the app's wiring; the shell fills the lists
    // and is the language's one writer.
    ListasJogos& listas;
    Linguas& lg;
    bool isArbookfromjogo = false;

    // Panels.
    engine::Node* menugeral_panel = nullptr;
    engine::Node* jogo_panel = nullptr;
    engine::Node* creditos_panel = nullptr;
    engine::Node* comojogar_panel = nullptr;
    engine::Node* pontuacoes_panel = nullptr;
    engine::Node* modolivre_panel = nullptr;
    engine::Node* pontointeresse_panel = nullptr;
    engine::Node* ar_cena_panel = nullptr;
    engine::Node* admin_panel = nullptr;
    engine::Node* imageFullScreen_panel = nullptr;
    engine::Node* window_videobackground = nullptr;
    engine::Node* mapaOnline = nullptr;             // the screen object "MapaOnline"
    engine::Node* markerContentContainer = nullptr; // the AR book pack's content root
    engine::Node* aviso_panel = nullptr;
    engine::Node* avisoARcena = nullptr;
    engine::Node* window_panel = nullptr;
    engine::Node* window_confirm = nullptr;

    // Texts and controls of the windows.
    engine::Text* aviso_text = nullptr;
    engine::Button* bt_avisovoltar = nullptr;
    engine::Text* goARCenaText = nullptr;
    engine::Text* mapaOnline_aviso = nullptr;
    engine::Text* msn_text = nullptr;
    engine::Button* bt_voltar = nullptr;
    engine::Text* label_bt_voltar = nullptr;
    engine::Node* spinnerWindowInfo = nullptr;
    engine::Text* aviso_catalogo = nullptr; // optional: the game list's notice of a catalogue not reached
    bool flagWindoInfo = true;
    engine::Text* msn_confirm_text = nullptr;
    engine::Button* bt_v = nullptr;
    engine::Text* label_bt_v = nullptr;
    engine::Button* bt_f = nullptr;
    engine::Text* label_bt_f = nullptr;
    engine::Button* bt_ok = nullptr;
    engine::Text* avisoARcena_text = nullptr;
    engine::Button* bt_avisoARcenaOK = nullptr;

    // Controllers.
    Como_jogar* comojogar = nullptr;
    Creditos* creditos = nullptr;
    Modo_livre* modolivre = nullptr;
    Jogo* jogo = nullptr;
    Menu_principal* menugeral = nullptr;
    Pontuacoes* pontuacoes = nullptr;
    Admin* admin = nullptr;
    MapaOnline* mapaOnlinescript = nullptr;
    ARBook* arARB = nullptr;
    ARBook33* arOs33ARBs = nullptr;
    ARMarcadorAumentado* arMA = nullptr;
    ARObject3D* arOBJ3D = nullptr;
    ARVilmora* arVilmora = nullptr;

private:
    void launchAddresses();
    void launchPlayer();
    // Rebuilds a damaged list of installed games (either kind); answers whether one was rebuilt.
    bool launchLists();
    void launchMap();
    void afterWarning();
    void openArFromJogo();
    void openArFromModoLivre();
    void setArLoadingTexts();
    void finishArOpening(engine::Node* panelToHide);
    // The 0.25 s pause before the AR content is prepared: a move of window_panel to its own
    // horizontal position whose completion runs `then`.
    void arPause(std::function<void()> then);
    void setArEngine(bool enabled);
    void clearJogoIncompleto();
    void closeConfirm();
    // The yes/no window with the shared answers, asking the "manager" text `chave` followed by
    // `acrescento` (the same in both languages).
    void confirmar(std::string_view chave, std::function<void()> acao_btsim, std::function<void()> acao_btnao,
                   const std::string& acrescento = {});
    // A text of the "manager" section in the language in force.
    std::string texto(std::string_view chave) const;
};

} // namespace vilmora
