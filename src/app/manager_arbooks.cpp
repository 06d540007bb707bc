// Manager: the AR book pack — streamed into <cache>/os33arbooks.zip, then installed into its folder.

#include "app/manager.h"

#include "app/manager_pedidos.h"
#include "content/storage_paths.h"
#include "platform/platform.h"
#include "server/pacote_arbooks.h"
#include "server/transferencia.h"

#include <cstdint>

namespace vilmora {

using namespace pedidos;

namespace {

// The AR pack's size as the launch question names it, for the free-space check.
constexpr std::uint64_t kTamanhoArbooks = std::uint64_t{147} << 20;

} // namespace

// Fetches the AR book pack and installs it as two chained tasks. The first method fills a Descarga
// record and starts the download; the callback in that record hands the cached zip to the second
// method, which fills an Instalacao record and starts the install. The work itself is done by the
// shared descarregar and instalar, so only paths, limits and message texts are chosen here.
void Manager::GetOs33arbooks()
{
    platform::Platform& p = m_context.platform;
    Descarga d;
    d.caminhoServidor = pacote_arbooks::kCaminhoServidor;
    d.cache = paths::cachedOs33arbooksPackage(p.storage);
    d.limites = transferencia::limitesPacoteSemAnuncio(kSemTamanhoAnunciado);
    // 147 << 20 is 154,140,672 bytes; it serves the space check only, while the transfer limit
    // above is set without an announced size.
    d.espacoNecessario = kTamanhoArbooks;
    d.prefixoFalha = "Erro em DownloadZipFile: ";
    d.logVazio = "GetOs33arbooks: dados vazios/null";
    d.erroVazio = "Erro: o conteúdo de RA veio vazio.";
    d.aInstalar = "a_instalar_arbooks";
    // The path is copied into the callback because d itself is moved away on the next line.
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
    // Nothing follows this install; a game's install uses the same hook to register the game in
    // its list.
    i.depois = [](Manager&) {};
    startTask(instalar(*this, std::move(i)));
}

} // namespace vilmora
