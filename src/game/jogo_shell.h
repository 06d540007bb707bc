#pragma once
// JogoShell: what the game panel asks of the app shell — the three game lists, loading, deleting and
// looking up games, the main menu, the shared windows, the player record and the interface
// language. Manager implements it; the game panel's tests use a fake.

#include "content/jogodata.h"
#include "content/jogopronto.h"
#include "content/linguas.h"
#include "content/marcadores.h"

#include "platform/http.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vilmora {

class SaveSystem;

class JogoShell {
public:
    virtual ~JogoShell() = default;

    // The three game lists; each stays absent until the first catalogue refresh.
    virtual std::optional<JogoprontoLista>& Lista_jogosprontos() = 0;
    virtual std::optional<JogoprontoLista>& Lista_jogosParaDescarregar() = 0;
    virtual std::optional<JogoprontoLista>& Lista_jogosPrivados() = 0;

    // The game being played and its markers, as the last setJogoAtual_loadMarcadores loaded them.
    virtual Jogodata& Jogoatual() = 0;
    virtual Marcadorlista& Lista_marcadores() = 0;

    // Loads the game's records and opens its start page (or goes on with a recovery).
    virtual void setJogoAtual_loadMarcadores(int idDB, bool isjogoprivado, bool isRecoverGame) = 0;
    virtual void apagarJogo(int idDB) = 0;
    virtual void apagarJogoPrivado(int idDB) = 0;
    // Looks up the private game with this code and installs it.
    virtual void codigoprivado(const std::string& codigo) = 0;
    // Asks about the package size, then downloads and installs the game.
    virtual void clickFromBtDownload(int idDB, float tamanho) = 0;

    // Shows the main menu in place of the game panel.
    virtual void voltarMenuPrincipal() = 0;
    // The yes/no window with its texts in both languages and the two actions.
    virtual void windowconfirm(const std::string& textopt, const std::string& textoen, const std::string& textobtsimpt,
                               const std::string& textobtsimen, const std::string& textobtnaopt,
                               const std::string& textobtnaoen, std::function<void()> acao_btsim,
                               std::function<void()> acao_btnao) = 0;
    // Asks whether to leave the game being played.
    virtual void confirmaSairJogo() = 0;
    // The error window (Portuguese text); its button leads back to the main menu.
    virtual void mostraErro(const std::string& erro) = 0;
    virtual void loadingPanel(bool onoff) = 0;

    // The player record's storage: every change loads a fresh copy, changes it and saves it.
    virtual SaveSystem& saves() = 0;
    virtual Linguas Lg() const = 0;

    // Navigation by the shell's text keys ("novojg": the catalogue refresh, then the game list).
    virtual void changePanel(const std::string& arg) = 0;
    // The AR safety warning before the AR panel; `vemdeonde` is "modojogo" from a game.
    virtual void antesDeARoAviso(const std::string& vemdeonde) = 0;
    // The information window with this text and no button (a wait), and its closing.
    virtual void janelaEspera(const std::string& texto) = 0;
    virtual void fechaJanelaEspera() = 0;
    // An unsent form POST to the platform's API (`caminho` after the API base address), pinned like
    // every request to the server; null when there is no HTTP client.
    virtual std::shared_ptr<platform::HttpRequest> postApi(const std::string& caminho,
                                                           std::vector<platform::FormField> campos) = 0;
    // An unsent GET of the platform's API (`caminho` after the API base address), pinned the same way;
    // null when there is no HTTP client.
    virtual std::shared_ptr<platform::HttpRequest> getApi(const std::string& caminho) = 0;
    // A stored result was marked sent by the background upload: what lists the results shows it again.
    virtual void resultadoEnviado() = 0;
    // Switches the map's controller to `modo` ("emjogo" for the map panel of a game).
    virtual void mudaModoMapa(const std::string& modo) = 0;
};

} // namespace vilmora
