// Manager: the catalogue refresh — the installed lists read again, the catalogue of the interface
// language fetched and the game panel opened with the three lists (without the catalogue, and a notice,
// when the server cannot be reached).

#include "app/manager.h"

#include "app/manager_pedidos.h"
#include "app/ui.h"
#include "content/storage_paths.h"
#include "content/textos.h"
#include "engine/task.h"
#include "engine/text.h"
#include "game/jogo.h"
#include "platform/platform.h"
#include "server/catalogo.h"
#include "server/cliente_api.h"
#include "server/listas_jogos.h"
#include "server/transferencia.h"

namespace vilmora {

using namespace pedidos;

namespace {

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
    m.listas.lista_jogosprontos = std::move(prontos).value();

    auto request = m.context().api.getApi(catalogo::caminhoCatalogo(m.lg));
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
        m.listas.lista_jogosParaDescarregar = JogoprontoLista{};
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
    m.listas.lista_jogosParaDescarregar = catalogo::jogosParaDescarregar(*catalogoLido, *m.listas.lista_jogosprontos, m.lg);
    avisoCatalogo(m, false);
    servidorRespondeu(m);
    m.GetJogosPrivados();
}

} // namespace

void Manager::GetJogosFromDB() { startTask(getJogos(*this)); }

void Manager::GetJogosPrivados()
{
    platform::Platform& p = m_context.platform;
    auto privados = catalogo::lerListaLocal(p.storage, paths::listaJogosPrivadosFile(p.storage));
    if (!privados) {
        falha(*this, "Erro a ler a lista de jogos privados: " + privados.message(),
              "Erro a ler a lista de jogos privados: " + privados.message());
        return;
    }
    listas.lista_jogosPrivados = std::move(privados).value();
    if (jogo)
        jogo->init();
    panelactive(jogo_panel);
    loadingPanel(false);
}

} // namespace vilmora
