// Manager: the server operations as the player sees them — the catalogue refresh, the private-game
// lookup, the download question, download and installation of a game, loading and deleting an
// installed game, and the AR book pack. The requests, paths, lists and archives are handled by
// src/server; this file drives the windows and the game panel around them.

#include "app/manager.h"

#include "app/lg_text.h"
#include "app/ui.h"
#include "content/storage_paths.h"
#include "engine/task.h"
#include "engine/text.h"
#include "game/jogo.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"
#include "server/catalogo.h"
#include "server/certificados_tls.h"
#include "server/download_jogo.h"
#include "server/instalacao.h"
#include "server/pacote_arbooks.h"
#include "server/remocao.h"

#include <system_error>

namespace vilmora {

namespace {

constexpr const char* kLog = "[Manager] ";

paths::GameKind kindOf(bool privado) { return privado ? paths::GameKind::Private : paths::GameKind::Public; }

// An unsent GET through the pinning loader; without one (no certificate service) a plain GET, and
// without an HTTP client none at all.
std::shared_ptr<platform::HttpRequest> pedido(Manager& m, const std::string& url)
{
    if (CertificadosTLS* certificados = m.certificados())
        return certificados->GetComPinning(url);
    if (platform::Http* http = m.context().platform.http) {
        m.context().platform.log.warning(std::string(kLog) + "Pedido sem certificados fixados: " + url);
        return http->get(url);
    }
    return nullptr;
}

const std::string kSemCliente = "não há cliente HTTP";

// Size of a downloaded file; 0 when it is missing or cannot be read.
std::uintmax_t tamanhoFicheiro(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

// The list kept in `lista`, or the one in its file when none is loaded yet.
platform::Result<JogoprontoLista*> listaCarregada(Manager& m, std::optional<JogoprontoLista>& lista,
                                                  const std::filesystem::path& file)
{
    if (!lista) {
        auto lida = catalogo::lerListaLocal(m.context().platform.storage, file);
        if (!lida)
            return lida.error();
        lista = std::move(lida).value();
    }
    return &*lista;
}

// Logs `log` at `nivel`, closes the loading window and shows the error window with `janela`.
void falha(Manager& m, const std::string& log, const std::string& janela,
           platform::LogLevel nivel = platform::LogLevel::Error)
{
    m.context().platform.log.write(nivel, kLog + log);
    m.loadingPanel(false);
    m.mostraErro(janela);
}

// Shows the request's progress in `msn_text`; called once per frame until it is done.
void mostrarPercentagem(Manager& m, const platform::HttpRequest& request)
{
    ui::setText(m.msn_text, download_jogo::textoPercentagem(request.downloadProgress()));
}

engine::Task getJogos(Manager& m)
{
    platform::Platform& p = m.context().platform;
    p.log.info(std::string(kLog) + "GetJogosFromDB");
    m.loadingPanel(true);

    auto prontos = catalogo::lerListaLocal(p.storage, paths::listaJogosProntosFile(p.storage));
    if (!prontos) {
        falha(m, "Erro a ler a lista de jogos: " + prontos.message(), "Erro a ler a lista de jogos: " + prontos.message());
        co_return;
    }
    m.lista_jogosprontos = std::move(prontos).value();

    auto request = pedido(m, m.url_api + catalogo::caminhoCatalogo(m.lg));
    if (!request) {
        falha(m, "Erro em GetJogos: " + kSemCliente, "Erro a obter jogos: " + kSemCliente, platform::LogLevel::Info);
        co_return;
    }
    request->send();
    co_await engine::operation(request);
    if (!request->succeeded()) {
        falha(m, "Erro em GetJogos: " + request->errorText(), "Erro a obter jogos: " + request->errorText(),
              platform::LogLevel::Info);
        co_return;
    }
    auto catalogoLido = JogoprontoLista::CreateFromJSON(request->text());
    if (!catalogoLido) {
        falha(m, "Erro a ler a lista de jogos: " + catalogoLido.message(),
              "Erro a ler a lista de jogos: " + catalogoLido.message());
        co_return;
    }
    m.lista_jogosParaDescarregar = catalogo::jogosParaDescarregar(*catalogoLido, *m.lista_jogosprontos, m.lg);
    m.GetJogosPrivados();
}

engine::Task getJogoPrivado(Manager& m, std::string codigo)
{
    platform::Platform& p = m.context().platform;
    auto request = pedido(m, m.url_api + catalogo::caminhoJogoPrivado(codigo));
    const auto erro = [&](const std::string& texto) {
        p.log.info(std::string(kLog) + "Erro em GetJogoPrivado: " + texto);
        ui::hide(m.window_panel);
        m.mostraErro("Erro a obter jogo privado: " + texto);
    };
    if (!request) {
        erro(kSemCliente);
        co_return;
    }
    request->send();
    co_await engine::operation(request);
    if (!request->succeeded()) {
        erro(request->errorText());
        co_return;
    }
    auto resposta = catalogo::lerRespostaPrivada(request->text());
    if (!resposta) {
        p.log.error(std::string(kLog) + "Erro a ler o jogo privado: " + resposta.message());
        ui::hide(m.window_panel);
        m.mostraErro("Erro a ler o jogo privado: " + resposta.message());
        co_return;
    }
    if (!*resposta) {
        ui::setText(m.msn_text, LgText{"O jogo não foi encontrado. Verifique o código e tente outra vez.",
                                       "The game was not found. Check the code and try again."}
                                    .pick(m.lg));
        ui::setText(m.label_bt_voltar, LgText{"Voltar", "Back"}.pick(m.lg));
        ui::setAction(m.bt_voltar, [&m] { ui::hide(m.window_panel); });
        ui::show(m.bt_voltar);
        ui::hide(m.spinnerWindowInfo);
        co_return;
    }
    m.DownloadJogoFromDB_3((*resposta)->id, true);
}

engine::Task downloadJogo(Manager& m, int idDB, bool privado)
{
    platform::Platform& p = m.context().platform;
    m.loadingPanel(true);
    const download_jogo::PacoteJogo pacote = download_jogo::pacoteJogo(p.storage, idDB, kindOf(privado));

    const auto erro = [&](const std::string& texto) {
        falha(m, "Erro em DownloadJogoFromDB_3: " + texto, "Erro em DownloadJogoFromDB_3: " + texto,
              platform::LogLevel::Info);
    };
    auto request = pedido(m, m.url_storage + pacote.caminhoServidor);
    if (!request) {
        erro(kSemCliente);
        co_return;
    }
    if (auto cache = p.storage.createDirectories(pacote.pacoteCache.parent_path()); !cache) {
        erro(cache.message());
        co_return;
    }
    // The package streams into the cache file (which appears whole or not at all) rather than
    // being held in memory.
    request->setDownloadFile(pacote.pacoteCache);
    request->send();
    while (!request->done()) {
        mostrarPercentagem(m, *request);
        co_await engine::nextFrame();
    }
    if (!request->succeeded()) {
        erro(request->errorText());
        co_return;
    }
    if (tamanhoFicheiro(pacote.pacoteCache) == 0) {
        p.log.info(std::string(kLog) + "DownloadJogoFromDB_3: dados vazios/null");
        m.loadingPanel(false);
        m.mostraErro("Erro: o jogo descarregado veio vazio.");
        co_return;
    }
    ui::setText(m.msn_text, LgText{"a instalar", "instaling"}.pick(m.lg));
    m.instalarjogo_3(pacote.nomezip, pacote.pathtojogo, pacote.pathtojogoid, privado, pacote.pacoteCache);
}

engine::Task instalarJogo(Manager& m, std::filesystem::path pathtojogo, std::filesystem::path pathtojogoid,
                          bool privado, std::filesystem::path pacote)
{
    platform::Platform& p = m.context().platform;
    co_await engine::seconds(0.1);
    if (tamanhoFicheiro(pacote) == 0) {
        falha(m, "instalarjogo_3: bytes null/vazio, abortado.", "Erro ao instalar o jogo (sem dados).");
        co_return;
    }
    if (!p.zip) {
        falha(m, "instalarjogo_3: sem extrator de zip", "Erro ao instalar o jogo: sem extrator de zip");
        co_return;
    }
    if (auto extraido = instalacao::extrairPacote(p.storage, *p.zip, pacote, pathtojogo, pathtojogoid); !extraido) {
        falha(m, "instalarjogo_3: " + extraido.message(), "Erro ao instalar o jogo: " + extraido.message());
        co_return;
    }
    m.loadingPanel(false);

    // A package without a readable description leaves its files in place but is not registered; the
    // player is told rather than left without any answer.
    auto entrada = instalacao::entradaInstalada(p.storage, pathtojogoid);
    if (!entrada) {
        falha(m, "instalarjogo_3: " + entrada.message(), "Erro ao ler o jogo instalado: " + entrada.message());
        co_return;
    }
    auto& lista = privado ? m.lista_jogosPrivados : m.lista_jogosprontos;
    const auto ficheiro = privado ? paths::listaJogosPrivadosFile(p.storage) : paths::listaJogosProntosFile(p.storage);
    auto carregada = listaCarregada(m, lista, ficheiro);
    if (!carregada) {
        falha(m, "instalarjogo_3: " + carregada.message(), "Erro a ler a lista de jogos: " + carregada.message());
        co_return;
    }
    instalacao::registar(**carregada, *entrada);
    if (auto gravada = catalogo::gravarLista(p.storage, ficheiro, **carregada); !gravada) {
        falha(m, "instalarjogo_3: " + gravada.message(), "Erro ao gravar a lista de jogos: " + gravada.message());
        co_return;
    }
    if (m.jogo)
        m.jogo->limparContentor();
    m.loadingPanel(false);
    m.changePanel("novojg");
}

engine::Task getOs33arbooks(Manager& m)
{
    platform::Platform& p = m.context().platform;
    const auto erro = [&](const std::string& texto) {
        falha(m, "Erro em DownloadZipFile: " + texto, "Erro em DownloadZipFile: " + texto, platform::LogLevel::Info);
    };
    const auto pacote = paths::cachedOs33arbooksPackage(p.storage);
    auto request = pedido(m, m.url_storage + pacote_arbooks::kCaminhoServidor);
    if (!request) {
        erro(kSemCliente);
        co_return;
    }
    if (auto cache = p.storage.createDirectories(pacote.parent_path()); !cache) {
        erro(cache.message());
        co_return;
    }
    request->setDownloadFile(pacote);
    request->send();
    while (!request->done()) {
        mostrarPercentagem(m, *request);
        co_await engine::nextFrame();
    }
    if (!request->succeeded()) {
        erro(request->errorText());
        co_return;
    }
    if (tamanhoFicheiro(pacote) == 0) {
        p.log.info(std::string(kLog) + "GetOs33arbooks: dados vazios/null");
        m.loadingPanel(false);
        m.mostraErro("Erro: o conteúdo de RA veio vazio.");
        co_return;
    }
    ui::setText(m.msn_text, LgText{"a instalar ARBooks", "instaling ARBooks"}.pick(m.lg));
    m.instalarOs33arbooks(pacote);
}

engine::Task instalarArbooks(Manager& m, std::filesystem::path pacote)
{
    platform::Platform& p = m.context().platform;
    co_await engine::seconds(0.1);
    if (tamanhoFicheiro(pacote) == 0) {
        falha(m, "instalarOs33arbooks: bytes null/vazio, abortado.", "Erro ao instalar conteúdo de RA (sem dados).");
        co_return;
    }
    if (!p.zip) {
        falha(m, "instalarOs33arbooks: sem extrator de zip", "Erro ao instalar conteúdo de RA: sem extrator de zip");
        co_return;
    }
    if (auto instalado = pacote_arbooks::instalarPacote(p.storage, *p.zip, pacote); !instalado) {
        falha(m, "instalarOs33arbooks: " + instalado.message(), "Erro ao instalar conteúdo de RA: " + instalado.message());
        co_return;
    }
    m.loadingPanel(false);
}

} // namespace

void Manager::GetJogosFromDB() { startTask(getJogos(*this)); }

std::shared_ptr<platform::HttpRequest> Manager::postApi(const std::string& caminho, std::vector<platform::FormField> campos)
{
    if (CertificadosTLS* c = certificados())
        return c->PostComPinning(url_api + caminho, std::move(campos));
    if (platform::Http* http = m_context.platform.http) {
        m_context.platform.log.warning(std::string(kLog) + "Pedido sem certificados fixados: " + url_api + caminho);
        return http->postForm(url_api + caminho, std::move(campos));
    }
    return nullptr;
}

void Manager::GetJogosPrivados()
{
    platform::Platform& p = m_context.platform;
    auto privados = catalogo::lerListaLocal(p.storage, paths::listaJogosPrivadosFile(p.storage));
    if (!privados) {
        falha(*this, "Erro a ler a lista de jogos privados: " + privados.message(),
              "Erro a ler a lista de jogos privados: " + privados.message());
        return;
    }
    lista_jogosPrivados = std::move(privados).value();
    if (jogo)
        jogo->init();
    panelactive(jogo_panel);
    loadingPanel(false);
}

void Manager::codigoprivado(const std::string& codigo)
{
    ui::show(window_panel);
    if (codigo.empty()) {
        ui::setText(msn_text, LgText{"Tem de inserir código.", "You have to insert the code."}.pick(lg));
        ui::setAction(bt_voltar, [this] { ui::hide(window_panel); });
        ui::show(bt_voltar);
        ui::hide(spinnerWindowInfo);
        return;
    }
    ui::hide(bt_voltar);
    ui::setText(msn_text, LgText{"Espere um momento...", "Wait a moment..."}.pick(lg));
    GetJogoPrivadoFromDB(codigo);
}

void Manager::GetJogoPrivadoFromDB(const std::string& codigo) { startTask(getJogoPrivado(*this, codigo)); }

void Manager::clickFromBtDownload(int idDB, float tamanho)
{
    const std::string t = download_jogo::textoTamanho(tamanho);
    windowconfirm("Deseja descarregar o jogo?\nTamanho: " + t + "MB", "Do you want to download the game?\nSize: " + t + "MB",
                  "Sim", "Yes", "Não", "No", [this, idDB] { confirmaDownloadJOGO(idDB, true); },
                  [this, idDB] { confirmaDownloadJOGO(idDB, false); });
}

void Manager::confirmaDownloadJOGO(int iddb, bool sim)
{
    if (sim) {
        // The loading window goes up before the download starts, so that a download failing at
        // once leaves its error window (with its way back) in front.
        loadingPanel(true);
        DownloadJogoFromDB_3(iddb, false);
    }
    closeConfirm();
}

void Manager::DownloadJogoFromDB_3(int idDB, bool isjogoprivado) { startTask(downloadJogo(*this, idDB, isjogoprivado)); }

void Manager::instalarjogo_3(const std::string&, const std::filesystem::path& pathtojogo,
                             const std::filesystem::path& pathtojogoid, bool isjogoprivado,
                             const std::filesystem::path& pacote)
{
    startTask(instalarJogo(*this, pathtojogo, pathtojogoid, isjogoprivado, pacote));
}

void Manager::setJogoAtual_loadMarcadores(int idDB, bool isjogoprivado, bool isRecoverGame)
{
    platform::Platform& p = m_context.platform;
    p.log.info(std::string(kLog) + "setJogoAtual_loadMarcadores");
    loadingPanel(true);
    const auto pasta = paths::gameFolder(p.storage, idDB, kindOf(isjogoprivado));
    auto texto = p.storage.readText(paths::infojogoFile(pasta));
    auto lido = texto ? fromJson<Jogodata>(*texto) : platform::Result<Jogodata>(texto.error());
    if (!lido) {
        falha(*this, "Erro a ler infojogo.json: " + lido.message(), "Erro a ler o jogo instalado: " + lido.message());
        return;
    }
    jogoatual = std::move(lido).value();
    loadMarcadores(idDB, isjogoprivado, isRecoverGame);
}

void Manager::loadMarcadores(int idDB, bool isjogoprivado, bool isRecoverGame)
{
    platform::Platform& p = m_context.platform;
    loadingPanel(true);
    const auto pasta = paths::gameFolder(p.storage, idDB, kindOf(isjogoprivado));
    auto texto = p.storage.readText(paths::marcadoresFile(pasta));
    auto lido = texto ? Marcadorlista::CreateFromJSON(*texto) : platform::Result<Marcadorlista>(texto.error());
    if (!lido) {
        falha(*this, "Erro a ler marcadoresfromjogo.json: " + lido.message(),
              "Erro a ler os marcadores do jogo: " + lido.message());
        return;
    }
    lista_marcadores = std::move(lido).value();
    loadingPanel(false);
    if (!jogo)
        return;
    if (isRecoverGame)
        jogo->continuarRecoverGame_Fase2();
    else
        jogo->changeJogoPanel(2, idDB);
}

namespace {

void apagar(Manager& m, int idDB, bool privado)
{
    platform::Platform& p = m.context().platform;
    auto& lista = privado ? m.lista_jogosPrivados : m.lista_jogosprontos;
    const auto ficheiro = privado ? paths::listaJogosPrivadosFile(p.storage) : paths::listaJogosProntosFile(p.storage);
    auto carregada = listaCarregada(m, lista, ficheiro);
    if (!carregada) {
        falha(m, "Erro ao apagar o jogo: " + carregada.message(), "Erro ao apagar o jogo: " + carregada.message());
        return;
    }
    const auto pasta = paths::gameFolder(p.storage, idDB, kindOf(privado));
    if (auto apagado = remocao::apagarJogoInstalado(p.storage, pasta, **carregada, ficheiro, idDB); !apagado) {
        falha(m, "Erro ao apagar o jogo: " + apagado.message(), "Erro ao apagar o jogo: " + apagado.message());
        return;
    }
    m.changePanel("novojg");
}

} // namespace

void Manager::apagarJogo(int idDB) { apagar(*this, idDB, false); }
void Manager::apagarJogoPrivado(int idDB) { apagar(*this, idDB, true); }

void Manager::GetOs33arbooks() { startTask(getOs33arbooks(*this)); }

void Manager::instalarOs33arbooks(const std::filesystem::path& pacote) { startTask(instalarArbooks(*this, pacote)); }

} // namespace vilmora
