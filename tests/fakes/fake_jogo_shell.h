#pragma once
// The app shell as the game panel sees it (navigation, windows, and the two requests that end in an
// install): records every request it is given as one line of text ("mostraErro ..."), doing nothing else.

#include "engine/behaviour.h"
#include "game/descargas_jogo.h"
#include "game/jogo_shell.h"

#include <functional>
#include <string>
#include <vector>

namespace fakes {

class FakeJogoShell : public engine::Behaviour, public vilmora::JogoShell, public vilmora::DescargasJogo {
public:
    void codigoprivado(const std::string& codigo) override { record("codigoprivado " + codigo); }
    void clickFromBtDownload(int idDB, float tamanho) override
    {
        record("clickFromBtDownload " + std::to_string(idDB) + " " + std::to_string(tamanho));
    }
    void voltarMenuPrincipal() override { record("voltarMenuPrincipal"); }
    void windowconfirm(const std::string& textopt, const std::string&, const std::string&, const std::string&,
                       const std::string&, const std::string&, std::function<void()> sim,
                       std::function<void()> nao) override
    {
        record("windowconfirm " + textopt);
        acao_sim = std::move(sim);
        acao_nao = std::move(nao);
    }
    void confirmaSairJogo() override { record("confirmaSairJogo"); }
    void mostraErro(const std::string& erro) override { record("mostraErro " + erro); }
    void loadingPanel(bool onoff) override { record(std::string("loadingPanel ") + (onoff ? "on" : "off")); }
    void changePanel(const std::string& arg) override { record("changePanel " + arg); }
    void antesDeARoAviso(const std::string& vemdeonde) override { record("antesDeARoAviso " + vemdeonde); }
    void janelaEspera(const std::string& texto) override { record("janelaEspera " + texto); }
    void fechaJanelaEspera() override { record("fechaJanelaEspera"); }
    void mudaModoMapa(const std::string& modo) override { record("mudaModoMapa " + modo); }

    std::vector<std::string> calls;
    // The actions of the last yes/no window, for a test to answer it.
    std::function<void()> acao_sim;
    std::function<void()> acao_nao;

private:
    void record(std::string call) { calls.push_back(std::move(call)); }
};

} // namespace fakes
