// The sensor page, the link's events, readings during play, a lost link, a continued game's sensor,
// the sensor panels and the location start, on the real main screen with a scripted Bluetooth link,
// permissions and location service.

#include "app/app_harness.h"

#include "content/storage_paths.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "fakes/fake_bluetooth.h"
#include "fakes/fake_location.h"
#include "fakes/fake_permissions.h"
#include "game/jogo.h"
#include "sensors/seletor_dispositivos.h"
#include "sensors/sensores.h"

#include <glm/glm.hpp>

#include <filesystem>

namespace {

using platform::LocationStatus;

// Drives the whole app through fake Bluetooth, permission and location services, then checks what
// the players see and what was written to the sensor log. A test fires link events; the sensor
// component turns them into lights, labels and log entries, which the helpers read back from the
// widgets and from storage. The helpers build on each other: arrancar() launches the app, ligar()
// opens page 11 and brings the link up, and jogar() goes on into play. Messages become readings
// only once play has begun, so that order matters.
const std::string J = "Canvas/jogo_panel/";

// Builds a list of one marker with one question. The totals are set by hand and have to agree with
// the data: one marker, one question.
vilmora::Marcadorlista umMarcador()
{
    vilmora::Questaodata q;
    q.id = 11;
    q.opcao_1_pt = q.opcao_2_pt = "A";
    q.isOpc1_correta = true;
    vilmora::Marcadordata m;
    m.id = 1;
    m.questoes = {q};
    vilmora::Marcadorlista l;
    l.data = {m};
    l.total = 1;
    l.total_pergs = 1;
    return l;
}

// Turns the image's 0 to 1 colour back into 0 to 255 values. Rounding removes the float error, so
// 84 stored as 84/255 compares equal to 84 again.
glm::vec3 rgb(const engine::Image* image)
{
    return glm::round(glm::vec3(image->color) * 255.0f);
}

// One run of the app with its scripted link, permissions and location, and game 7 installed.
struct Corrida {
    // A new data folder, or (a restart) a copy of `antes`'s.
    void arrancar(const apptest::AppHarness* antes = nullptr)
    {
        // The fakes are put in place before launch(), so the app already runs on them when it
        // starts.
        app.platform.bluetooth = &bt;
        app.platform.permissions = &permissions;
        app.platform.location = &location;
        // Both coordinates have exact binary fractions, so they pass through float and the log
        // without loss.
        location.last = platform::LocationFix{40.5, -8.25};
        if (antes)
            std::filesystem::copy(antes->folder / "data", app.folder / "data",
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        app.installArPack();
        // This start time gives the log its stamp: 10:30 on 15 March 2026 becomes 202603151030,
        // the default in registo().
        app.clock.setLocal({2026, 3, 15, 10, 30, 0});
        // A fatal assertion only returns from the function it is in. The wrapper makes a failed
        // launch end this function too, before the nodes below are looked up.
        ASSERT_NO_FATAL_FAILURE(app.launch());
        app.tap("Canvas/aviso_panel/card/bt_avisovoltar");
        jogo = app.node("Jogo")->component<vilmora::Jogo>();
        s = app.node("Jogo")->component<vilmora::Sensores>();
        ASSERT_NE(s, nullptr);
        const auto pasta = vilmora::paths::gameFolder(app.storage, 7, vilmora::paths::GameKind::Public);
        // After a restart the folder has already come over with the copied data;
        // create_directories accepts that.
        std::filesystem::create_directories(pasta);
        vilmora::Jogodata j;
        j.id = 7;
        ASSERT_TRUE(app.storage.writeText(vilmora::paths::infojogoFile(pasta), vilmora::toJson(j)));
        ASSERT_TRUE(app.storage.writeText(vilmora::paths::marcadoresFile(pasta), vilmora::toJson(umMarcador())));
    }

    void tapNode(engine::Component* c)
    {
        // The path is taken from the component's node, so tests can tap through the pointers they
        // hold. The 80 frames that follow are about 1.3 seconds at 60 a second, enough for buttons
        // that are held back for a second.
        app.tap(c->node()->path());
        app.tick(80);
    }
    // The game's start page, then page 11.
    void abrirPagina11()
    {
        app.manager->panelactive(app.manager->jogo_panel);
        jogo->init();
        jogo->setJogoAtual_loadMarcadores(7, false, false);
        app.tick(80);
        app.tap(J + "panel_slide2/myScrollRect2/content/bt_sensorSim");
        // Only two frames pass here, so a test that follows the location start still sees nearly
        // the whole of its first wait.
        app.tick(2);
    }
    // Picks the device named `nome`, connects, and sends the first message before play.
    void ligar(const std::string& nome)
    {
        // Fires the events in the order of a real connection: device selected, link connected,
        // first message. The name and address travel in one string, separated by a comma.
        abrirPagina11();
        tapNode(s->bt_bluetooth);
        bt.events.selected.fire(nome + ",00:11:22:33:44:55");
        bt.events.connected.fire();
        // Before play only the arrival of a message counts, so this text serves for a noise sensor
        // as well as for a particle sensor.
        bt.events.message.fire("1|1|1");
    }
    // On from page 11 to the first directions page: play begins.
    void jogar()
    {
        // Needs the continue button enabled, which takes both a first message and a running
        // location service.
        tapNode(s->bt_blue_continuar);
        app.tick(80); // the continue button is held back for a second
        app.tap(J + "intro_quiz/myScrollRect_intro/content/go_objvazio_intro/bt_continuar");
        app.tick(80);
        ASSERT_TRUE(jogo->isPlaying);
    }
    // Reads the lights in knob order. Index 1 follows the connection, 2 the picked device, 3 the
    // first message and 4 the location; index 0 is on once page 11 is open.
    std::vector<bool> luzes() const
    {
        std::vector<bool> on;
        for (engine::Image* k : s->knob)
            on.push_back(k->picture == s->knob_on);
        return on;
    }
    // Reads the log back from storage and not from memory, so a test that uses it also proves that
    // the readings were saved.
    vilmora::SensorLista registo(const std::string& carimbo = "202603151030")
    {
        auto texto = app.storage.readText(vilmora::paths::sensordataFile(app.storage, carimbo));
        EXPECT_TRUE(texto) << carimbo;
        // A missing file is turned into a failed result, so that a missing and an unreadable log
        // both record a failure and return an empty list instead of being dereferenced.
        auto lido = texto ? vilmora::SensorLista::CreateFromJSON(*texto) : platform::Result<vilmora::SensorLista>(platform::Error{""});
        EXPECT_TRUE(lido);
        return lido ? *lido : vilmora::SensorLista{};
    }

    // The fakes are declared before the app, whose platform holds their addresses. Members are
    // destroyed in reverse order, so the app goes first and the pointers stay valid until then.
    fakes::FakeBluetooth bt;
    fakes::FakePermissions permissions;
    fakes::FakeLocation location;
    apptest::AppHarness app;
    vilmora::Jogo* jogo = nullptr;
    vilmora::Sensores* s = nullptr;
};

// The fixture is itself a run, while Corrida stays usable alone, so a test can start a second run
// beside it to play a restart.
struct SensoresTest : ::testing::Test, Corrida {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(arrancar()); }
};

TEST_F(SensoresTest, Page11LightsUpAsTheSensorIsPickedConnectsAndSends)
{
    abrirPagina11();
    EXPECT_EQ(bt.initialisations, 1);
    ASSERT_EQ(permissions.requests.size(), 1u); // all five in one request; GPSLoc then has them
    EXPECT_EQ(permissions.requests[0].size(), 5u);
    EXPECT_EQ(location.starts, 1);
    EXPECT_EQ(luzes(), (std::vector<bool>{true, false, false, false, true}));
    EXPECT_FALSE(s->bt_blue_continuar->interactable);

    tapNode(s->bt_bluetooth);
    // The link is opened with the standard Bluetooth Serial Port Profile identifier.
    EXPECT_EQ(bt.connections, std::vector<std::string>{"00001101-0000-1000-8000-00805F9B34FB"});
    // The button stays off while a connection is under way, so a second tap can't begin another
    // one.
    EXPECT_FALSE(s->bt_bluetooth->interactable);

    bt.events.devicesFound.fire({{"Vilmora PM 01", "00:11:22:33:44:55"}, {"Outro", "66:77:88:99:AA:BB"}});
    app.tick();
    ASSERT_TRUE(app.shown("Canvas/janela_dispositivos"));
    EXPECT_EQ(app.text("Canvas/janela_dispositivos/card/contentor/dispositivo_1/label"), "Vilmora PM 01");
    EXPECT_EQ(app.text("Canvas/janela_dispositivos/card/contentor/dispositivo_2/label"), "Outro");
    app.tap("Canvas/janela_dispositivos/card/contentor/dispositivo_1");
    // Only the address goes to the link. The name comes back with the selected event, which is why
    // that event is fired separately below.
    EXPECT_EQ(bt.choices, std::vector<std::string>{"00:11:22:33:44:55"});
    EXPECT_FALSE(app.shown("Canvas/janela_dispositivos"));

    bt.events.selected.fire("Vilmora PM 01,00:11:22:33:44:55");
    EXPECT_EQ(s->sensorNome, "Vilmora PM 01");
    EXPECT_EQ(s->knob_texto3->text, "ID - Vilmora PM 01");
    bt.events.connected.fire();
    // Selecting and connecting light indexes 1 and 2; index 3 still waits for a message.
    EXPECT_EQ(luzes(), (std::vector<bool>{true, true, true, false, true}));
    bt.events.message.fire("12.5|7|20.4"); // the first message before play: a light, not a reading
    EXPECT_EQ(luzes(), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_TRUE(s->bt_blue_continuar->interactable);
    EXPECT_EQ(s->valor_pm25->text, "-");

    tapNode(s->bt_blue_continuar);
    EXPECT_EQ(s->sensorTipo, "particulas");
    EXPECT_TRUE(app.shown(J + "intro_quiz"));
}

TEST_F(SensoresTest, ContinueWaitsForBothTheSensorAndTheLocation)
{
    // In the second row the location runs but no message comes, so the button must stay off. It
    // follows a row that did get a message, which also proves that opening page 11 again forgets
    // the earlier one.
    static const struct {
        LocationStatus status;
        bool mensagem;
        bool continuar;
    } cases[] = {
        {LocationStatus::Running, true, true},
        {LocationStatus::Running, false, false},
        {LocationStatus::Failed, true, false},
        {LocationStatus::Initializing, true, false}, // never comes up in the 20 s
    };
    for (const auto& c : cases) {
        // The service is put back to stopped, so that each case starts it again and gets the
        // status in its row.
        location.currentStatus = LocationStatus::Stopped;
        location.startsAs = c.status;
        abrirPagina11();
        if (c.mensagem)
            bt.events.message.fire("55.2");
        // 25 seconds of frames go past the 20-second limit, so the row that stays initializing is
        // judged after the wait has given up.
        app.tick(25 * 60);
        EXPECT_EQ(s->bt_blue_continuar->interactable, c.continuar) << static_cast<int>(c.status) << c.mensagem;
        // The last light follows the location alone, so it's on in the second row even though the
        // button is not.
        EXPECT_EQ(luzes()[4], c.status == LocationStatus::Running) << static_cast<int>(c.status);
        app.tap(J + "header/bt_voltar"); // back to the list; the next case opens page 11 afresh
        app.tick(30);
    }
}

TEST_F(SensoresTest, TheLocationStartWaitsOneSecondAtATimeUpToTwenty)
{
    location.startsAs = LocationStatus::Initializing;
    abrirPagina11();
    // Five one-second waits pass while the service is still initializing.
    app.tick(5 * 60);
    location.currentStatus = LocationStatus::Running; // came up during the sixth wait
    // One second and one frame finish the wait in progress, after which the new status is noticed.
    app.tick(61);
    EXPECT_TRUE(luzes()[4]);
    EXPECT_TRUE(s->IsGPSConnected);

    // Location switched off on the device: three seconds, then the service is started anyway.
    app.tap(J + "header/bt_voltar");
    app.tick(30);
    location.enabledByUser = false;
    location.currentStatus = LocationStatus::Stopped;
    location.startsAs = LocationStatus::Running;
    // The count is cleared because the first half of the test already started the service once.
    location.starts = 0;
    abrirPagina11();
    app.tick(2 * 60);
    EXPECT_EQ(location.starts, 0);
    // With the frames before it this makes just over 180, so the three seconds are up. The check
    // above, at about two seconds, shows that the start didn't come early.
    app.tick(65);
    EXPECT_EQ(location.starts, 1);
    EXPECT_TRUE(luzes()[4]);
}

TEST_F(SensoresTest, RefusedLocationPermissionsLeaveTheLightOff)
{
    using platform::Permission;
    // Only the two location permissions are refused, so the Bluetooth part of the page is not
    // affected by this test.
    for (Permission p : {Permission::CoarseLocation, Permission::FineLocation})
        permissions.answers[p] = platform::PermissionAnswer::Denied;
    abrirPagina11();
    app.tick(60);
    ASSERT_EQ(permissions.requests.size(), 3u); // the five, then fine and coarse separately
    EXPECT_EQ(permissions.requests[1], std::vector<Permission>{Permission::FineLocation});
    EXPECT_EQ(permissions.requests[2], std::vector<Permission>{Permission::CoarseLocation});
    // A second has passed by now, and the service was still not started without a permission.
    EXPECT_EQ(location.starts, 0);
    EXPECT_FALSE(luzes()[4]);
}

TEST_F(SensoresTest, ParticleReadingsDuringPlay)
{
    ligar("Vilmora PM 01");
    jogar();
    // A message is split at the bars: field 0 is PM2.5 and field 2 is PM10. Field 1 is not used,
    // so the "x" in the second row does no harm. The sample counts are running totals, and rows
    // without a usable reading keep the PM10 text, label and colour of the row before, so the
    // order of the rows matters.
    static const struct {
        const char* mensagem;
        const char* pm25;
        const char* pm10;
        const char* rotulo;
        glm::vec3 cor;
        int amostras;
    } cases[] = {
        {"12.5|7|20.4", "12.5", "20.4", "Bom", {84, 131, 53}, 1},
        {"13.5|x|15.5", "13.5", "15.5", "Bom", {84, 131, 53}, 2},
        {"111|0|0", "111", "0", "Perigo", {146, 0, 1}, 3},
        {"30|5", "30", "0", "Perigo", {146, 0, 1}, 3},          // no field 2: the text only
        {"garbage", "garbage", "0", "Perigo", {146, 0, 1}, 3},  // nothing read, nothing lost
        {"-1|0|-1", "-1", "-1", "-", {0, 0, 0}, 4},
        {"3|0|40", "3", "40", "Razoável", {255, 192, 0}, 5},
    };
    for (const auto& c : cases) {
        bt.events.message.fire(c.mensagem);
        // The label shows the text as it was sent, 12.5, while the log holds the rounded 12.
        EXPECT_EQ(s->valor_pm25->text, c.pm25) << c.mensagem;
        EXPECT_EQ(s->valor_pm10->text, c.pm10) << c.mensagem;
        EXPECT_EQ(s->indice_qa_particulas->text, c.rotulo) << c.mensagem;
        EXPECT_EQ(rgb(s->sensor_cor_pm_image), c.cor) << c.mensagem;
        // The file is read after each message, so a reading has to be on disk as soon as its
        // message has been handled.
        EXPECT_EQ(registo().data.size(), static_cast<std::size_t>(c.amostras)) << c.mensagem;
    }
    const vilmora::SensorLista log = registo();
    EXPECT_EQ(log.tipo, "particulas");
    EXPECT_EQ(log.nome_sensor, "Vilmora PM 01");
    EXPECT_EQ(log.jogo_id, 7);
    // Halves are rounded to the even number: 12.5 becomes 12 here, while 13.5 becomes 14 and 15.5
    // becomes 16 in the next sample.
    EXPECT_EQ(log.data[0].pm25, 12);
    EXPECT_EQ(log.data[0].pm10, 20);
    EXPECT_EQ(log.data[0].som, 0);
    EXPECT_EQ(log.data[1].pm25, 14);
    EXPECT_EQ(log.data[1].pm10, 16);
    EXPECT_FLOAT_EQ(log.data[0].latitude, 40.5f);
    EXPECT_FLOAT_EQ(log.data[0].longitude, -8.25f);
    // The first eleven characters are the date and the space after it. The time is left out
    // because it depends on how many frames have run.
    EXPECT_EQ(log.data[0].diaHoraAgora.substr(0, 11), "03/15/2026 ");
}

TEST_F(SensoresTest, NoiseReadingsInEnglishAndAFloodLosesNothing)
{
    app.manager->changeLg(vilmora::EN);
    ligar("VILMORA SOM 3");
    jogar();
    EXPECT_EQ(s->sensorTipo, "ruido");
    // 29.5 rounds to 30, the first value of "Low", and 28.5 rounds to the even 28, which is still
    // "Very low". Here the label shows the rounded number, unlike the particle labels.
    static const struct {
        const char* mensagem;
        const char* valor;
        const char* rotulo;
        const char* frase;
    } cases[] = {
        {"29.5", "30", "Low", "Prolonged exposure can disturb sleep"},
        {"28.5", "28", "Very low", "No health effects"},
        {"65|1", "28", "Very low", "No health effects"}, // not one number: dropped
        {"-4", "-4", "Very low", "No health effects"},  // the category of the previous reading stays
        {"120", "120", "Danger", "Short-term exposure can lead to hearing loss"},
    };
    for (const auto& c : cases) {
        bt.events.message.fire(c.mensagem);
        EXPECT_EQ(s->valor_ruido->text, c.valor) << c.mensagem;
        EXPECT_EQ(s->indice_ruido->text, c.rotulo) << c.mensagem;
        EXPECT_EQ(s->explicacao_indice_ruido->text, c.frase) << c.mensagem;
    }
    EXPECT_EQ(rgb(s->sensor_cor_ruido_image), glm::vec3(254, 0, 0));
    for (int i = 0; i < 100; ++i) // a second's flood at 100 messages a second
        bt.events.message.fire(std::to_string(40 + i % 10) + ".4");
    app.tick();
    const vilmora::SensorLista log = registo();
    // Four of the five table messages were logged, as "65|1" was dropped, and the flood adds 100.
    ASSERT_EQ(log.data.size(), 104u);
    EXPECT_EQ(log.data[0].som, 30);
    // The dropped message leaves no gap, so -4, sent fourth, is at index 2.
    EXPECT_EQ(log.data[2].som, -4);
    EXPECT_EQ(log.data[0].pm25, 0);
    // The last message has i = 99, so it is 40 + 9 with ".4" added: 49.4, logged as 49.
    EXPECT_EQ(log.data[103].som, 49);
    EXPECT_TRUE(jogo->isPlaying);
}

TEST_F(SensoresTest, MessagesBeforePlayAndAfterTheSensorStopsAreNotReadings)
{
    abrirPagina11();
    bt.events.message.fire("1|1|1");
    bt.events.message.fire("2|2|2"); // later messages before play are ignored
    EXPECT_EQ(s->valor_pm25->text, "-");
    tapNode(s->bt_fazdecontaqtemsensor); // the test path: a particle sensor that sends nothing
    EXPECT_EQ(s->sensorNome, "Vilmora PM 01");
    app.tick(80);
    // jogar() can't be used here, since it taps the Bluetooth continue button, and the test path
    // has already moved on to the introduction.
    app.tap(J + "intro_quiz/myScrollRect_intro/content/go_objvazio_intro/bt_continuar");
    app.tick(80);
    const vilmora::SensorLista log = registo();
    EXPECT_EQ(log.tipo, "particulas");
    EXPECT_EQ(log.nome_sensor, "Vilmora PM 01");
    // The log is created when play begins, with its kind and name, even though no reading ever
    // arrives.
    EXPECT_TRUE(log.data.empty());
    EXPECT_FALSE(log.enviado);
}

TEST_F(SensoresTest, ASecondGameInTheSameMinuteConnectsAgainAndKeepsItsOwnLog)
{
    ligar("Vilmora PM 01");
    jogar();
    bt.events.message.fire("12.5|7|20.4");
    jogo->goPagAnterior();
    app.manager->panelactive(app.manager->jogo_panel);
    // Page 11 has to be reached outside play, otherwise the first message of the second link would
    // not count as the one that brings it up.
    jogo->isPlaying = false; // the first game was left
    ligar("Vilmora SOM 2");
    EXPECT_TRUE(s->IsSensorConnected); // page 11 cleared it, and the new first message set it again
    EXPECT_TRUE(s->bt_blue_continuar->interactable);
    jogar();
    bt.events.message.fire("55.2");
    // Both games begin within 10:30. The second log takes the next minute's stamp, 1031, so the
    // first file keeps its single reading.
    EXPECT_EQ(registo("202603151030").data.size(), 1u);
    const vilmora::SensorLista segundo = registo("202603151031");
    EXPECT_EQ(segundo.tipo, "ruido");
    ASSERT_EQ(segundo.data.size(), 1u);
    EXPECT_EQ(segundo.data[0].som, 55);
}

TEST_F(SensoresTest, ValuesAndInformationPanels)
{
    ligar("Vilmora SOM 2");
    jogar();
    engine::Button* sensorButton = jogo->bt_sensores_footer;
    ASSERT_TRUE(sensorButton->interactable);
    tapNode(sensorButton);
    EXPECT_TRUE(s->panel_valoressensor->activeSelf());
    EXPECT_TRUE(s->rect_sensor_ruido->activeSelf());
    EXPECT_FALSE(s->rect_sensor_particulas->activeSelf());
    tapNode(s->bt_ver_informacao2);
    EXPECT_TRUE(s->panel_informacao->activeSelf());
    EXPECT_TRUE(s->texto_informacao->text.starts_with("O sensor ambiental Vilmora SOM mede o nível de ruido ambiente."));
    EXPECT_NE(s->texto_informacao->text.find(".<br>O sensor tem uma margem"), std::string::npos);
    // The language changes while the panel is open, and the text already on screen must follow at
    // once.
    s->changeLg(1);
    EXPECT_TRUE(s->texto_informacao->text.starts_with("The Vilmora SOM environmental sensor measures the ambient noise"));
    EXPECT_EQ(s->label_bt_ver_informacao2->text, "Information");
    s->changeLg(0);
    EXPECT_EQ(s->label_bt_ver_informacao2->text, "Informação");
    s->close_valoressensor(); // the footer's AR and map buttons close both
    EXPECT_FALSE(s->panel_valoressensor->activeSelf());
    EXPECT_FALSE(s->panel_informacao->activeSelf());
    tapNode(sensorButton);
    tapNode(sensorButton); // the button toggles the panel
    EXPECT_FALSE(s->panel_valoressensor->activeSelf());

    // The map closes when the values open.
    struct ComMapa : vilmora::JogoSensores {
        bool jogoEmCurso() const override { return true; }
        vilmora::Linguas lingua() const override { return vilmora::PT; }
        void abrirIntroducao() override {}
        void abrirPaginaSensores() override {}
        void voltarAoJogo() override {}
        bool mapaAberto() const override { return aberto; }
        void fecharMapa() override { aberto = false; }
        bool aberto = true;
    } comMapa;
    s->ligar(comMapa);
    s->displaySensor();
    EXPECT_FALSE(comMapa.aberto);
    EXPECT_TRUE(s->panel_valoressensor->activeSelf());
    // The real game goes back in before the test ends, because comMapa is a local and the sensor
    // component would otherwise keep referring to it.
    s->ligar(*jogo);

    // The test entry classifies typed integers and ignores anything else.
    static const struct {
        const char* pm25;
        const char* pm10;
        const char* rotulo;
    } cases[] = {{" 5", "16 ", "Bom"}, {"110", "0", "Muito prejudicial"}, {"x", "0", "Muito prejudicial"},
                 {"0", "181", "Perigo"}, {"-3", "-1", "-"}, {"1.5", "0", "-"}};
    // The rows share the label, so an ignored entry shows the result of the row before: "x" keeps
    // "Muito prejudicial" and "1.5" keeps "-". Spaces around a number are accepted: " 5" and "16 "
    // give categories 1 and 2, and the worse one is "Bom".
    for (const auto& c : cases) {
        s->paneldebug_pm25->setText(c.pm25);
        s->paneldebug_pm10->setText(c.pm10);
        s->testUnit_sensorPM();
        EXPECT_EQ(s->indice_qa_particulas->text, c.rotulo) << c.pm25 << " " << c.pm10;
    }
}

TEST_F(SensoresTest, TheDevicePickerSaysWhetherItIsStillLookingInBothLanguages)
{
    ASSERT_NE(s->seletor, nullptr);
    static const struct {
        bool encontrados;
        vilmora::Linguas lg;
        const char* titulo;
        const char* cancelar;
    } cases[] = {{false, vilmora::PT, "À procura de sensores…", "Cancelar"},
                 {false, vilmora::EN, "Looking for sensors…", "Cancel"},
                 {true, vilmora::PT, "Escolham o sensor", "Cancelar"},
                 {true, vilmora::EN, "Choose the sensor", "Cancel"}};
    for (const auto& c : cases) {
        std::vector<platform::BluetoothDevice> dispositivos;
        if (c.encontrados)
            dispositivos.push_back({"Vilmora PM 01", "00:11"});
        // The same picker is shown four times in a row, so each call has to replace the title and
        // button text left by the last one. An empty device list is what makes it say that it is
        // still looking.
        s->seletor->mostrar(dispositivos, c.lg);
        EXPECT_EQ(s->seletor->titulo->text, c.titulo);
        EXPECT_EQ(s->seletor->label_bt_cancelar->text, c.cancelar);
    }
}

TEST_F(SensoresTest, EventsReachTheLinkOnlyWhileTheGameObjectIsActive)
{
    const std::size_t subscritos = bt.events.subscriberCount();
    EXPECT_GE(subscritos, 3u);
    app.node("Jogo")->setActive(false);
    app.tick();
    EXPECT_EQ(bt.events.subscriberCount(), 0u);
    app.node("Jogo")->setActive(true);
    app.tick();
    // The count must be exactly the earlier one. A handler subscribed twice would handle each
    // message twice and log double readings.
    EXPECT_EQ(bt.events.subscriberCount(), subscritos);
}

// A connection that fails on page 11, then a link that drops during play: each ends the sensor's
// connection, enables the connect button, turns the link's lights off and shows the notice; what
// was logged stays.
TEST_F(SensoresTest, AFailedOrLostLinkIsShownAndTheLoggedReadingsStay)
{
    abrirPagina11();
    tapNode(s->bt_bluetooth);
    // No connected event came first, so this is an attempt that failed and not a link that
    // dropped.
    bt.events.disconnected.fire();
    EXPECT_TRUE(s->bt_bluetooth->interactable);
    EXPECT_TRUE(app.shown(J + "aviso_sensor"));
    EXPECT_EQ(s->texto_aviso_sensor->text, "Ligação ao sensor perdida.");
    tapNode(s->bt_bluetooth);
    EXPECT_EQ(bt.connections.size(), 2u);

    bt.events.selected.fire("Vilmora PM 01,00:11:22:33:44:55");
    bt.events.connected.fire();
    bt.events.message.fire("1|1|1");
    jogar();
    bt.events.message.fire("12.5|7|20.4");
    const auto ficheiro = vilmora::paths::sensordataFile(app.storage, "202603151030");
    // The raw text is kept so that the file can be compared character by character after the link
    // is lost.
    const std::string logado = *app.storage.readText(ficheiro);
    // The language changes before the link drops, so the notice must use the current language and
    // not the one the game began in.
    app.manager->changeLg(vilmora::EN);
    bt.events.disconnected.fire();
    EXPECT_FALSE(s->IsSensorConnected);
    EXPECT_TRUE(s->bt_bluetooth->interactable);
    // Indexes 1 and 3 go off with the link. Index 2 stays on because the device is still the
    // picked one.
    EXPECT_EQ(luzes(), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_TRUE(app.shown(J + "aviso_sensor"));
    EXPECT_EQ(s->texto_aviso_sensor->text, "Sensor connection lost.");
    bt.events.message.fire("13.5|7|20.4"); // no reading from a link that is gone
    EXPECT_EQ(*app.storage.readText(ficheiro), logado);
    EXPECT_EQ(registo().data.size(), 1u);
    app.tick(6 * 60);
    // The notice goes away by itself within six seconds, without a tap, and the game carries on.
    EXPECT_FALSE(app.shown(J + "aviso_sensor"));
    EXPECT_TRUE(jogo->isPlaying);
}

// A game played with a sensor and left unfinished; the app starts again and the game is continued:
// the sensor picked in the first run is connected again, and its readings go on into the game's log.
TEST_F(SensoresTest, AContinuedGameReconnectsItsSensorAndAppendsToItsLog)
{
    abrirPagina11();
    tapNode(s->bt_bluetooth);
    bt.events.devicesFound.fire({{"Vilmora PM 01", "00:11:22:33:44:55"}});
    app.tick();
    app.tap("Canvas/janela_dispositivos/card/contentor/dispositivo_1");
    bt.events.selected.fire("Vilmora PM 01,00:11:22:33:44:55");
    bt.events.connected.fire();
    bt.events.message.fire("1|1|1");
    jogar();
    bt.events.message.fire("12.5|7|20.4");
    bt.events.message.fire("13.5|x|15.5");
    ASSERT_EQ(registo().data.size(), 2u);

    // The second run has its own folder, fakes and clock, and shares only the copied data with the
    // first. What it knows of the game and its sensor must therefore come from storage.
    Corrida depois;
    ASSERT_NO_FATAL_FAILURE(depois.arrancar(&app));
    ASSERT_TRUE(depois.app.shown(screentest::kConfirm));
    depois.app.tap(screentest::kBtV);
    depois.app.tick(2);
    EXPECT_EQ(depois.jogo->pagina, vilmora::PaginaJogo::Direcoes);
    // The continued game asks for the remembered device directly, so the players don't see the
    // picker again.
    ASSERT_EQ(depois.bt.reconnections.size(), 1u);
    EXPECT_EQ(depois.bt.reconnections[0].address, "00:11:22:33:44:55");
    EXPECT_EQ(depois.bt.reconnections[0].name, "Vilmora PM 01");
    EXPECT_TRUE(depois.jogo->bt_sensores_footer->interactable);
    depois.bt.events.selected.fire("Vilmora PM 01,00:11:22:33:44:55");
    depois.bt.events.connected.fire();
    depois.bt.events.message.fire("1|1|1"); // the link is up
    depois.bt.events.message.fire("30|1|40");
    const vilmora::SensorLista log = depois.registo();
    // Two readings from the first run and one from the second. The first message after a
    // reconnection only brings the link up, even in the middle of a game, so "1|1|1" is not
    // logged.
    ASSERT_EQ(log.data.size(), 3u);
    EXPECT_EQ(log.data[0].pm25, 12);
    EXPECT_EQ(log.data[1].pm25, 14);
    EXPECT_EQ(log.data[2].pm25, 30);
    EXPECT_EQ(log.data[2].pm10, 40);
    EXPECT_EQ(log.tipo, "particulas");
    EXPECT_EQ(depois.app.text(J + "panel_valoressensor/rect_sensor_particulas/valor_pm25"), "30");
}

// The continued game's sensor is not there: the notice, then page 11, from which the players connect
// it and go back to the game, whose readings then go on into its log.
TEST_F(SensoresTest, AContinuedGameWhoseSensorIsNotThereOffersPage11)
{
    // The stamp in ficheiro_historial ties the pieces together: it names the sensor log, and the
    // setting with the same stamp below marks this game as one played with a sensor.
    ASSERT_TRUE(vilmora::MaterialAGravar::saveit(app.storage, {.idDB = 7, .ficheiro_historial = "202603150900"}));
    app.storePlayer({.jogoincompleto = true});
    auto lista = vilmora::SensorLista::nova(7, "ruido", "Vilmora SOM 2");
    lista.data.push_back({.som = 50, .diaHoraAgora = "03/15/2026 09:01:00"});
    std::filesystem::create_directories(vilmora::paths::sensordataFolder(app.storage));
    ASSERT_TRUE(app.storage.writeText(vilmora::paths::sensordataFile(app.storage, "202603150900"), vilmora::toJson(lista)));
    ASSERT_TRUE(app.storage.setSetting(vilmora::Sensores::kChaveJogoComSensor, "202603150900"));
    ASSERT_TRUE(app.storage.setSetting(vilmora::Sensores::kChaveDispositivo, "66:77:88:99:AA:BB"));

    app.manager->confirmaContinuarJogo(true);
    app.tick(2);
    ASSERT_EQ(bt.reconnections.size(), 1u);
    // The link ends before it ever connected, which is how a sensor that is switched off or out of
    // reach looks to the app.
    bt.events.disconnected.fire();
    EXPECT_EQ(s->texto_aviso_sensor->text, "Ligação ao sensor perdida.");
    app.tick(2);
    ASSERT_TRUE(app.shown(J + "panel_sensores"));
    tapNode(s->bt_bluetooth);
    // The fake keeps automatic reconnections and connections begun with the button in separate
    // lists, so this is the first entry here.
    EXPECT_EQ(bt.connections.size(), 1u);
    bt.events.selected.fire("Vilmora SOM 2,66:77:88:99:AA:BB");
    bt.events.connected.fire();
    bt.events.message.fire("55.2"); // the link is up
    EXPECT_TRUE(s->bt_blue_continuar->interactable);
    tapNode(s->bt_blue_continuar);
    // Continuing from page 11 leads straight back to the directions page, because the game is
    // already under way and its introduction is not shown again.
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Direcoes);
    EXPECT_TRUE(jogo->isPlaying);
    EXPECT_FALSE(app.shown(J + "panel_sensores"));
    EXPECT_TRUE(app.shown(J + "panel3"));
    bt.events.message.fire("60.4");
    const vilmora::SensorLista log = registo("202603150900");
    // The stored 50 comes first and 60.4 is added as 60; the 55.2 that brought the link up is not
    // among them.
    ASSERT_EQ(log.data.size(), 2u);
    EXPECT_EQ(log.data[0].som, 50);
    EXPECT_EQ(log.data[1].som, 60);
}

// A continued game played without a sensor connects nothing; a damaged log of it is kept aside and
// a new one goes on in its place.
TEST_F(SensoresTest, AContinuedGameWithoutASensorKeepsADamagedLogAside)
{
    ASSERT_TRUE(vilmora::MaterialAGravar::saveit(app.storage, {.idDB = 7, .ficheiro_historial = "202603150900"}));
    app.storePlayer({.jogoincompleto = true});
    const auto ficheiro = vilmora::paths::sensordataFile(app.storage, "202603150900");
    std::filesystem::create_directories(ficheiro.parent_path());
    // The JSON stops in the middle of a reading, as a file cut short while being written would, so
    // it can't be parsed.
    const std::string danificado = R"({"jogo_id":7,"enviado":false,"tipo":"ruido","data":[{"som":5)";
    ASSERT_TRUE(app.storage.writeText(ficheiro, danificado));
    ASSERT_TRUE(app.storage.setSetting(vilmora::Sensores::kChaveJogoComSensor, "202603141200")); // another game

    app.manager->confirmaContinuarJogo(true);
    app.tick(2);
    // The stored setting has another game's stamp, so no sensor is looked for and page 11 isn't
    // offered.
    EXPECT_TRUE(bt.reconnections.empty());
    EXPECT_FALSE(app.shown(J + "panel_sensores"));
    // The suffix is added to the whole file name, and the damaged text must be kept there
    // unchanged.
    EXPECT_EQ(*app.storage.readText(std::filesystem::path(ficheiro.string() + ".bad")), danificado);
    // registo() also expects the file to parse, so this proves that a valid, empty log now stands
    // under the original name.
    EXPECT_TRUE(registo("202603150900").data.empty());
}

} // namespace
