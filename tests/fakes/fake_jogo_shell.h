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
    void changePanel(const std::string& arg) override { record("changePanel " + arg); }
    void antesDeARoAviso(const std::string& vemdeonde) override { record("antesDeARoAviso " + vemdeonde); }
    void janelaEspera(const std::string& texto) override { record("janelaEspera " + texto); }
    void fechaJanelaEspera() override { record("fechaJanelaEspera"); }
    // Posts through `http` when a test gives one; no request otherwise.
    std::shared_ptr<platform::HttpRequest> postApi(const std::string& caminho,
                                                   std::vector<platform::FormField> campos) override
    {
        record("postApi " + caminho);
        return http ? http->postForm("https://api.test/" + caminho, std::move(campos)) : nullptr;
    }

    // Gets through `http` when a test gives one; no request otherwise.
    std::shared_ptr<platform::HttpRequest> getApi(const std::string& caminho) override
    {
        record("getApi " + caminho);
        return http ? http->get("https://api.test/" + caminho) : nullptr;
    }
    void resultadoEnviado() override {}
    void mudaModoMapa(const std::string& modo) override { record("mudaModoMapa " + modo); }

    std::optional<vilmora::JogoprontoLista> lista_jogosprontos;
    std::optional<vilmora::JogoprontoLista> lista_jogosParaDescarregar;
    std::optional<vilmora::JogoprontoLista> lista_jogosPrivados;
    vilmora::Jogodata jogoatual;
    vilmora::Marcadorlista lista_marcadores;
    vilmora::Linguas lg = vilmora::PT;
    platform::Http* http = nullptr;

    std::vector<std::string> calls;
    // The actions of the last yes/no window, for a test to answer it.
    std::function<void()> acao_sim;
    std::function<void()> acao_nao;

private:
    void record(std::string call) { calls.push_back(std::move(call)); }

    vilmora::SaveSystem m_saves;
};

} // namespace fakes
