/*
 * Takes the sensor from the connection page to logged readings. abrirPaginaSensores resets the
 * page and starts the link and location, and the link's callbacks, subscribed in onEnable, light
 * the page and deliver messages. A message outside play only proves that the sensor sends; during
 * play it is parsed, shown, stamped with place and time and appended to m_registo. ligar must
 * supply the game first, since without one no game counts as being played, and criarRegisto or
 * continuarJogo must open a log before readings are kept.
 */
#include "sensors/sensores.h"

#include "sensors/classificacao.h"
#include "sensors/mensagem_sensor.h"
#include "sensors/seletor_dispositivos.h"
#include "sensors/tipo_sensor.h"

#include "engine/binder.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/ui.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/permissions.h"
#include "platform/platform.h"
#include "platform/storage.h"

#include <cstdio>

namespace vilmora {

namespace ui = engine::ui;

namespace {

// The reading's time as text: the culture-independent general pattern, "MM/dd/yyyy HH:mm:ss".
std::string diaHora(const platform::LocalDateTime& t)
{
    // The text takes 19 characters and a terminator for a four-digit year; month 3 and day 5 begin
    // it as "03/05/".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                  t.second);
    return buffer;
}

} // namespace

Sensores::Sensores(platform::Platform& platform, const Textos& textos) : m_platform(platform), m_textos(textos) {}

void Sensores::bind(Sensores& s, engine::Binder& b)
{
    using engine::Binding;
    // Slot 0 takes knob1 and slot 4 takes knob5, so the names match the light numbers luz accepts.
    for (int i = 0; i < 5; ++i)
        b.component("knob" + std::to_string(i + 1), s.knob[i]);
    b.component("knob_texto3", s.knob_texto3);
    b.component("bt_bluetooth", s.bt_bluetooth);
    b.component("bt_blue_continuar", s.bt_blue_continuar);
    b.component("bt_fazdecontaqtemsensor", s.bt_fazdecontaqtemsensor);
    b.config("knob_on", s.knob_on);
    b.config("knob_off", s.knob_off);
    b.node("panel_valoressensor", s.panel_valoressensor);
    b.node("rect_sensor_particulas", s.rect_sensor_particulas);
    b.node("rect_sensor_ruido", s.rect_sensor_ruido);
    b.component("valor_pm25", s.valor_pm25);
    b.component("valor_pm10", s.valor_pm10);
    b.component("sensor_cor_pm_image", s.sensor_cor_pm_image);
    b.component("indice_qa_particulas", s.indice_qa_particulas);
    b.component("valor_ruido", s.valor_ruido);
    b.component("sensor_cor_ruido_image", s.sensor_cor_ruido_image);
    b.component("indice_ruido", s.indice_ruido);
    b.component("explicacao_indice_ruido", s.explicacao_indice_ruido);
    b.node("panel_informacao", s.panel_informacao);
    b.component("texto_informacao", s.texto_informacao);
    // An optional object may be absent from the screen; seletor and the notice fields are tested
    // for null before use.
    b.node("paneldebug", s.paneldebug, Binding::Optional);
    b.component("paneldebug_pm25", s.paneldebug_pm25, Binding::Optional);
    b.component("paneldebug_pm10", s.paneldebug_pm10, Binding::Optional);
    b.component("bt_fechar_valoressensor", s.bt_fechar_valoressensor);
    b.component("bt_ver_informacao", s.bt_ver_informacao);
    b.component("bt_ver_informacao2", s.bt_ver_informacao2);
    b.component("bt_fechar_informacao", s.bt_fechar_informacao);
    b.component("label_bt_ver_informacao", s.label_bt_ver_informacao, Binding::Optional);
    b.component("label_bt_ver_informacao2", s.label_bt_ver_informacao2, Binding::Optional);
    b.component("bt_paneldebug", s.bt_paneldebug, Binding::Optional);
    b.component("seletor", s.seletor, Binding::Optional);
    b.node("aviso_sensor", s.aviso_sensor, Binding::Optional);
    b.component("texto_aviso_sensor", s.texto_aviso_sensor, Binding::Optional);
}

void Sensores::onEnable()
{
    ui::setAction(bt_fechar_valoressensor, this, [this] { close_valoressensor(); });
    ui::setAction(bt_ver_informacao, this, [this] { open_informacaosensor(); });
    ui::setAction(bt_ver_informacao2, this, [this] { open_informacaosensor(); });
    ui::setAction(bt_fechar_informacao, this, [this] { close_informacaosensor(); });
    ui::setAction(bt_paneldebug, this, [this] { testUnit_sensorPM(); });
    platform::BluetoothSerial* bt = m_platform.bluetooth;
    // Subscribing only while the list is empty keeps a repeated enable from handling each message
    // twice.
    if (!bt || !m_subscricoes.empty())
        return;
    m_subscricoes.push_back(bt->onConnected([this] { acao_deviceConnected(); }));
    m_subscricoes.push_back(bt->onMessage([this](const std::string& m) { acao_GetMessage(m); }));
    m_subscricoes.push_back(bt->onDeviceSelected([this](const std::string& n) { acao_GetDeviceName(n); }));
    m_subscricoes.push_back(bt->onDisconnected([this] { acao_deviceDisconnected(); }));
    m_subscricoes.push_back(bt->onDevicesFound([this](const std::vector<platform::BluetoothDevice>& d) {
        if (seletor)
            seletor->mostrar(d, lg());
    }));
}

// The callbacks capture this controller, so they are dropped while it is disabled; the emptied
// list lets onEnable subscribe again.
void Sensores::onDisable() { m_subscricoes.clear(); }

Linguas Sensores::lg() const
{
    // Portuguese serves until ligar has supplied a game.
    return m_jogo ? m_jogo->lingua() : PT;
}

bool Sensores::jogoEmCurso() const
{
    return m_jogo && m_jogo->jogoEmCurso();
}

// `i` counts from 1 and must stay within 1 to 5: light 1 is knob[0].
void Sensores::luz(int i, bool acesa)
{
    knob[i - 1]->setPicture(acesa ? knob_on : knob_off);
}

void Sensores::abrirPaginaSensores()
{
    // A later game of the same run connects afresh: the link's flags start over with the lights.
    IsSensorConnected = false;
    IsGPSConnected = false;
    bt_bluetooth->interactable = true;
    ui::setAction(bt_bluetooth, this, [this] { connectSensorButton(); });

    using platform::Permission;
    const std::vector<Permission> pedidas{Permission::CoarseLocation, Permission::FineLocation, Permission::BluetoothScan,
                                          Permission::BluetoothAdvertise, Permission::BluetoothConnect};
    if (platform::Permissions* p = m_platform.permissions) {
        // One missing permission is enough to request the whole list.
        bool todas = true;
        for (Permission x : pedidas)
            todas = todas && p->has(x);
        if (!todas)
            p->request(pedidas, {});
    }
    if (m_platform.bluetooth)
        m_platform.bluetooth->initialise();
    // All lights go out before the adapter is checked, so light 1 shows its present state and not
    // that of an earlier visit.
    for (int i = 1; i <= 5; ++i)
        luz(i, false);
    ui::setAction(bt_blue_continuar, this, [this] { clickContinuarComSensor(); });
    // Continuing needs both a first message and the location flag; acao_GetMessage enables the
    // button if the location was ready first.
    bt_blue_continuar->interactable = false;
    ui::setAction(bt_fazdecontaqtemsensor, this, [this] { clickFazdecontaqtemsensor(); });
    if (m_platform.bluetooth && m_platform.bluetooth->isAdapterOn())
        luz(1, true);
    startTask(GPSLoc());
}

void Sensores::connectSensorButton()
{
    // Disabled so that a second tap cannot start another connection; a lost link enables it again.
    bt_bluetooth->interactable = false;
    if (!m_platform.bluetooth) {
        m_platform.log.warning("[Sensores] no Bluetooth in this build");
        return;
    }
    m_platform.bluetooth->connectToService(std::string(kUuidPortaSerie));
}

void Sensores::acao_GetDeviceName(const std::string& name)
{
    luz(3, true);
    // clickContinuarComSensor derives the sensor kind from this name, and the log stores it.
    sensorNome = nomeDoDispositivo(textoUtf8(name));
    ui::setText(knob_texto3, "ID - " + sensorNome);
}

void Sensores::acao_deviceConnected()
{
    // The continued game's sensor has answered, so a later drop shows the notice without offering
    // page 11.
    m_aReligar = false;
    luz(2, true);
}

void Sensores::acao_GetMessage(const std::string& obj)
{
    // Before play, or while a continued game waits for its sensor, a message is only a sign of
    // life: the first sets the flag and light 4, later ones are ignored, and no content is read.
    if (!jogoEmCurso() || (m_ligarDuranteJogo && !IsSensorConnected)) {
        if (IsSensorConnected)
            return;
        luz(4, true);
        IsSensorConnected = true;
        if (IsGPSConnected)
            bt_blue_continuar->interactable = true;
        return;
    }
    // Reached only in a game that is not waiting for a sensor: if none had sent before play, its
    // messages are ignored.
    if (!IsSensorConnected)
        return;

    const std::string texto = textoUtf8(obj);
    SensorData amostra;
    if (eParticulas(sensorTipo)) {
        const MensagemParticulas m = lerMensagemParticulas(texto);
        // The raw texts are shown before the reading is checked. "12.5|x|13.5" shows 12.5 and 13.5
        // but logs 12 and 14, while "12.5|x|abc" shows both texts and logs nothing, leaving the
        // colours as they were.
        ui::setText(valor_pm25, m.textoPm25);
        if (m.textoPm10)
            ui::setText(valor_pm10, *m.textoPm10);
        if (!m.valida())
            return;
        amostra.pm25 = *m.pm25;
        amostra.pm10 = *m.pm10;
        resultadoCoresPM(getResultadoSensoresPM(amostra.pm25, amostra.pm10));
    } else {
        // Noise shows the rounded number and not the received text: "54.6" appears as 55. An
        // unreadable message leaves the panel unchanged.
        const auto som = lerMensagemRuido(texto);
        if (!som)
            return;
        amostra.som = *som;
        ui::setText(valor_ruido, std::to_string(amostra.som));
        mostrarRuido(amostra.som);
    }
    // Without a location service or a fix, both coordinates keep their default of 0.
    if (m_platform.location)
        if (const auto fix = m_platform.location->lastFix()) {
            amostra.latitude = static_cast<float>(fix->lat);
            amostra.longitude = static_cast<float>(fix->lng);
        }
    amostra.diaHoraAgora = diaHora(m_platform.clock.localNow());
    // With no log open, the reading has still been shown.
    if (!m_registo)
        return;
    if (auto escrito = m_registo->acrescentar(amostra); !escrito)
        m_platform.log.error("[Sensores] O registo dos sensores não foi gravado: " + escrito.message());
}

void Sensores::clickContinuarComSensor()
{
    // The kind is settled here, before the introduction opens, because criarRegisto later copies
    // it into the log.
    sensorTipo = escolherTipoSensor(sensorNome, sensorTipo);
    if (m_jogo && m_ligarDuranteJogo && jogoEmCurso())
        m_jogo->voltarAoJogo();
    else if (m_jogo)
        m_jogo->abrirIntroducao();
}

void Sensores::clickFazdecontaqtemsensor()
{
    if (m_jogo && m_ligarDuranteJogo && jogoEmCurso()) {
        m_jogo->voltarAoJogo(); // a continued game goes on without its sensor
        return;
    }
    // Only the name and kind are set; IsSensorConnected is untouched, so this choice alone does
    // not mark the game as played with a sensor.
    sensorNome = kNomeSensorTeste;
    sensorTipo = kTipoParticulas;
    if (m_jogo)
        m_jogo->abrirIntroducao();
}

// Called when play begins, after the sensor's name and kind are settled. The file name without its
// extension is what continuarJogo later compares with the start stamp.
void Sensores::criarRegisto(const std::filesystem::path& ficheiro, int idDB)
{
    m_ligarDuranteJogo = false;
    // Remembered so that continuing this game after a restart connects to the sensor again.
    const std::string comSensor = IsSensorConnected ? ficheiro.stem().string() : "";
    if (auto gravado = m_platform.storage.setSetting(kChaveJogoComSensor, comSensor); !gravado)
        m_platform.log.error("[Sensores] " + gravado.message());
    // Replaces the log of an earlier game. If creating the file fails, the new object stays, so
    // acrescentar is still called for later readings.
    m_registo.emplace(m_platform.storage);
    if (auto criado = m_registo->criar(ficheiro, SensorLista::nova(idDB, sensorTipo, sensorNome)); !criado)
        m_platform.log.error("[Sensores] O registo dos sensores não foi gravado: " + criado.message());
}

void Sensores::saveSensorData()
{
    // Rewrites the whole file from the list in memory. criar takes the list by value, so it works
    // from a copy while it replaces the log's own.
    if (m_registo && m_registo->aberto())
        if (auto escrito = m_registo->criar(m_registo->ficheiro(), m_registo->lista()); !escrito)
            m_platform.log.error("[Sensores] O registo dos sensores não foi gravado: " + escrito.message());
}

const SensorLista& Sensores::sensordataLista() const
{
    // A static empty list gives callers a valid reference when there is no log. A reference to a
    // real log's list ends when criarRegisto or continuarJogo replaces that log.
    static const SensorLista vazia;
    return m_registo ? m_registo->lista() : vazia;
}

} // namespace vilmora
