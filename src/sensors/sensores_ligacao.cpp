// The sensor link after it was made: a lost link and its notice, and a game continued after a
// restart, which goes on writing its own sensor log and connects again to its sensor.

#include "sensors/sensores.h"

#include "content/textos.h"
#include "sensors/tipo_sensor.h"

#include "content/storage_paths.h"
#include "engine/button.h"
#include "engine/node.h"
#include "engine/task.h"
#include "engine/ui.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"

namespace vilmora {

namespace ui = engine::ui;

namespace {

// How long the notice stays, in seconds of app time.
constexpr double kSegundosAviso = 5.0;

// A start stamp names a file in the sensor log's folder, nothing else.
bool carimboSimples(const std::string& carimbo)
{
    return !carimbo.empty() && carimbo.front() != '.' && carimbo.find_first_of("/\\") == std::string::npos;
}

} // namespace

void Sensores::acao_deviceDisconnected()
{
    IsSensorConnected = false;
    luz(2, false);
    luz(4, false);
    bt_blue_continuar->interactable = false;
    bt_bluetooth->interactable = true;
    ui::setAction(bt_bluetooth, this, [this] { connectSensorButton(); });
    m_platform.log.warning("[Sensores] " + std::string(m_textos.get("sensores", "ligacao_perdida").pt));
    mostrarAviso("ligacao_perdida");
    if (m_aReligar) {
        m_aReligar = false; // the continued game's sensor is not there: the players connect it on page 11
        startTask(oferecerPagina11());
    }
}

void Sensores::mostrarAviso(std::string_view chave)
{
    if (!aviso_sensor || !texto_aviso_sensor)
        return;
    ui::setText(texto_aviso_sensor, m_textos.get("sensores", chave, lg()));
    ui::show(aviso_sensor);
    startTask(esconderAviso(++m_geracaoAviso));
}

engine::Task Sensores::esconderAviso(int geracao)
{
    co_await engine::seconds(kSegundosAviso);
    if (geracao == m_geracaoAviso)
        ui::hide(aviso_sensor);
}

bool Sensores::continuarJogo(const std::string& carimbo, int idDB)
{
    m_ligarDuranteJogo = false;
    m_aReligar = false;
    m_registo.reset();
    if (!carimboSimples(carimbo)) {
        m_platform.log.error("[Sensores] O registo dos sensores de \"" + carimbo + "\" não é um ficheiro da pasta.");
        return false;
    }
    abrirRegisto(paths::sensordataFile(m_platform.storage, carimbo), idDB);
    if (m_platform.storage.setting(kChaveJogoComSensor) != carimbo)
        return false;
    if (m_registo) {
        sensorTipo = m_registo->lista().tipo;
        sensorNome = m_registo->lista().nome_sensor;
    }
    m_ligarDuranteJogo = true;
    if (!IsSensorConnected)
        religar();
    return true;
}

void Sensores::abrirRegisto(const std::filesystem::path& ficheiro, int idDB)
{
    platform::Storage& storage = m_platform.storage;
    const auto falhou = [this](const std::string& porque) {
        m_platform.log.error("[Sensores] O registo dos sensores não foi gravado: " + porque);
    };
    std::optional<SensorLista> lista;
    if (storage.exists(ficheiro)) {
        const auto texto = storage.readText(ficheiro);
        if (!texto) {
            // Not replaced by a log without its readings: this game's readings are only shown.
            falhou(ficheiro.string() + " não foi lido (" + texto.message() + ")");
            return;
        }
        if (auto lida = SensorLista::CreateFromJSON(*texto)) {
            lista = std::move(lida).value();
        } else {
            auto guardado = ficheiro;
            guardado += ".bad";
            auto posto = storage.removeAll(guardado);
            if (posto)
                posto = storage.rename(ficheiro, guardado);
            if (!posto) {
                falhou(ficheiro.string() + " está danificado e não foi posto de parte (" + posto.message() + ")");
                return;
            }
            m_platform.log.warning("[Sensores] " + ficheiro.string() + " estava danificado (" + lida.message()
                                   + "); guardado como " + guardado.string());
        }
    }
    m_registo.emplace(storage);
    if (auto aberto = m_registo->criar(ficheiro, lista ? std::move(*lista) : SensorLista::nova(idDB, sensorTipo, sensorNome));
        !aberto)
        falhou(aberto.message());
}

void Sensores::religar()
{
    platform::BluetoothSerial* bt = m_platform.bluetooth;
    const auto endereco = m_platform.storage.setting(kChaveDispositivo);
    if (!bt || !endereco || endereco->empty()) {
        startTask(oferecerPagina11());
        return;
    }
    m_aReligar = true;
    bt->initialise();
    bt->reconnect(std::string(kUuidPortaSerie), {sensorNome, *endereco});
}

// After the frame in which the continued game opened its directions page.
engine::Task Sensores::oferecerPagina11()
{
    co_await engine::nextFrame();
    if (m_jogo && jogoEmCurso() && !bt_bluetooth->node()->activeInHierarchy())
        m_jogo->abrirPaginaSensores();
}

} // namespace vilmora
