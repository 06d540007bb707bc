// The console on the real main screen: its two lists, the viewer, sending and deleting, with the
// files in a temp data folder and a scripted HTTP client.
#include "admin/admin.h"
#include "content/json_mapping.h"
#include "engine/button.h"
#include "content/storage_paths.h"
#include "game/registos.h"
#include "game/sensor_lista.h"
#include "support/app/screen_harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using vilmora::Resultadodata;
using vilmora::SensorData;
using vilmora::SensorLista;

// The three list and window prefixes are built from this one and end in a slash, so a row or
// button name can be appended as it is.
const std::string A = "Canvas/admin_panel/";
const std::string L1 = A + "panel_1/lista/scroll/content_lista/";
const std::string L2 = A + "panel_2/lista/scroll/content_lista2/";
const std::string W1 = A + "panel_1/janela_waiting/card/";
const std::string W2 = A + "panel_2/janela_waiting2/card/";

// The numbers all differ, so a value that ends up in the wrong form field or viewer line shows at
// once. Only enviado is a parameter: the text of resultado(true) is therefore exactly what a file
// written from resultado(false) must hold after a successful send.
Resultadodata resultado(bool enviado)
{
    return {7, 17, 5, 4, 3, 95.5, 2, "1001:1:|1002:1,2:", enviado, true};
}

// Two samples, so that the separator between samples is exercised too. The coordinates (40.5,
// -8.25, 40.625, -8.5) are exact in binary and have one short decimal form to compare with.
SensorLista registoSensor()
{
    return {3, false, "particulas", "vilmora pm 01",
            {SensorData{0, 12, 20, 40.5f, -8.25f, "15/03/2026 10:31:02"}, SensorData{0, 30, 44, 40.625f, -8.5f, "15/03/2026 10:31:03"}}};
}

// Each test gets its own launched app with the launch warning already dismissed. The two folder
// paths are only computed here; a test that needs files puts them there with escrever before it
// opens the list.
struct AdminConsole : ::testing::Test {
    void SetUp() override
    {
        // Has to precede launch: without the pack, dismissing the warning opens the download
        // question on top of the menu.
        app.installArPack();
        // A fatal assertion inside launch only returns from launch. The wrapper makes SetUp stop
        // as well, and the test body is then skipped instead of tapping nodes that may not be
        // there.
        ASSERT_NO_FATAL_FAILURE(app.launch());
        app.tap("Canvas/aviso_panel/card/bt_avisovoltar");
        historial = vilmora::paths::historialFolder(app.storage);
        sensordata = vilmora::paths::sensordataFolder(app.storage);
    }
    // The assertion leaves only this helper: after a failed write the test is marked as failed but
    // still runs on.
    void escrever(const std::filesystem::path& pasta, const std::string& nome, const std::string& texto)
    {
        std::filesystem::create_directories(pasta);
        ASSERT_TRUE(app.storage.writeText(pasta / nome, texto));
    }
    std::string ler(const std::filesystem::path& ficheiro) { return app.storage.readText(ficheiro).value(); }
    // Goes to the console by its panel name, because the menu's bt_admin is hidden after a normal
    // launch. The tick lets a frame pass before the menu button (btpanel1 for results, btpanel2
    // for sensor logs) is tapped.
    void abrir(const std::string& botao)
    {
        app.manager->changePanel("admin");
        app.tick();
        app.tap(A + "panel_0/" + botao);
    }
    // Returns the row names in child order. The prefix's closing slash is cut off, since the list
    // node itself is looked up. A removed row can remain a child until its destruction is carried
    // out, so rows already marked for it are left out; otherwise a rebuilt list would seem to hold
    // old and new rows together.
    std::vector<std::string> linhas(const std::string& lista)
    {
        std::vector<std::string> nomes;
        for (const engine::Node* n : app.node(lista.substr(0, lista.size() - 1))->children())
            if (!n->destroyRequested())
                nomes.push_back(n->name());
        return nomes;
    }
    // Takes the row's path without a closing slash. A sent row keeps its send button, only not
    // interactable, so the flag is read rather than the button's visibility.
    bool podeEnviar(const std::string& linha)
    {
        return app.node(linha + "/bt_enviar")->component<engine::Button>()->interactable;
    }
    std::string url(const std::string& caminho) { return app.manager->Url_api() + caminho; }

    screentest::ScreenHarness app;
    std::filesystem::path historial;
    std::filesystem::path sensordata;
};

TEST_F(AdminConsole, MissingFolderGivesAnEmptyListAndIsCreated)
{
    // No file is written first, so escrever has not made the folder.
    abrir("btpanel1");
    EXPECT_TRUE(app.shown(A + "panel_1"));
    EXPECT_TRUE(linhas(L1).empty());
    EXPECT_TRUE(std::filesystem::is_directory(historial));
}

TEST_F(AdminConsole, ResultsListedByFileNameWithUnreadableFilesSkipped)
{
    escrever(historial, "202603151030.json", vilmora::toJson(resultado(false)));
    escrever(historial, "202603151100.json", vilmora::toJson(resultado(true)));
    // Two kinds of unreadable file: this one is cut off in the middle of the JSON, the next is
    // well-formed JSON but an array where an object is needed. Both must be logged and skipped
    // without stopping the rest of the list.
    escrever(historial, "202603151200.json", "{\"jogo_id\":");
    escrever(historial, "202603151300.json", "[1,2]");
    // The content is a perfectly good result, so only the file's name can be the reason for
    // leaving it out; its log line is worded differently from that of a broken file.
    escrever(historial, "notas.txt", vilmora::toJson(resultado(false)));
    abrir("btpanel1");

    // Comparing whole vectors fixes the order as well as the set. A row is named after the file
    // without its extension, while its label keeps the full file name.
    EXPECT_EQ(linhas(L1), (std::vector<std::string>{"202603151030", "202603151100"}));
    EXPECT_EQ(app.text(L1 + "202603151030/label"), "202603151030.json");
    EXPECT_TRUE(podeEnviar(L1 + "202603151030"));
    EXPECT_FALSE(podeEnviar(L1 + "202603151100"));
    EXPECT_TRUE(app.shown(L1 + "202603151030/bt_ver"));
    EXPECT_TRUE(app.log.containsPart("Ficheiro 202603151200.json ignorado"));
    EXPECT_TRUE(app.log.containsPart("Ficheiro 202603151300.json ignorado"));
    EXPECT_TRUE(app.log.containsPart("Ignorado: notas.txt"));

    // Back to the console's menu and into the list again: the rows are made anew, not added twice.
    app.tap(A + "panel_1/header/bt_sair_de_estatistica");
    EXPECT_FALSE(app.shown(A + "panel_1"));
    app.tap(A + "panel_0/btpanel1");
    EXPECT_EQ(linhas(L1).size(), 2u);
}

TEST_F(AdminConsole, ViewerOfAGameStartedAt1030On15March)
{
    Resultadodata r = resultado(false);
    escrever(historial, "202603151030.json", vilmora::toJson(r));
    abrir("btpanel1");
    app.tap(L1 + "202603151030/bt_ver");

    EXPECT_TRUE(app.shown(A + "panel_1/janela_historico"));
    EXPECT_EQ(app.text(A + "panel_1/janela_historico/card/txt_titulo"), "Histórico 202603151030.json");
    // Date and time come from the file name, not from the JSON: 202603151030 splits into 2026, 03,
    // 15, 10 and 30. The other lines come from the result, whose 95.5 and answer string are not
    // shown; the two flags turn into Não and Sim.
    EXPECT_EQ(app.text(A + "panel_1/janela_historico/card/txt_historico"),
              "Dia 15 Mês 03 Ano 2026<br>Hora 10:30<br>Jogo ID 7<br>Pontos 17<br>Pontos RA 5<br>Resp. corretas 4<br>"
              "Resp. erradas 3<br>Tempo (minutos) 2<br>Sincronizado Não<br>Completo Sim<br>");
    app.tap(A + "panel_1/janela_historico/card/btFechar");
    EXPECT_FALSE(app.shown(A + "panel_1/janela_historico"));
}

TEST_F(AdminConsole, SendingAResultPostsItsFormAndMarksOnlyEnviado)
{
    escrever(historial, "202603151030.json", vilmora::toJson(resultado(false)));
    app.http.repliesByUrl[url("saveEstatistica")] = fakes::FakeHttp::Reply::text("ok");
    abrir("btpanel1");
    app.tap(L1 + "202603151030/bt_enviar");
    EXPECT_EQ(app.text(A + "panel_1/janela_confirmacao/card/mensagem"), "Enviar as estatísticas 202603151030.json");
    app.tap(A + "panel_1/janela_confirmacao/card/btOk");
    // Checked before any tick, while the request is still under way: the spinner turns and there
    // is no button to close the window with.
    EXPECT_TRUE(app.shown(W1 + "spinner"));
    EXPECT_FALSE(app.shown(W1 + "btOk_waiting"));
    app.tick(3);

    ASSERT_EQ(app.http.requests.size(), 1u);
    const auto& pedido = app.http.requests[0];
    EXPECT_EQ(pedido.url, url("saveEstatistica"));
    // Flattened into pairs so that one comparison covers the names, the values and the order of
    // the form fields.
    std::vector<std::pair<std::string, std::string>> campos;
    for (const auto& f : pedido.fields)
        campos.emplace_back(f.name, f.value);
    // The 95.5 and both flags stay out of the form, and labeljson carries the file name.
    EXPECT_EQ(campos, (std::vector<std::pair<std::string, std::string>>{
                          {"jogo_id", "7"}, {"pontos", "17"}, {"pontos_ra", "5"}, {"resp_corretas", "4"},
                          {"resp_erradas", "3"}, {"tempo", "2"}, {"historico", "1001:1:|1002:1,2:"},
                          {"labeljson", "202603151030.json"}}));

    // The whole text is compared, so a send that altered or dropped another field would fail here,
    // not just one that forgot enviado.
    EXPECT_EQ(ler(historial / "202603151030.json"), vilmora::toJson(resultado(true)));
    // After a success the waiting window closes without a tap, and the row's button is disabled
    // without reopening the list.
    EXPECT_FALSE(app.shown(A + "panel_1/janela_waiting"));
    EXPECT_FALSE(podeEnviar(L1 + "202603151030"));
}

TEST_F(AdminConsole, AFailedSendLeavesTheFileUnsent)
{
    // One case where the server answers with an error status and one where no answer arrives at
    // all. The log line tells them apart, the player's message does not.
    static const struct {
        fakes::FakeHttp::Reply resposta;
        std::string log;
    } cases[] = {
        {fakes::FakeHttp::Reply::text("erro", 500), "Erro UploadEstatisticas HTTP 500"},
        {fakes::FakeHttp::Reply::failure("Couldn't connect to server"), "Erro UploadEstatisticas Couldn't connect to server"},
    };
    // All cases share one app, so each writes the file anew, replaces the reply for the same
    // address and finally leaves the list, which puts the console back where abrir expects it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        const std::string antes = vilmora::toJson(resultado(false));
        escrever(historial, "202603151030.json", antes);
        app.http.repliesByUrl[url("saveEstatistica")] = c.resposta;
        abrir("btpanel1");
        app.tap(L1 + "202603151030/bt_enviar");
        app.tap(A + "panel_1/janela_confirmacao/card/btOk");
        app.tick(3);

        EXPECT_EQ(ler(historial / "202603151030.json"), antes);
        EXPECT_TRUE(app.log.contains(c.log));
        EXPECT_EQ(app.text(W1 + "mensagem_waiting"), "Erro ao enviar.");
        EXPECT_FALSE(app.shown(W1 + "spinner"));
        EXPECT_FALSE(app.shown(W1 + "label_spinner"));
        app.tap(W1 + "btOk_waiting");
        EXPECT_FALSE(app.shown(A + "panel_1/janela_waiting"));
        EXPECT_TRUE(podeEnviar(L1 + "202603151030"));
        app.tap(A + "panel_1/header/bt_sair_de_estatistica");
    }
}

TEST_F(AdminConsole, SensorLogsListedWithoutViewerAndSentAsText)
{
    // The second file is not JSON at all and must be skipped, as in the results list.
    escrever(sensordata, "202603151030.json", vilmora::toJson(registoSensor()));
    escrever(sensordata, "202603151031.json", "nada");
    app.http.repliesByUrl[url("saveSensorValores")] = fakes::FakeHttp::Reply::text("ok");
    abrir("btpanel2");

    EXPECT_EQ(linhas(L2), std::vector<std::string>{"202603151030"});
    EXPECT_TRUE(app.log.containsPart("Ficheiro 202603151031.json ignorado"));
    // Sensor rows have the send button but show no viewer button.
    EXPECT_FALSE(app.shown(L2 + "202603151030/bt_ver"));
    app.tap(L2 + "202603151030/bt_enviar");
    EXPECT_EQ(app.text(A + "panel_2/janela_confirmacao2/card/mensagem2"), "Enviar 202603151030.json");
    app.tap(A + "panel_2/janela_confirmacao2/card/btOk2");
    app.tick(3);

    ASSERT_EQ(app.http.requests.size(), 1u);
    const auto& pedido = app.http.requests[0];
    EXPECT_EQ(pedido.url, url("saveSensorValores"));
    // Fatal, because the lines below index the fields directly.
    ASSERT_EQ(pedido.fields.size(), 4u);
    EXPECT_EQ(pedido.fields[0].name + "=" + pedido.fields[0].value, "jogo_id=3");
    EXPECT_EQ(pedido.fields[1].name + "=" + pedido.fields[1].value, "tipo=particulas");
    EXPECT_EQ(pedido.fields[2].name + "=" + pedido.fields[2].value, "nome_sensor=vilmora pm 01");
    // A sample's values are joined with & and the samples with |. Coordinates are written without
    // padding zeros: 40.5f becomes 40.5, not 40.500000.
    EXPECT_EQ(pedido.fields[3].name + "=" + pedido.fields[3].value,
              "textSensorData=0&12&20&40.5&-8.25&15/03/2026 10:31:02|0&30&44&40.625&-8.5&15/03/2026 10:31:03");

    // The expected file is the same log with only enviado turned on.
    SensorLista enviado = registoSensor();
    enviado.enviado = true;
    EXPECT_EQ(ler(sensordata / "202603151030.json"), vilmora::toJson(enviado));
    EXPECT_FALSE(app.shown(A + "panel_2/janela_waiting2"));
    EXPECT_FALSE(podeEnviar(L2 + "202603151030"));
}

TEST_F(AdminConsole, SensorLogSendFailureShowsTheError)
{
    const std::string antes = vilmora::toJson(registoSensor());
    escrever(sensordata, "202603151030.json", antes);
    app.http.repliesByUrl[url("saveSensorValores")] = fakes::FakeHttp::Reply::text("erro", 503);
    abrir("btpanel2");
    app.tap(L2 + "202603151030/bt_enviar");
    app.tap(A + "panel_2/janela_confirmacao2/card/btOk2");
    app.tick(3);
    EXPECT_EQ(ler(sensordata / "202603151030.json"), antes);
    EXPECT_TRUE(app.log.contains("Erro UploadSensorValores HTTP 503"));
    EXPECT_EQ(app.text(W2 + "mensagem_waiting2"), "Erro ao enviar.");
    // Unlike after a success, the window stays open with its button, so that the error can be
    // read.
    EXPECT_TRUE(app.shown(W2 + "btOk_waiting2"));
}

TEST_F(AdminConsole, DeleteAfterConfirmOnlyAndAGoneFileIsLogged)
{
    escrever(historial, "202603151030.json", vilmora::toJson(resultado(false)));
    escrever(historial, "202603151100.json", vilmora::toJson(resultado(false)));
    abrir("btpanel1");
    app.tap(L1 + "202603151030/bt_apagar");
    EXPECT_EQ(app.text(A + "panel_1/janela_confirmacao/card/mensagem"), "Apagar 202603151030.json");
    // Cancelling closes the question and must leave the file alone; the same row is then used
    // again for the real deletion.
    app.tap(A + "panel_1/janela_confirmacao/card/btCancelar");
    EXPECT_TRUE(std::filesystem::exists(historial / "202603151030.json"));
    EXPECT_FALSE(app.shown(A + "panel_1/janela_confirmacao"));

    app.tap(L1 + "202603151030/bt_apagar");
    app.tap(A + "panel_1/janela_confirmacao/card/btOk");
    EXPECT_FALSE(std::filesystem::exists(historial / "202603151030.json"));
    EXPECT_TRUE(std::filesystem::exists(historial / "202603151100.json"));
    // Gives the list a frame to settle before its rows are read.
    app.tick();
    EXPECT_EQ(linhas(L1), std::vector<std::string>{"202603151100"});

    // Removed behind the console's back: the list is rebuilt and the log says so.
    app.tap(L1 + "202603151100/bt_apagar");
    // The file disappears between the question and the answer, so the deletion itself has to cope
    // with a missing file.
    std::filesystem::remove(historial / "202603151100.json");
    app.tap(A + "panel_1/janela_confirmacao/card/btOk");
    app.tick();
    EXPECT_TRUE(app.log.contains("Ficheiro 202603151100.json não existe."));
    EXPECT_TRUE(linhas(L1).empty());
}

TEST_F(AdminConsole, ANameThatLeavesTheFolderIsNeverDeleted)
{
    // The file lies in the data folder, one level above historial, so the relative name used below
    // leads to a file that exists. If it survives, that is because the name was refused and not
    // because nothing was found.
    escrever(app.storage.dataDir(), "player_copia.json", "{}");
    abrir("btpanel1");
    auto* admin = app.node("Admin")->component<vilmora::Admin>();
    // The handlers are called directly, since no row in the list would carry such a name: first
    // what a row's delete button triggers, then the confirmation. The log reports the refused name
    // with the same words as a missing file.
    admin->clickFromBtHistorial("apagar", "../player_copia.json");
    admin->clickedBtOk();
    EXPECT_TRUE(std::filesystem::exists(app.storage.dataDir() / "player_copia.json"));
    EXPECT_TRUE(app.log.contains("Ficheiro ../player_copia.json não existe."));
}

} // namespace
