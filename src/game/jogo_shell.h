#pragma once
// JogoShell: what the game panel asks of the app shell — navigation between the shell's panels and
// the shell's shared windows, nothing more. Manager implements it; the game panel's tests use a fake.
// What the panel needs besides (the lists, the API, the player record, the language) it is given at
// wiring as ServicosJogo.

#include <functional>
#include <string>

namespace vilmora {

class JogoShell {
public:
    virtual ~JogoShell() = default;

    // --- navigation ---
    // Shows the main menu in place of the game panel.
    virtual void voltarMenuPrincipal() = 0;
    // Navigation by the shell's text keys ("novojg": the catalogue refresh, then the game list).
    virtual void changePanel(const std::string& arg) = 0;
    // The AR safety warning before the AR panel; `vemdeonde` is "modojogo" from a game.
    virtual void antesDeARoAviso(const std::string& vemdeonde) = 0;
    // Switches the map's controller to `modo` ("emjogo" for the map panel of a game).
    virtual void mudaModoMapa(const std::string& modo) = 0;

    // --- windows ---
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
    // The information window with this text and no button (a wait), and its closing.
    virtual void janelaEspera(const std::string& texto) = 0;
    virtual void fechaJanelaEspera() = 0;
};

} // namespace vilmora
