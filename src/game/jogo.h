#pragma once
// Jogo: the controller of the game panel on the screen object "Jogo": the game list, the pages of a
// game being played and its play state. The game list is here, the navigation between the pages
// (one controller per page) in jogo_navegacao.cpp; the play pages are filled by their own work.

#include "engine/behaviour.h"
#include "engine/task.h"
#include "content/jogo_carregado.h"
#include "content/jogodata.h"
#include "game/jogo_elementos.h"
#include "game/pagina_jogo.h"
#include "game/registos.h"
#include "game/servicos_jogo.h"
#include "game/sensor_lista.h"
#include "sensors/jogo_sensores.h"

#include <chrono>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace platform {
struct Platform;
} // namespace platform

namespace engine {
class Binder;
class Button;
class InputField;
class Node;
class ScreenLoader;
class ScrollRect;
class Text;
} // namespace engine

namespace vilmora {

class DescargasJogo;
class JogoShell;

class Sensores;

class Jogo : public engine::Behaviour, public JogoElementos, public JogoSensores {
public:
    // `platform`, `screens` (which makes the list rows) and what `servicos` refers to must outlive the panel.
    Jogo(platform::Platform& platform, engine::ScreenLoader& screens, ServicosJogo servicos)
        : m_platform(platform), m_screens(screens), m_servicos(std::move(servicos))
    {
    }

    // The screen's bindings of the panel's elements; pages other than the list are optional.
    static void bind(Jogo& jogo, engine::Binder& binder);

    void awake() override;
    // The clock: while a game is played, the elapsed time and its text.
    void update() override;

    // Opens the game list with fresh rows built from the three game lists.
    void init();
    // Makes `pag` the current page and opens it; a value that is no page is stored and opens nothing.
    void changePanel(PaginaJogo pag);
    // The panel of page `p` on the screen; null for a page that the screen does not have.
    engine::Node* painel(PaginaJogo p) const;
    // Reads the installed game `idDB` (public or private) into jogoCarregado and opens its start page,
    // or goes on with the continue of an unfinished game; a game that cannot be read shows the error.
    void setJogoAtual_loadMarcadores(int idDB, bool privado, bool fromRecuperacao);
    void apagarJogo(int idDB);
    void apagarJogoPrivado(int idDB);
    // The code button: looks up the private game with the text of the code field.
    void clickCodigo();
    // --- list actions and the information panel (jogo_info.cpp) ---
    void clickFromBtJogo(int idDB);
    void clickPlayPrivadoFromBtJogo(int idDB);
    void clickDeleteFromBtJogo(int idDB);
    void clickDeletePrivadoFromBtJogo(int idDB);
    void clickSimWindowConfirm();
    // Opens the game information panel; `tipo` is the row kind (0 download, 1 public, 2 private).
    void clickFromBtInfo(int idDB, int tipo);
    // Adds the panel's rows for `jogo` under `contentor`, in the current language.
    void showTextInfo(const Jogodata& jogo);
    // Fetches a catalogue game's description, then shows the panel with Download.
    engine::Task GetInfoJogoFromDB(int idDB);
    // Resumes the unfinished game recorded in the progress file.
    void continuarRecoverGame();
    // Goes on with the recovery once the unfinished game has been read.
    void continuarRecoverGame_Fase2();
    void changeLg(int novalg);
    // Back navigation of the panel's back button, by page.
    void clickVoltar();
    void goPagAnterior();
    // Removes every row of the information panel's rows container.
    void limparContentor();

    // --- the play pages (jogo_paginas.cpp) ---
    void atualizarHeaderParaModojogo();
    // --- questions (jogo_perguntas.cpp) ---
    void jogo_gopergunta();
    void btOpcaoClicked(int i);
    void btSubmeterClicked();
    void addHistorico(int questaoid, const std::string& respid_string);
    // --- progress and recovery (jogo_progresso.cpp) ---
    void saveProgress(bool enviado);
    void saveSensorData();
    void continuarRecoverGame_Fase3();
    // --- results and upload (jogo_resultados.cpp) ---
    void enviaEstatisticas();
    // Sends every stored result of a finished public game that the platform has not accepted yet,
    // oldest first and one at a time, each marked sent on its success before the next goes; the first
    // failure ends the round. Called at launch and after a request to the platform succeeded; a call
    // during a round asks for one more round after it.
    void enviarResultadosPendentes();
    // --- page helpers (jogo_media.cpp) ---
    std::string getPathOfJogo() const;
    void loadImage(engine::Image* img, const std::string& file);
    void calculateSizeDelta(engine::Image* img);
    // A tap on `img` (the button on its node) opens it full screen.
    void button_rawimage(engine::Image* img);
    void fullscrn_image(engine::Image* img);
    void videoaudioplayersStop();
    void videoaudioSetActiveNot(bool on);
    // Leaves the video that plays full screen, if one does; false when none plays.
    bool fecharVideoEmCurso();
    void slidepanel(engine::Node* ga, engine::Node* gb);
    void compassoDeEspera(engine::Node* obj);
    void botoes_footer();
    void btRAFooterClicked();
    void goto_mapa();
    void close_mapa();
    // Sets a page text from the game and sizes its node to hold all its lines.
    void setTextoAjustado(engine::Text* texto, std::string valor);

    static constexpr const char* FICHEIRO_RECOVERRESULTADO = "_recres.json";
    static constexpr const char* FICHEIRO_RECOVERHISTORIAL = "_rechis.json";

    int Index_marcador() const { return index_marcador; }
    int Index_pergunta() const { return index_pergunta; }
    int IdDB() const { return idDB; }
    bool IsJogoPrivado() const { return isJogoPrivado; }

    int idDB = 0;
    bool isJogoPrivado = false;
    PaginaJogo pagina = PaginaJogo::Nenhuma;
    int index_marcador = 0;
    int index_pergunta = 0;
    int indexperg_acumulativa = 0;
    bool isPlaying = false;
    bool fromErrado = false;
    std::chrono::system_clock::time_point startTime{};
    double tempodecorrido = 0; // seconds, as last refreshed by the clock
    Resultadodata resultadodata;
    std::vector<Historicodata> lista_historicos;
    std::string nomeficheiro; // the start stamp
    MaterialAGravar materialAGravar;
    bool IsJogoComSensores = false;
    // The sensor link, its page and panels, and the sensor log (on this same screen object).
    Sensores* sensores = nullptr;
    // The start page's question as one operation: with a sensor kit the sensor setup, else the introduction.
    void btsensorClicked(bool temSensor);

    // JogoSensores
    bool jogoEmCurso() const override { return isPlaying; }
    Linguas lingua() const override { return toLinguas(lg()); }
    void abrirIntroducao() override { changePanel(PaginaJogo::Introducao); }
    void abrirPaginaSensores() override;
    void voltarAoJogo() override;
    bool mapaAberto() const override;
    void fecharMapa() override { close_mapa(); }

    JogoShell* manager = nullptr;       // the screen object "Manager": navigation and windows
    DescargasJogo* descargas = nullptr; // the same object: the private code and the downloads
    // The game being played, as setJogoAtual_loadMarcadores read it; the panel is its one owner.
    JogoCarregado jogoCarregado;
    std::string itemModeloA; // template of installed-game rows
    std::string itemModeloB; // template of rows to download

    engine::Text* header_txt = nullptr;
    engine::Button* bt_voltar = nullptr;
    engine::Node* footer = nullptr;
    engine::Node* label_pronto_jogar = nullptr;
    engine::Node* label_jogoprivado = nullptr;
    engine::Node* label_descarregar = nullptr;
    engine::Node* content_listaA = nullptr;
    engine::Node* content_listaB = nullptr;
    engine::Node* content_listaC = nullptr;
    engine::ScrollRect* myScrollRect1 = nullptr;
    engine::InputField* inputField_codigo = nullptr;
    engine::Button* bt_codigo = nullptr;

    // The pages' panels in the order of PaginaJogo, the game list first; painel() looks one up.
    std::array<engine::Node*, kPaginasJogo> paginas{};
    engine::Node* footer_jogo = nullptr;
    engine::Node* panel_info = nullptr;
    engine::Node* contentor = nullptr; // rows of the information panel
    engine::ScrollRect* myScrollRect7 = nullptr;
    engine::Button* bt_ok = nullptr;
    engine::Text* label_bt_ok = nullptr;
    engine::Text* texto_sobreJogo = nullptr;
    std::string modeloAlineaInfo; // template of the information panel's rows
    engine::Node* panel_mapa = nullptr;
    engine::Node* panel_valoressensor = nullptr;
    engine::Node* panel_informacao = nullptr;
    engine::Node* mapaOnline = nullptr; // the screen object "MapaOnline"
    engine::Node* panel_fullscrnImage = nullptr;
    engine::Button* bt_fechar_mapa = nullptr; // the map panel's close button
    engine::Image* rawimg_fullscrn = nullptr;
    engine::Text* aviso_envio = nullptr; // the results page's note that the upload is put off

    // The rows made by the last init(); a row destroyed by someone else reads as empty.
    std::vector<engine::Handle<engine::Node>> lista_itemModelo;

    // The fixed labels found on the screen, with their key in the "jogo" section of the texts.
    std::vector<std::pair<engine::Text*, std::string>> rotulos;

private:
    platform::Platform& m_platform;
    engine::ScreenLoader& m_screens;
    ServicosJogo m_servicos;

    // One page's controller: its panel, what opening it shows and where the back button leads from it.
    struct ControladorPagina;
    // The controller of page `p`; null for Nenhuma and for a value that is no page.
    static const ControladorPagina* controlador(PaginaJogo p);
    static void bindPaineis(Jogo& jogo, engine::Binder& binder);
    void paginaLista();
    void paginaInicio();
    void paginaSensores();
    void paginaIntroducao();
    void paginaDirecoes();
    void paginaPergunta();
    void paginaResposta(bool certa);
    void paginaFinal();
    void paginaResultados();
    void paginaAutores();
    void comecarJogo();
    void contarResposta(bool certa);
    void carregarSlot(const MediaSlot& slot, const std::string& file, const std::string& tipo);
    std::array<const MediaSlot*, 10> slotsMedia() const;
    void esconderMedia(std::initializer_list<const MediaSlot*> slots);
    Linguas lg() const;
    bool m_aRecuperar = false; // a continue waits for its game to be read
    bool m_aEnviar = false;     // a round of enviarResultadosPendentes is running
    bool m_outraRonda = false;  // another round was asked for during it
    bool m_esperaEnvio = false; // the results page's wait window stays up until the round ends
    engine::Task UploadEstatisticas();
    void envioTerminado();
    void avisarEnvioAdiado();
    bool m_progressoRecusado = false; // the continue found the progress record unusable
    // Ends a continue whose progress record cannot be used: logged, the flag cleared, the error window.
    void recusarProgresso(const std::string& porque);
    void criarLinhaInfo(const std::string& titulo, const std::string& texto, int tipo);
    void criarLinha(const std::string& modelo, engine::Node* contentor, const std::string& titulo, int id, int tipo,
                    float tamanhoMB);
};

} // namespace vilmora
