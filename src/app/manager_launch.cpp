// Manager: construction and the launch sequence, then the step that follows the launch warning.

#include "app/manager.h"

#include "app/janela_mensagem.h"
#include "app/ui.h"
#include "content/lingua_atual.h"
#include "content/storage_paths.h"
#include "content/textos.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "game/jogo.h"
#include "map/mapa_online.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"
#include "server/cliente_api.h"
#include "server/arrumacao.h"
#include "server/certificados_tls.h"
#include "server/instalacao.h"

namespace vilmora {

Manager::Manager(AppContext& context)
    : m_context(context), m_saves(context.saves), listas(context.listas), lg(context.lingua.lg)
{
}

Manager::~Manager() = default;

void Manager::start()
{
    adminmode = false;

    // The certificates load in the background; nothing below waits for them.
    platform::Platform& p = m_context.platform;
    if (engine::Task carregar = m_context.api.carregarCertificados(); carregar.valid())
        startTask(std::move(carregar));

    // What an install cut short by a crash left behind goes before anything reads the folders; a
    // damaged list is rebuilt first, so that the sweep goes by the rebuilt one.
    instalacao::varrerRestos(p.storage);
    const bool listasRefeitas = launchLists();
    arrumacao::varrerSobras(p.storage, p.log);
    launchAddresses();
    launchPlayer();
    launchMap();
    changeLg(lg);
    // Results of games finished without a network go as soon as the app is back.
    if (jogo)
        jogo->enviarResultadosPendentes();

    hideAllPanel();
    ui::show(aviso_panel);
    ui::setAction(bt_avisovoltar, this, [this] {
        iniPanel();
        afterWarning();
    });
    if (listasRefeitas) {
        // A short note over the warning; its button only closes it.
        ui::show(window_panel);
        ui::setText(msn_text, texto("lista_refeita"));
        ajustarMensagem(msn_text);
        ui::hide(spinnerWindowInfo);
        ui::setText(label_bt_voltar, texto("voltar"));
        ui::show(bt_voltar);
        ui::setAction(bt_voltar, this, [this] { ui::hide(window_panel); });
    }
}

bool Manager::launchLists()
{
    platform::Platform& p = m_context.platform;
    bool refeita = false;
    for (const auto kind : {paths::GameKind::Public, paths::GameKind::Private}) {
        auto feita = arrumacao::reconstruirListaDanificada(p.storage, kind, p.log);
        if (!feita)
            p.log.error("[Manager] A lista de jogos danificada não foi refeita: " + feita.message());
        else
            refeita = refeita || *feita;
    }
    return refeita;
}

void Manager::launchAddresses()
{
    const bool producao = m_context.platform.device.isMobile() || prod_prevalece;
    m_context.api.setEnderecos(producao ? url_api_producao : url_api_dev,
                               producao ? url_storage_producao : url_storage_dev);
}

void Manager::launchPlayer()
{
    // Without a readable record the run starts from the defaults (saved unless the file is unreadable).
    const PlayerLoad stored = m_saves.LoadOrCreatePlayer();
    if (stored)
        lg = toLinguas(stored->lg);
}

void Manager::launchMap()
{
    mapaOnline->setActive(false);
    mapaOnline_aviso->setText("");
}

void Manager::afterWarning()
{
    Player fresh(m_saves);
    fresh.LoadPlayer();
    if (fresh.jogoincompleto) {
        confirmar("continuar_jogo", [this] { confirmaContinuarJogo(true); }, [this] { confirmaContinuarJogo(false); });
        return;
    }
    if (!m_context.platform.storage.exists(paths::os33arbooksInitialInfo(m_context.platform.storage))) {
        confirmar("descarregar_ra", [this] { confirmaDownload33ARBooks(true); },
                  [this] { confirmaDownload33ARBooks(false); });
    }
}

} // namespace vilmora
