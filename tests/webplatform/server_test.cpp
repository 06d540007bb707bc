/*
 * Runs one PlatformServer for the whole suite and talks to it over TLS as a client would. The
 * suite starts it on a temporary data folder with the test content and a fixed clock; the tests
 * send requests through get() or client() and compare the answers with the server's own content,
 * its stored forms and its log. Forms and log lines pile up from test to test, so tests compare
 * counts before and after, look at the newest forms or search the log, and do not expect to start
 * from an empty store.
 */
#include "platform_server.h"
#include "png_image.h"
#include "forms.h"
#include "publisher.h"
#include "records.h"
#include "temp_dir.h"
#include "tls_client.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <mutex>
#include <set>

namespace vilmora::webplatform {
namespace {

using testing::TempDir;

// Names of the entries of a zip held in memory; empty when the bytes are no zip.
std::set<std::string> zipEntries(const std::string& bytes, std::map<std::string, std::string>* files = nullptr)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller: libzip reads them in place and does not free them,
    // so they must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    // ZIP_CHECKCONS adds consistency checks on opening, so an archive whose headers disagree
    // counts as no zip.
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    std::set<std::string> names;
    if (!archive) {
        // A failed open leaves the source with the caller, who must free it. After a successful
        // open the archive owns it and zip_close() frees it, so freeing it there as well would be
        // a double free.
        if (source)
            zip_source_free(source);
        return names;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const std::string name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        names.insert(name);
        // A name ending in a slash is a folder and has no content to read. The contents are
        // unpacked only for callers that pass a map.
        if (files && !name.ends_with("/")) {
            zip_stat_t stat;
            zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
            // The size in the entry's stat is the unpacked one, so the buffer holds the whole file
            // for a single read.
            std::string content(stat.size, '\0');
            zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
            zip_fread(file, content.data(), stat.size);
            zip_fclose(file);
            (*files)[name] = content;
        }
    }
    zip_close(archive);
    return names;
}

class ServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempDir();
        ServerConfig config;
        config.dataDir = s_dir->path() / "data";
        config.contentDir = VILMORA_WEBPLATFORM_CONTENT;
        // Received forms are stamped from this clock, which lets the tests compare the time as a
        // whole string.
        config.now = [] { return std::chrono::system_clock::from_time_t(1714557600); }; // 2024-05-01 10:00 UTC
        // The server calls this while it handles requests, which need not be on the test's thread,
        // hence the lock.
        config.requestLog = [](const std::string& line) {
            std::lock_guard lock(s_logMutex);
            s_log.push_back(line);
        };
        auto server = PlatformServer::start(std::move(config));
        ASSERT_TRUE(server) << server.message();
        // From here the suite owns the bare pointer, and TearDownTestSuite() has to delete it.
        s_server = std::move(*server).release();
    }
    static void TearDownTestSuite()
    {
        // The server goes first, because its data lies in the folder that s_dir stands for.
        delete s_server;
        delete s_dir;
    }

    static httplib::Result get(const std::string& path)
    {
        // Each call makes a new client that trusts the server's own root certificate, so a test
        // depends on no connection left by an earlier one.
        return testing::clientTrusting(s_server->certificates().root(), s_server->port())->Get(path.c_str());
    }
    static std::unique_ptr<httplib::SSLClient> client()
    {
        return testing::clientTrusting(s_server->certificates().root(), s_server->port());
    }
    // This is the temporary folder itself, not the server's dataDir, which is the folder "data"
    // below it. Callers append that part.
    static const std::filesystem::path& dataDir() { return s_dir->path(); }

    static inline TempDir* s_dir = nullptr;
    static inline PlatformServer* s_server = nullptr;
    // Guards s_log, which the server's callback appends to and the log test reads.
    static inline std::mutex s_logMutex;
    static inline std::vector<std::string> s_log;
};

TEST_F(ServerTest, CatalogueListsThePublicGamesOftheLanguage)
{
    // Game 3 is in both languages and so in both lists. Game 4 is private and in neither. A
    // language without games is no error: 7 answers 200 with an empty list.
    static const struct {
        const char* lg;
        std::vector<int> ids;
    } cases[] = {{"0", {1, 3}}, {"1", {2, 3}}, {"7", {}}};
    for (const auto& c : cases) {
        auto res = get(std::string("/api/getjogoslg_2/") + c.lg);
        ASSERT_TRUE(res) << httplib::to_string(res.error());
        ASSERT_EQ(res->status, 200);
        const auto answer = nlohmann::ordered_json::parse(res->body);
        std::vector<int> ids;
        for (const auto& entry : answer.at("data"))
            ids.push_back(entry.at("id").get<int>());
        EXPECT_EQ(ids, c.ids) << "lg " << c.lg;
    }

    // The first entry for language 1 is game 2. ordered_json keeps the keys as they were sent;
    // plain json would sort them, and the check of their order below would mean nothing.
    const auto entry = nlohmann::ordered_json::parse(get("/api/getjogoslg_2/1")->body)["data"][0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : entry.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "nome_pt", "nome_en", "lg", "lgs", "versao_n", "tamanhoMB"}));
    EXPECT_EQ(entry["nome_en"], "Porto riverside walk");
    EXPECT_EQ(entry["versao_n"], 1);
    const auto package = s_server->content().packages.at({PackageKind::PublicGame, 2});
    // The doubles are compared exactly, so the catalogue must give the very value
    // sizeInMegabytes() gives for the package file, with nothing lost on the way through JSON.
    EXPECT_EQ(entry["tamanhoMB"].get<double>(), sizeInMegabytes(std::filesystem::file_size(package)));
}

TEST_F(ServerTest, NonNumericIdsAreBadRequests)
{
    // The id must be there and be made of digits alone. 99999999999 is all digits but too large
    // for a 32-bit int, and is refused as well, not cut down to some other id.
    for (const char* path : {"/api/getjogoslg_2/pt", "/api/getjogoslg_2/-1", "/api/getjogoslg_2/1.0",
             "/api/getjogoslg_2/", "/api/getjogoslg_2/99999999999", "/api/getinfoofjogo/x",
             "/api/getinfoofjogo/"}) {
        auto res = get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << path;
    }
}

TEST_F(ServerTest, PrivateCodeGivesTheGameOrNull)
{
    for (const char* code : {"PORTO24", "porto24", "Porto24"}) {
        auto found = get(std::string("/api/getjogoprivado/") + code);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->status, 200);
        const auto entry = nlohmann::ordered_json::parse(found->body);
        EXPECT_EQ(entry["id"], 4) << code;
        EXPECT_EQ(entry["lgs"], nlohmann::ordered_json::parse("[0,1]"));
        EXPECT_EQ(entry["nome_pt"], "Porto: dos Clérigos à Ponte Luís I");
    }

    // Codes match whole, regardless of case only; a quote in the code reaches the database only as a
    // bound value.
    for (const char* code : {"PORTO2", "PORTO24%20", "%27%20OR%20%271%27%3D%271", "1", ""}) {
        // The codes tried are a prefix, the right code with a space after it, a quote trick that
        // decodes to ' OR '1'='1, an id in place of a code, and nothing. An unmatched code is a
        // normal answer, 200 with the JSON null, where an unknown id in getinfoofjogo gives 404.
        auto res = get(std::string("/api/getjogoprivado/") + code);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << code;
        EXPECT_EQ(res->body, "null") << code;
    }
}

TEST_F(ServerTest, GameInfoIsTheInfojogoOfAPublicGame)
{
    auto res = get("/api/getinfoofjogo/3");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    const auto info = nlohmann::ordered_json::parse(res->body);
    EXPECT_EQ(info["id"], 3);
    // Fixes the number of fields, so one added to or dropped from the answer fails here even if no
    // other check names it.
    EXPECT_EQ(info.size(), 32u);
    EXPECT_EQ(info["total_questoes_com_ra"], 3);
    EXPECT_EQ(info["tamanhoMB"], s_server->content().find(3, PackageKind::PublicGame)->tamanhoMB);

    // Game 4 exists but is private, and gets the same 404 as an id that no game has. The answer
    // does not give its existence away.
    for (const char* id : {"4", "99", "0"}) {
        auto missing = get(std::string("/api/getinfoofjogo/") + id);
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->status, 404) << id;
    }
}

TEST_F(ServerTest, GamePackagesAreZipsWithTheirInfojogo)
{
    // A public game lies under id and its number, a private one under p_id and its number.
    static const struct {
        const char* path;
        int id;
    } cases[] = {{"/storage/exportjogos_v2/id1/jogoid1.zip", 1}, {"/storage/exportjogos_v2/p_id4/jogoid4.zip", 4}};
    for (const auto& c : cases) {
        auto res = get(c.path);
        ASSERT_TRUE(res) << c.path;
        ASSERT_EQ(res->status, 200) << c.path;
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/zip");
        EXPECT_EQ(res->get_header_value("Content-Length"), std::to_string(res->body.size()));

        std::map<std::string, std::string> files;
        const auto names = zipEntries(res->body, &files);
        // This has to stop the test: without the entry, files[] would make an empty string and
        // parsing it would throw.
        ASSERT_TRUE(names.contains("infojogo.json")) << c.path;
        EXPECT_TRUE(names.contains("marcadoresfromjogo.json"));
        const auto info = nlohmann::json::parse(files["infojogo.json"]);
        EXPECT_EQ(info["id"], c.id);
        // The package states its own size as the catalogue does.
        EXPECT_EQ(info["tamanhoMB"].get<double>(), sizeInMegabytes(res->body.size()));
    }
}

TEST_F(ServerTest, ArBookPackHoldsItsDescriptorAndLanguageFiles)
{
    auto res = get("/storage/os33arbooks.zip");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    const auto names = zipEntries(res->body);
    // Only these names are required; the pack may hold others.
    for (const char* name : {"InitialInfo.json", "English.txt", "Portuguese.txt", "imagens/sobreiro_marcador.png"})
        EXPECT_TRUE(names.contains(name)) << name;
}

TEST_F(ServerTest, UnknownPathsAndPathTricksAreNotFound)
{
    // Besides climbing out with dots, plain or percent-encoded, the list has well-formed paths
    // that must fail: game 4 asked for as public, game 1 as private, a folder and file whose
    // numbers differ, and a form address asked for with GET.
    for (const char* path : {"/storage/exportjogos_v2/id1/../..", "/storage/exportjogos_v2/id1/../../os33arbooks.zip",
             "/storage/exportjogos_v2/id4/jogoid4.zip", "/storage/exportjogos_v2/p_id1/jogoid1.zip",
             "/storage/exportjogos_v2/id1/jogoid2.zip", "/storage/exportjogos_v2/id99/jogoid99.zip",
             "/storage/../platform.db", "/storage/%2e%2e/platform.db", "/storage/", "/storage/certs/localhost-key.pem",
             "/api/unknown", "/api/saveEstatistica", "/", "/privacidade.php/x"}) {
        auto res = get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
        // Looks at the body too, so a key sent along with a 404 would still be noticed.
        EXPECT_EQ(res->body.find("PRIVATE KEY"), std::string::npos);
    }
}

// The statistics form as the console sends it, fields in its own order, and a sensor log.
const std::string kStatisticsBody = "jogo_id=3&pontos=-3&pontos_ra=0&resp_corretas=2&resp_erradas=13&tempo=4"
                                    "&historico=3001%3A1%3A1%7Cx%27%29%3B%20DROP%20TABLE%20received_forms%3B%20--"
                                    "&labeljson=202403151030.json";
// The same form once decoded: %3A is a colon, %7C a bar, %27 a quote. The SQL in historico must
// come back as plain text, and the pairs stand in a list because their order is compared too.
const FormFields kStatisticsFields = {{"jogo_id", "3"}, {"pontos", "-3"}, {"pontos_ra", "0"}, {"resp_corretas", "2"},
    {"resp_erradas", "13"}, {"tempo", "4"}, {"historico", "3001:1:1|x'); DROP TABLE received_forms; --"},
    {"labeljson", "202403151030.json"}};
// Samples are parted by bars and their values by ampersands. The ampersands inside the value are
// sent as %26, since a bare one would end the field. The last part of a sample is free text: a
// date in the first, marked-up text in the second.
const std::string kSensorBody = "textSensorData=55%2612%2620%2640.5%26-8.25%2615%2F03%2F2024%2010%3A31%3A00"
                                "%7C0%2630%2641%2640.6431%26-8.6527%26%3Cb%3Eagora%3C%2Fb%3E"
                                "&jogo_id=3&tipo=particulas&nome_sensor=vilmora+pm+%C3%A9";
// In the sensor's name a plus decodes to a space and %C3%A9 to the two UTF-8 bytes of é.
const FormFields kSensorFields = {
    {"textSensorData", "55&12&20&40.5&-8.25&15/03/2024 10:31:00|0&30&41&40.6431&-8.6527&<b>agora</b>"},
    {"jogo_id", "3"}, {"tipo", "particulas"}, {"nome_sensor", "vilmora pm é"}};
constexpr const char* kFormType = "application/x-www-form-urlencoded";

TEST_F(ServerTest, FormsAreKeptWithTheirFieldsInTheOrderReceived)
{
    // The statistics are posted first and the sensor log second, so below they are the last but
    // one and the last of the stored forms. Counting from the end keeps forms of other tests out
    // of the way.
    for (const auto& [path, body] : {std::pair{"/api/saveEstatistica", kStatisticsBody},
             std::pair{"/api/saveSensorValores", kSensorBody}}) {
        auto res = client()->Post(path, body, kFormType);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << path << " " << res->body;
    }
    auto forms = s_server->received().forms();
    ASSERT_TRUE(forms) << forms.message();
    ASSERT_GE(forms->size(), 2u);
    const auto& statistics = (*forms)[forms->size() - 2];
    EXPECT_EQ(statistics.path, "saveEstatistica");
    EXPECT_EQ(statistics.receivedAt, "2024-05-01T10:00:00Z");
    EXPECT_EQ(statistics.fields, kStatisticsFields);
    EXPECT_EQ(forms->back().path, "saveSensorValores");
    EXPECT_EQ(forms->back().fields, kSensorFields);

    // The list that --list-received prints, read straight from the data folder.
    const std::string command = std::string("'") + VILMORA_PLATFORM_BINARY + "' --data-dir '"
        + (dataDir() / "data").string() + "' --list-received";
    // A second process reads the same data folder while the server is still running on it.
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (const auto got = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, got);
    // Closed only after the output has been read to its end; 0 means the program ran and ended
    // without error.
    EXPECT_EQ(pclose(pipe), 0);
    std::vector<std::string> lines;
    // Only text closed by a line break counts as a line, so a last line without one would be
    // missing from the count below.
    for (std::size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(output.substr(start, end - start));
    ASSERT_EQ(lines.size(), forms->size());
    const auto line = nlohmann::ordered_json::parse(lines[lines.size() - 2]);
    EXPECT_EQ(line["path"], "saveEstatistica");
    EXPECT_EQ(line["at"], "2024-05-01T10:00:00Z");
    FormFields printed;
    // Each field is printed as an array of name and value, not as a member of an object, so the
    // order received can be compared.
    for (const auto& pair : line["fields"])
        printed.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
    EXPECT_EQ(printed, kStatisticsFields);
    // Compares the raw text, because parsing would hide a change in the spacing or in the order of
    // the keys.
    EXPECT_TRUE(lines.back().starts_with(
        R"({"path": "saveSensorValores", "at": "2024-05-01T10:00:00Z", "fields": [["textSensorData", "55&12)"))
        << lines.back();
}

TEST_F(ServerTest, MalformedFormsAreRefusedAndNothingIsKept)
{
    // Two valid forms with an empty last value. Many cases below append one thing to them, so that
    // this alone can be the reason for the refusal.
    const std::string statistics = "jogo_id=1&pontos=5&pontos_ra=0&resp_corretas=1&resp_erradas=0&tempo=3&historico=";
    const std::string sensors = "jogo_id=1&tipo=ruido&nome_sensor=vilmora+som&textSensorData=";
    // The answer must contain the text in why, so a form refused for some other reason fails too.
    // Among the samples, 55&12&20&40.5&15/03 lacks a coordinate, norte is no number, and a bar at
    // the end leaves an empty sample behind it.
    static const struct {
        bool sensor;
        std::string body;
        const char* type;
        const char* why;
    } cases[] = {
        {false, "pontos=5&pontos_ra=0&resp_corretas=1&resp_erradas=0&tempo=3&historico=", kFormType, "jogo_id"},
        {false, "jogo_id=1&pontos=5&pontos_ra=0&resp_corretas=1&resp_erradas=0&tempo=3", kFormType, "historico"},
        {false, statistics + "&extra=1", kFormType, "unknown field"},
        {false, statistics + "&pontos=6", kFormType, "twice"},
        {false, "jogo_id=1&pontos=cinco&pontos_ra=0&resp_corretas=1&resp_erradas=0&tempo=3&historico=", kFormType, "pontos"},
        {false, "jogo_id=1&pontos=5&pontos_ra=0&resp_corretas=1&resp_erradas=0&tempo=4.5&historico=", kFormType, "tempo"},
        {false, "jogo_id=-1&pontos=5&pontos_ra=0&resp_corretas=1&resp_erradas=0&tempo=3&historico=", kFormType, "jogo_id"},
        {false, statistics + "&labeljson=..%2F..%2Fplatform.db", kFormType, "labeljson"},
        {false, statistics + "1%zz", kFormType, "escape"},
        {false, statistics + "%FF", kFormType, "UTF-8"},
        {false, statistics + "&novalue", kFormType, "name=value"},
        {false, statistics, "text/plain", "urlencoded"},
        {false, "", kFormType, "missing"},
        {true, "jogo_id=1&tipo=ruido&nome_sensor=x&textSensorData=55%2612%2620%2640.5%2615%2F03", kFormType, "textSensorData"},
        {true, "jogo_id=1&tipo=ruido&nome_sensor=x&textSensorData=55%2612%2620%26norte%26-8.2%26t", kFormType, "textSensorData"},
        {true, "jogo_id=1&tipo=ruido&nome_sensor=x&textSensorData=55%2612%2620%2640%26-8%26t%7C", kFormType, "textSensorData"},
        {true, sensors + "&tipo=particulas", kFormType, "twice"},
        {true, "jogo_id=1&tipo=ruido&textSensorData=", kFormType, "nome_sensor"},
        {false, statistics + "a%00b", kFormType, "control character"},
        {true, "jogo_id=1&tipo=ruido%01&nome_sensor=x&textSensorData=", kFormType, "control character"},
        {true, "jogo_id=1&tipo=ruido&nome_sensor=x&textSensorData=55%2612%2620%2640%26-8%26t%00", kFormType,
            "control character"},
    };
    const auto before = s_server->received().forms()->size();
    for (const auto& c : cases) {
        const char* path = c.sensor ? "/api/saveSensorValores" : "/api/saveEstatistica";
        auto res = client()->Post(path, c.body, c.type);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << path << " " << c.body;
        EXPECT_NE(res->body.find(c.why), std::string::npos) << c.body << " → " << res->body;
    }
    // Checked after all the cases: not one refused form may have left a row.
    EXPECT_EQ(s_server->received().forms()->size(), before);
    // The two base forms pass as they are, which shows that the refusals above came from what was
    // changed in them, and that an empty historico or textSensorData is allowed.
    for (const auto& [path, body] : {std::pair{"/api/saveEstatistica", statistics}, std::pair{"/api/saveSensorValores", sensors}}) {
        auto res = client()->Post(path, body, kFormType);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << path;
    }
}

TEST_F(ServerTest, ABodyOverTheLimitIsRefusedWith413AndNothingIsKept)
{
    const auto before = s_server->received().forms()->size();
    // (8 << 20) + 1 is 8388609 digits, so the value alone is over 8 MiB before the other fields
    // are counted.
    const std::string huge = "jogo_id=1&tipo=ruido&nome_sensor=x&textSensorData=" + std::string((8 << 20) + 1, '5');
    auto res = client()->Post("/api/saveSensorValores", huge, kFormType);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    EXPECT_EQ(s_server->received().forms()->size(), before);
}

// The console sends a two-hour log (a sample a second) as one URL-encoded form; and forms that carry
// the game's start stamp are acknowledged every time but kept once.
TEST_F(ServerTest, LongSensorLogsAreTakenAndStampedFormsAreKeptOnce)
{
    std::string samples;
    // The separator goes before each sample but the first, since one at the end would be refused
    // as an empty sample. At 67 characters a sample, separator included, the log comes to about
    // 482 kB.
    for (int n = 0; n < 7200; ++n)
        samples += (n ? "%7C" : "") + std::to_string(40 + n % 30) + "%2612%2620%2640.6431%26-8.6527%2615%2F03%2F2024%2010%3A31%3A00";
    const std::string log = "jogo_id=2&tipo=ruido&nome_sensor=vilmora+som&labeljson=202403151030.json&textSensorData=" + samples;
    const std::string stamped = "jogo_id=2&pontos=5&pontos_ra=0&resp_corretas=1&resp_erradas=0&tempo=3&historico="
                                "&labeljson=202403151030.json";
    // Counts the forms of game 2 alone, so those sent for other games do not matter.
    const auto before = s_server->received().forms(2)->size();
    // Four posts in all. The first round adds two forms; the second gets 200 again but adds none,
    // which gives before + 2. The log and the statistics carry the same labeljson and are both
    // kept, so the stamp alone does not make a form a repeat.
    for (int repeat = 0; repeat < 2; ++repeat) {
        for (const auto& [path, body] : {std::pair{"/api/saveSensorValores", log}, std::pair{"/api/saveEstatistica", stamped}}) {
            auto res = client()->Post(path, body, kFormType);
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 200) << path << " " << res->body;
        }
    }
    auto forms = s_server->received().forms(2);
    ASSERT_EQ(forms->size(), before + 2);
    // The log was posted before the statistics, so it is the last but one. All 7200 samples must
    // come back from it.
    const auto& kept = (*forms)[forms->size() - 2];
    EXPECT_EQ(parseSensorSamples(*kept.value("textSensorData"))->size(), 7200u);
}

TEST_F(ServerTest, UnsatisfiableRangesAnswer416WithTheSize)
{
    const std::string package = "/storage/exportjogos_v2/id1/jogoid1.zip";
    const auto size = std::filesystem::file_size(s_server->content().packages.at({PackageKind::PublicGame, 1}));
    // An end past the file is cut to the last byte, so 100-999999999 gives size - 100 bytes. Bytes
    // count from 0, so a range starting at size has nothing to give, and neither has -0, the last
    // zero bytes.
    static const struct {
        std::string range;
        int status;
        std::size_t length; // of the body
    } cases[] = {
        {"bytes=0-9", 206, 10},
        {"bytes=-10", 206, 10},
        {"bytes=100-999999999", 206, size - 100},
        {"bytes=" + std::to_string(size) + "-", 416, 0},
        {"bytes=999999999-", 416, 0},
        {"bytes=-0", 416, 0},
    };
    for (const auto& c : cases) {
        auto res = client()->Get(package.c_str(), {{"Range", c.range}});
        ASSERT_TRUE(res) << c.range;
        EXPECT_EQ(res->status, c.status) << c.range;
        if (c.status == 416) {
            // With 416 the header states the full size after a star, as there is no range to name.
            // It must be there once only; a second one would leave clients to choose between them.
            EXPECT_EQ(res->get_header_value("Content-Range"), "bytes */" + std::to_string(size)) << c.range;
            EXPECT_EQ(res->get_header_value_count("Content-Range"), 1u) << c.range;
        } else {
            EXPECT_EQ(res->body.size(), c.length) << c.range;
            EXPECT_EQ(res->get_header_value("Content-Length"), std::to_string(c.length)) << c.range;
        }
    }
}

// A game's results are its author's, behind the editor's sign-in (tested with the editor).
TEST_F(ServerTest, GamePageLeadsToTheEditorsResultsPage)
{
    auto res = get("/jogos/3");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 303);
    // The redirect is not followed, which lets the test look at the Location header itself.
    EXPECT_EQ(res->get_header_value("Location"), "/editor/results?id=3");
    // A bad id in a page address is a 404, unlike the 400 the catalogue addresses give for one.
    for (const char* path : {"/jogos/x", "/jogos/", "/jogos/3/x", "/jogos/-3"}) {
        auto missing = get(path);
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->status, 404) << path;
    }
}

TEST_F(ServerTest, TilesArePngsOfTheQuartersAndBadAddressesAreNotFound)
{
    // Zoom 16 over Porto's Ribeira: the Douro runs through this tile.
    auto res = get("/tiles/16/31200/24537.png");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
    // These eight bytes are the signature every PNG starts with.
    EXPECT_TRUE(res->body.starts_with("\x89PNG\r\n\x1a\n"));
    const auto tile = testing::decodeImage(res->body);
    EXPECT_EQ(tile.width, 256);
    EXPECT_EQ(tile.height, 256);
    int water = 0;
    // Counts the pixels that have exactly the water colour. More than 6553 of the 65536 must, so a
    // blank tile or a picture of some other place fails; a new colour for water has to be changed
    // here as well.
    for (int y = 0; y < tile.height; ++y)
        for (int x = 0; x < tile.width; ++x)
            water += tile.at(x, y) == std::array{160, 200, 228} ? 1 : 0;
    EXPECT_GT(water, 256 * 256 / 10);
    // Asking again must give the same bytes.
    EXPECT_EQ(get("/tiles/16/31200/24537.png")->body, res->body);

    // At zoom z the columns and rows run from 0 to 2^z - 1: 65536 is one too many at zoom 16, and
    // row 2 at zoom 1. In the first path column and row are fine, so the zoom of 20 is itself
    // refused.
    for (const char* path : {"/tiles/20/0/0.png", "/tiles/16/65536/0.png", "/tiles/1/0/2.png", "/tiles/-1/0/0.png",
             "/tiles/16/1.5/0.png", "/tiles/16/0/0.jpg", "/tiles/16/0/0", "/tiles/16/0/0.png.png", "/tiles/16/0.png",
             "/tiles/16/0/0/0.png", "/tiles/a/b/c.png", "/tiles/16/%2e%2e/0.png"}) {
        auto bad = get(path);
        ASSERT_TRUE(bad) << path;
        EXPECT_EQ(bad->status, 404) << path;
    }
}

TEST_F(ServerTest, PrivacyPageIsHtmlInPortugueseAndEnglish)
{
    auto res = get("/privacidade.php");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
    const auto pt = res->body.find("Política de privacidade");
    // The closing heading tag is part of the search, so the words in a link or title further up do
    // not count as the English part.
    const auto en = res->body.find("Privacy policy</h1>");
    // Both must be found before they are compared: npos is the largest value, so a missing English
    // part would pass as coming after the Portuguese one.
    ASSERT_NE(pt, std::string::npos);
    ASSERT_NE(en, std::string::npos);
    EXPECT_LT(pt, en);
}

TEST_F(ServerTest, EachRequestIsLoggedOnOneLine)
{
    auto res = get("/api/getjogoslg_2/0");
    ASSERT_TRUE(res);
    (void)get("/storage/x%0Ay");
    // A log line holds the method, the path, the status and the size of the body in bytes.
    const auto expected = "GET /api/getjogoslg_2/0 200 " + std::to_string(res->body.size());
    std::lock_guard lock(s_logMutex);
    // The log also holds lines from other requests, so the line is searched for anywhere in it.
    EXPECT_NE(std::find(s_log.begin(), s_log.end(), expected), s_log.end());
    // The %0A in the path decodes to a line break and is logged as a question mark. Written as it
    // is, it would split the entry and let a request make up a log line of its own.
    EXPECT_NE(std::find(s_log.begin(), s_log.end(), "GET /storage/x?y 404 9"), s_log.end());
}

} // namespace
} // namespace vilmora::webplatform
