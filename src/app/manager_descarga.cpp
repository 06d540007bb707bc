// Manager: a game's download — the size question, the package streamed into the cache, its install
// into the game's folder and its entry in the list of installed games, then the refreshed game panel.

#include "app/manager.h"

#include "app/manager_pedidos.h"
#include "content/storage_paths.h"
#include "game/jogo.h"
#include "platform/platform.h"
#include "server/arrumacao.h"
#include "server/catalogo.h"
#include "server/download_jogo.h"
#include "server/instalacao.h"
#include "server/listas_jogos.h"
#include "server/transferencia.h"

#include <cstdint>

namespace vilmora {

using namespace pedidos;

namespace {

paths::GameKind kindOf(bool privado) { return privado ? paths::GameKind::Private : paths::GameKind::Public; }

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
    const auto ficheiro = privado ? paths::listaJogosPrivadosFile(p.storage) : paths::listaJogosProntosFile(p.storage);
    auto carregada = m.listas.instaladosCarregados(p.storage, kindOf(privado));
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
    const std::uint64_t anunciado = listas.tamanhoAnunciado(idDB);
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

} // namespace vilmora
