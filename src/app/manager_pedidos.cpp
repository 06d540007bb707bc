// The shell's server jobs' shared steps: the failure window, and a package's download into the cache
// and its install from there, each step in the shell's loading and information windows.

#include "app/manager_pedidos.h"

#include "app/manager.h"
#include "app/ui.h"
#include "content/textos.h"
#include "engine/text.h"
#include "game/jogo.h"
#include "platform/platform.h"
#include "platform/storage.h"
#include "server/cliente_api.h"
#include "server/download_jogo.h"
#include "server/instalacao.h"
#include "server/transferencia.h"

#include <system_error>

namespace vilmora::pedidos {

namespace {

// Size of a downloaded file; 0 when it is missing or cannot be read.
std::uintmax_t tamanhoFicheiro(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

// Shows the request's progress in `msn_text`; called once per frame until it is done.
void mostrarPercentagem(Manager& m, const platform::HttpRequest& request)
{
    ui::setText(m.msn_text, download_jogo::textoPercentagem(request.downloadProgress()));
}

} // namespace

void falha(Manager& m, const std::string& log, const std::string& janela, platform::LogLevel nivel)
{
    m.context().platform.log.write(nivel, kLog + log);
    m.loadingPanel(false);
    m.mostraErro(janela);
}

void servidorRespondeu(Manager& m)
{
    if (m.jogo)
        m.jogo->enviarResultadosPendentes();
}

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
    auto request = m.context().api.getStorage(d.caminhoServidor);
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

} // namespace vilmora::pedidos
