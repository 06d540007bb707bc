// Manager: the server operations as the player sees them — the catalogue refresh, the private-game
// lookup, the download question, download and installation of a game, loading and deleting an
// installed game, and the AR book pack. The requests, paths, lists and archives are handled by
// src/server; this file drives the windows and the game panel around them.

#include "app/manager.h"

#include "admin/admin.h"
#include "app/janela_mensagem.h"
#include "app/ui.h"
#include "content/document_text.h"
#include "content/storage_paths.h"
#include "content/textos.h"
#include "engine/task.h"
#include "engine/text.h"
#include "game/jogo.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"
#include "server/arrumacao.h"
#include "server/catalogo.h"
#include "server/certificados_tls.h"
#include "server/download_jogo.h"
#include "server/instalacao.h"
#include "server/pacote_arbooks.h"
#include "server/remocao.h"
#include "server/transferencia.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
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

// The platform answered: results put off for want of a network go now.
void servidorRespondeu(Manager& m)
{
    if (m.jogo)
        m.jogo->enviarResultadosPendentes();
}

// The bound on a package that announces no size before its download and no Content-Length.
constexpr std::uint64_t kSemTamanhoAnunciado = std::uint64_t{200} << 20;
// The AR pack's size as the launch question names it, for the free-space check.
constexpr std::uint64_t kTamanhoArbooks = std::uint64_t{147} << 20;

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

// The notice on the game list when the catalogue could not be fetched; hidden when it was.
void avisoCatalogo(Manager& m, bool semLigacao)
{
    if (m.aviso_catalogo == nullptr)
        return;
    ui::setText(m.aviso_catalogo, m.context().textos.get("manager", "sem_ligacao_catalogo", m.lg));
    if (semLigacao)
        ui::show(m.aviso_catalogo->node());
    else
        ui::hide(m.aviso_catalogo->node());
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
    request->setLimits(transferencia::limitesDocumento());
    request->send();
    co_await engine::operation(request);
    if (request->failure() == platform::Failure::Unreachable) {
        // Outdoors without a network the downloaded games must stay playable: the list opens
        // without the catalogue and says why.
        p.log.info(std::string(kLog) + "Erro em GetJogos: " + request->errorText());
        m.lista_jogosParaDescarregar = JogoprontoLista{};
        avisoCatalogo(m, true);
        m.GetJogosPrivados();
        co_return;
    }
    if (!request->succeeded()) {
        falha(m, "Erro em GetJogos: " + request->errorText(), "Erro a obter jogos: " + transferencia::textoFalha(*request),
              platform::LogLevel::Info);
        co_return;
    }
    auto catalogoLido = JogoprontoLista::CreateFromJSON(request->text());
    if (!catalogoLido) {
        falha(m, "Erro a ler a lista de jogos: " + catalogoLido.message(),
              "Erro a obter jogos: " + transferencia::kRespostaInvalida);
        co_return;
    }
    m.lista_jogosParaDescarregar = catalogo::jogosParaDescarregar(*catalogoLido, *m.lista_jogosprontos, m.lg);
    avisoCatalogo(m, false);
    servidorRespondeu(m);
    m.GetJogosPrivados();
}

engine::Task getJogoPrivado(Manager& m, std::string codigo)
{
    platform::Platform& p = m.context().platform;
    auto request = pedido(m, m.url_api + catalogo::caminhoJogoPrivado(codigo));
    const auto erro = [&](const std::string& log, const std::string& janela) {
        p.log.info(std::string(kLog) + "Erro em GetJogoPrivado: " + log);
        ui::hide(m.window_panel);
        m.mostraErro("Erro a obter jogo privado: " + janela);
    };
    if (!request) {
        erro(kSemCliente, kSemCliente);
        co_return;
    }
    request->setLimits(transferencia::limitesDocumento());
    request->send();
    co_await engine::operation(request);
    if (!request->succeeded()) {
        erro(request->errorText(), transferencia::textoFalha(*request));
        co_return;
    }
    servidorRespondeu(m);
    auto resposta = catalogo::lerRespostaPrivada(request->text());
    if (!resposta) {
        p.log.error(std::string(kLog) + "Erro a ler o jogo privado: " + resposta.message());
        ui::hide(m.window_panel);
        m.mostraErro("Erro a obter jogo privado: " + transferencia::kRespostaInvalida);
        co_return;
    }
    if (!*resposta) {
        ui::setText(m.msn_text, m.context().textos.get("manager", "jogo_nao_encontrado", m.lg));
        ui::setText(m.label_bt_voltar, m.context().textos.get("manager", "voltar", m.lg));
        ui::setAction(m.bt_voltar, [&m] { ui::hide(m.window_panel); });
        ui::show(m.bt_voltar);
        ui::hide(m.spinnerWindowInfo);
        co_return;
    }
    m.DownloadJogoFromDB_3((*resposta)->id, true);
}

// One package download into the cache: a game's or the AR pack's. Only the texts of their Parts, the
// bounds and the hand-over to the install step differ.
struct Descarga {
    std::string caminhoServidor;
    std::filesystem::path cache;
    platform::TransferLimits limites;
    std::uint64_t espacoNecessario = 0;
    std::string prefixoFalha; // log and window: "Erro em DownloadJogoFromDB_3: "
    std::string logVazio;
    std::string erroVazio;
    std::string aInstalar; // the key of the "manager" text shown while the package installs
    std::function<void(Manager&)> instalar;
};

engine::Task descarregar(Manager& m, Descarga d)
{
    platform::Platform& p = m.context().platform;
    m.loadingPanel(true);
    const auto erro = [&](const std::string& log, const std::string& janela) {
        falha(m, d.prefixoFalha + log, d.prefixoFalha + janela, platform::LogLevel::Info);
    };
    if (auto espaco = transferencia::verificarEspaco(p.storage, d.espacoNecessario); !espaco) {
        erro(espaco.message(), espaco.message());
        co_return;
    }
    auto request = pedido(m, m.url_storage + d.caminhoServidor);
    if (!request) {
        erro(kSemCliente, kSemCliente);
        co_return;
    }
    if (auto cache = p.storage.createDirectories(d.cache.parent_path()); !cache) {
        erro(cache.message(), "não foi possível gravar no dispositivo");
        co_return;
    }
    // The package streams into the cache file (which appears whole or not at all, its temporary file
    // removed on failure) rather than being held in memory.
    request->setDownloadFile(d.cache);
    request->setLimits(d.limites);
    request->send();
    while (!request->done()) {
        mostrarPercentagem(m, *request);
        co_await engine::nextFrame();
    }
    if (!request->succeeded()) {
        erro(request->errorText(), transferencia::textoFalha(*request));
        co_return;
    }
    servidorRespondeu(m);
    if (tamanhoFicheiro(d.cache) == 0) {
        p.log.info(std::string(kLog) + d.logVazio);
        m.loadingPanel(false);
        m.mostraErro(d.erroVazio);
        co_return;
    }
    ui::setText(m.msn_text, m.context().textos.get("manager", d.aInstalar, m.lg));
    d.instalar(m);
}

// The install step of a cached package, a game's or the AR pack's; `registar` ends a game's install.
struct Instalacao {
    std::filesystem::path pacote;
    std::filesystem::path pasta;
    std::optional<int> idJogo; // a game: the id it was asked for
    std::string logPrefixo;    // "instalarjogo_3: "
    std::string logSemDados;
    std::string erroSemDados;
    std::string prefixoErro;   // "Erro ao instalar o jogo: "
    std::function<void(Manager&)> depois;
};

engine::Task instalar(Manager& m, Instalacao i)
{
    platform::Platform& p = m.context().platform;
    co_await engine::seconds(0.1);
    if (tamanhoFicheiro(i.pacote) == 0) {
        falha(m, i.logSemDados, i.erroSemDados);
        co_return;
    }
    if (!p.zip) {
        falha(m, i.logPrefixo + "sem extrator de zip", i.prefixoErro + "sem extrator de zip");
        co_return;
    }
    if (auto instalado = instalacao::instalarPacote(*p.zip, i.pacote, i.pasta, i.idJogo); !instalado) {
        falha(m, i.logPrefixo + instalado.message(), i.prefixoErro + transferencia::textoFalhaPacote(instalado.error()));
        co_return;
    }
    m.loadingPanel(false);
    i.depois(m);
}

// After a game's files are in place: its entry, read back from the package's own description, goes
// into its list, and the refreshed game panel comes back.
void registarJogo(Manager& m, const std::filesystem::path& pathtojogoid, bool privado)
{
    platform::Platform& p = m.context().platform;
    // A package without a readable description leaves its files in place but is not registered; the
    // player is told rather than left without any answer.
    auto entrada = instalacao::entradaInstalada(p.storage, pathtojogoid);
    if (!entrada) {
        falha(m, "instalarjogo_3: " + entrada.message(), "Erro ao ler o jogo instalado: " + entrada.message());
        return;
    }
    auto& lista = privado ? m.lista_jogosPrivados : m.lista_jogosprontos;
    const auto ficheiro = privado ? paths::listaJogosPrivadosFile(p.storage) : paths::listaJogosProntosFile(p.storage);
    auto carregada = listaCarregada(m, lista, ficheiro);
    if (!carregada) {
        falha(m, "instalarjogo_3: " + carregada.message(), "Erro a ler a lista de jogos: " + carregada.message());
        return;
    }
    instalacao::registar(**carregada, *entrada);
    if (auto gravada = catalogo::gravarLista(p.storage, ficheiro, **carregada); !gravada) {
        falha(m, "instalarjogo_3: " + gravada.message(), "Erro ao gravar a lista de jogos: " + gravada.message());
        return;
    }
    if (m.jogo)
        m.jogo->limparContentor();
    m.loadingPanel(false);
    m.changePanel("novojg");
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

std::shared_ptr<platform::HttpRequest> Manager::getApi(const std::string& caminho)
{
    return pedido(*this, url_api + caminho);
}

void Manager::resultadoEnviado()
{
    if (admin && admin->panel_1 && admin->panel_1->activeInHierarchy())
        admin->getFilesFromFolder();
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
        ui::setText(msn_text, texto("sem_codigo"));
        ajustarMensagem(msn_text);
        ui::setAction(bt_voltar, [this] { ui::hide(window_panel); });
        ui::show(bt_voltar);
        ui::hide(spinnerWindowInfo);
        return;
    }
    ui::hide(bt_voltar);
    ui::setText(msn_text, texto("espere"));
    ajustarMensagem(msn_text);
    GetJogoPrivadoFromDB(codigo);
}

void Manager::GetJogoPrivadoFromDB(const std::string& codigo) { startTask(getJogoPrivado(*this, codigo)); }

void Manager::clickFromBtDownload(int idDB, float tamanho)
{
    const std::string t = download_jogo::textoTamanho(tamanho);
    confirmar("descarregar_jogo", [this, idDB] { confirmaDownloadJOGO(idDB, true); },
              [this, idDB] { confirmaDownloadJOGO(idDB, false); }, t + "MB");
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

void Manager::DownloadJogoFromDB_3(int idDB, bool isjogoprivado)
{
    platform::Platform& p = m_context.platform;
    const download_jogo::PacoteJogo pacote = download_jogo::pacoteJogo(p.storage, idDB, kindOf(isjogoprivado));
    // A game announces its size in the catalogue; a private one is looked up without it.
    std::uint64_t anunciado = 0;
    for (const auto* lista : {&lista_jogosParaDescarregar, &lista_jogosprontos, &lista_jogosPrivados})
        if (*lista)
            for (const Jogopronto& j : (*lista)->data)
                if (j.id == idDB && anunciado == 0)
                    anunciado = transferencia::bytesDeMB(j.tamanhoMB);
    Descarga d;
    d.caminhoServidor = pacote.caminhoServidor;
    d.cache = pacote.pacoteCache;
    d.limites = anunciado > 0 ? transferencia::limitesPacote(anunciado)
                              : transferencia::limitesPacoteSemAnuncio(kSemTamanhoAnunciado);
    d.espacoNecessario = anunciado;
    d.prefixoFalha = "Erro em DownloadJogoFromDB_3: ";
    d.logVazio = "DownloadJogoFromDB_3: dados vazios/null";
    d.erroVazio = "Erro: o jogo descarregado veio vazio.";
    d.aInstalar = "a_instalar";
    d.instalar = [pacote, isjogoprivado](Manager& m) {
        m.instalarjogo_3(pacote.nomezip, pacote.pathtojogo, pacote.pathtojogoid, isjogoprivado, pacote.pacoteCache);
    };
    startTask(descarregar(*this, std::move(d)));
}

void Manager::instalarjogo_3(const std::string&, const std::filesystem::path&, const std::filesystem::path& pathtojogoid,
                             bool isjogoprivado, const std::filesystem::path& pacote)
{
    Instalacao i;
    i.pacote = pacote;
    i.pasta = pathtojogoid;
    i.idJogo = arrumacao::idDaPasta(pathtojogoid, kindOf(isjogoprivado));
    i.logPrefixo = "instalarjogo_3: ";
    i.logSemDados = "instalarjogo_3: bytes null/vazio, abortado.";
    i.erroSemDados = "Erro ao instalar o jogo (sem dados).";
    i.prefixoErro = "Erro ao instalar o jogo: ";
    i.depois = [pathtojogoid, isjogoprivado](Manager& m) { registarJogo(m, pathtojogoid, isjogoprivado); };
    startTask(instalar(*this, std::move(i)));
}

void Manager::setJogoAtual_loadMarcadores(int idDB, bool isjogoprivado, bool isRecoverGame)
{
    platform::Platform& p = m_context.platform;
    p.log.info(std::string(kLog) + "setJogoAtual_loadMarcadores");
    loadingPanel(true);
    const auto pasta = paths::gameFolder(p.storage, idDB, kindOf(isjogoprivado));
    const auto ficheiro = paths::infojogoFile(pasta);
    auto texto = p.storage.readText(ficheiro);
    auto lido = texto ? fromJson<Jogodata>(*texto) : platform::Result<Jogodata>(texto.error());
    if (!lido) {
        falha(*this, "Erro a ler infojogo.json: " + lido.message(),
              "Erro a ler o jogo instalado: " + textoDocumentoInvalido(ficheiro, texto));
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
    const auto ficheiro = paths::marcadoresFile(pasta);
    auto texto = p.storage.readText(ficheiro);
    auto lido = texto ? Marcadorlista::CreateFromJSON(*texto) : platform::Result<Marcadorlista>(texto.error());
    if (!lido) {
        falha(*this, "Erro a ler marcadoresfromjogo.json: " + lido.message(),
              "Erro a ler os marcadores do jogo: " + textoDocumentoInvalido(ficheiro, texto));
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

void Manager::GetOs33arbooks()
{
    platform::Platform& p = m_context.platform;
    Descarga d;
    d.caminhoServidor = pacote_arbooks::kCaminhoServidor;
    d.cache = paths::cachedOs33arbooksPackage(p.storage);
    d.limites = transferencia::limitesPacoteSemAnuncio(kSemTamanhoAnunciado);
    d.espacoNecessario = kTamanhoArbooks;
    d.prefixoFalha = "Erro em DownloadZipFile: ";
    d.logVazio = "GetOs33arbooks: dados vazios/null";
    d.erroVazio = "Erro: o conteúdo de RA veio vazio.";
    d.aInstalar = "a_instalar_arbooks";
    d.instalar = [pacote = d.cache](Manager& m) { m.instalarOs33arbooks(pacote); };
    startTask(descarregar(*this, std::move(d)));
}

void Manager::instalarOs33arbooks(const std::filesystem::path& pacote)
{
    Instalacao i;
    i.pacote = pacote;
    i.pasta = paths::os33arbooksFolder(m_context.platform.storage);
    i.logPrefixo = "instalarOs33arbooks: ";
    i.logSemDados = "instalarOs33arbooks: bytes null/vazio, abortado.";
    i.erroSemDados = "Erro ao instalar conteúdo de RA (sem dados).";
    i.prefixoErro = "Erro ao instalar conteúdo de RA: ";
    i.depois = [](Manager&) {};
    startTask(instalar(*this, std::move(i)));
}

} // namespace vilmora
