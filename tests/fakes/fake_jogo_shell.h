#pragma once
// The app shell as the game panel sees it: holds the lists, the game and the language a test sets,
// and records every request it is given as one line of text ("apagarJogo 7"), doing nothing else.

#include "content/save_system.h"
#include "engine/behaviour.h"
#include "game/jogo_shell.h"

#include <string>
#include <vector>

namespace fakes {

class FakeJogoShell : public engine::Behaviour, public vilmora::JogoShell {
public:
    // Both must outlive the fake; the player record is read and written there.
    FakeJogoShell(platform::Storage& storage, platform::Log& log) : m_saves(storage, log) {}

    std::optional<vilmora::JogoprontoLista>& Lista_jogosprontos() override { return lista_jogosprontos; }
    std::optional<vilmora::JogoprontoLista>& Lista_jogosParaDescarregar() override { return lista_jogosParaDescarregar; }
    std::optional<vilmora::JogoprontoLista>& Lista_jogosPrivados() override { return lista_jogosPrivados; }
    vilmora::Jogodata& Jogoatual() override { return jogoatual; }
    vilmora::Marcadorlista& Lista_marcadores() override { return lista_marcadores; }

    void setJogoAtual_loadMarcadores(int idDB, bool privado, bool recuperacao) override
    {
        record("setJogoAtual_loadMarcadores " + std::to_string(idDB) + (privado ? " privado" : "") +
               (recuperacao ? " recuperacao" : ""));
    }
    void apagarJogo(int idDB) override { record("apagarJogo " + std::to_string(idDB)); }
    void apagarJogoPrivado(int idDB) override { record("apagarJogoPrivado " + std::to_string(idDB)); }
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
    vilmora::SaveSystem& saves() override { return m_saves; }
    vilmora::Linguas Lg() const override { return lg; }

    std::optional<vilmora::JogoprontoLista> lista_jogosprontos;
    std::optional<vilmora::JogoprontoLista> lista_jogosParaDescarregar;
    std::optional<vilmora::JogoprontoLista> lista_jogosPrivados;
    vilmora::Jogodata jogoatual;
    vilmora::Marcadorlista lista_marcadores;
    vilmora::Linguas lg = vilmora::PT;

    std::vector<std::string> calls;
    // The actions of the last yes/no window, for a test to answer it.
    std::function<void()> acao_sim;
    std::function<void()> acao_nao;

private:
    void record(std::string call) { calls.push_back(std::move(call)); }

    vilmora::SaveSystem m_saves;
};

} // namespace fakes
