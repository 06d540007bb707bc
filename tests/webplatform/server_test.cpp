#include "platform_server.h"
#include "publisher.h"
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
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    std::set<std::string> names;
    if (!archive) {
        if (source)
            zip_source_free(source);
        return names;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const std::string name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        names.insert(name);
        if (files && !name.ends_with("/")) {
            zip_stat_t stat;
            zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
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
        config.now = [] { return std::chrono::system_clock::from_time_t(1714557600); }; // 2024-05-01 10:00 UTC
        config.requestLog = [](const std::string& line) {
            std::lock_guard lock(s_logMutex);
            s_log.push_back(line);
        };
        auto server = PlatformServer::start(std::move(config));
        ASSERT_TRUE(server) << server.message();
        s_server = std::move(*server).release();
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        delete s_dir;
    }

    static httplib::Result get(const std::string& path)
    {
        return testing::clientTrusting(s_server->certificates().root(), s_server->port())->Get(path.c_str());
    }
    static httplib::Result post(const std::string& path, const httplib::Params& fields)
    {
        return testing::clientTrusting(s_server->certificates().root(), s_server->port())
            ->Post(path.c_str(), fields);
    }
    static const std::filesystem::path& dataDir() { return s_dir->path(); }

    static inline TempDir* s_dir = nullptr;
    static inline PlatformServer* s_server = nullptr;
    static inline std::mutex s_logMutex;
    static inline std::vector<std::string> s_log;
};

TEST_F(ServerTest, CatalogueListsThePublicGamesOftheLanguage)
{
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

    const auto entry = nlohmann::ordered_json::parse(get("/api/getjogoslg_2/1")->body)["data"][0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : entry.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "nome_pt", "nome_en", "lg", "lgs", "versao_n", "tamanhoMB"}));
    EXPECT_EQ(entry["nome_en"], "Porto riverside walk");
    EXPECT_EQ(entry["versao_n"], 1);
    const auto package = s_server->content().packages.at({PackageKind::PublicGame, 2});
    EXPECT_EQ(entry["tamanhoMB"].get<double>(), sizeInMegabytes(std::filesystem::file_size(package)));
}

TEST_F(ServerTest, NonNumericIdsAreBadRequests)
{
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
    auto found = get("/api/getjogoprivado/PORTO24");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->status, 200);
    const auto entry = nlohmann::ordered_json::parse(found->body);
    EXPECT_EQ(entry["id"], 4);
    EXPECT_EQ(entry["lgs"], nlohmann::json::parse("[0,1]"));
    EXPECT_EQ(entry["nome_pt"], "Porto: dos Clérigos à Ponte Luís I");

    // Codes match exactly; a quote in the code reaches SQLite only as a bound value.
    for (const char* code : {"porto24", "PORTO2", "PORTO24%20", "%27%20OR%20%271%27%3D%271", "1", ""}) {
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
    EXPECT_EQ(info.size(), 32u);
    EXPECT_EQ(info["total_questoes_com_ra"], 1);
    EXPECT_EQ(info["tamanhoMB"], s_server->content().find(3, PackageKind::PublicGame)->tamanhoMB);

    for (const char* id : {"4", "99", "0"}) {
        auto missing = get(std::string("/api/getinfoofjogo/") + id);
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->status, 404) << id;
    }
}

TEST_F(ServerTest, GamePackagesAreZipsWithTheirInfojogo)
{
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
    for (const char* name : {"InitialInfo.json", "English.txt", "Portuguese.txt", "imagens/sobreiro_marcador.png"})
        EXPECT_TRUE(names.contains(name)) << name;
}

TEST_F(ServerTest, UnknownPathsAndPathTricksAreNotFound)
{
    for (const char* path : {"/storage/exportjogos_v2/id1/../..", "/storage/exportjogos_v2/id1/../../os33arbooks.zip",
             "/storage/exportjogos_v2/id4/jogoid4.zip", "/storage/exportjogos_v2/p_id1/jogoid1.zip",
             "/storage/exportjogos_v2/id1/jogoid2.zip", "/storage/exportjogos_v2/id99/jogoid99.zip",
             "/storage/../platform.db", "/storage/%2e%2e/platform.db", "/storage/", "/storage/certs/localhost-key.pem",
             "/api/unknown", "/api/saveEstatistica", "/", "/privacidade.php/x"}) {
        auto res = get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
        EXPECT_EQ(res->body.find("PRIVATE KEY"), std::string::npos);
    }
}

TEST_F(ServerTest, StatisticsAreStoredAsReceived)
{
    const std::string hostile = "1001:0:1|x'); DROP TABLE statistics; --";
    auto res = post("/api/saveEstatistica",
        {{"jogo_id", "1"}, {"pontos", "-3"}, {"pontos_ra", "0"}, {"resp_corretas", "2"}, {"resp_erradas", "13"},
            {"tempo", "4"}, {"historico", hostile}, {"labeljson", "202403151030.json"}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    res = post("/api/saveEstatistica", {{"jogo_id", "3"}, {"pontos", "7"}, {"pontos_ra", "5"}, {"resp_corretas", "2"},
                                           {"resp_erradas", "3"}, {"tempo", "12"}, {"historico", ""}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);

    auto rows = s_server->database().statistics();
    ASSERT_TRUE(rows) << rows.message();
    ASSERT_GE(rows->size(), 2u);
    const auto& first = (*rows)[rows->size() - 2];
    EXPECT_EQ(first.receivedAt, "2024-05-01T10:00:00Z");
    EXPECT_EQ(first.pontos, "-3");
    EXPECT_EQ(first.historico, hostile);
    EXPECT_EQ(first.labeljson, "202403151030.json");
    const auto& second = rows->back();
    EXPECT_EQ(second.jogo_id, "3");
    EXPECT_EQ(second.tempo, "12");
    EXPECT_EQ(second.labeljson, std::nullopt);
}

TEST_F(ServerTest, SensorLogsAreStoredAsReceived)
{
    const std::string samples = "55&12&20&40.5&-8.25&15/03/2024 10:31:00|0&30&41&40.6431&-8.6527&15/03/2024 10:32:00";
    auto res = post("/api/saveSensorValores",
        {{"jogo_id", "3"}, {"tipo", "particulas"}, {"nome_sensor", "vilmora pm 2'; --"}, {"textSensorData", samples}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);

    auto rows = s_server->database().sensorLogs();
    ASSERT_TRUE(rows) << rows.message();
    ASSERT_FALSE(rows->empty());
    EXPECT_EQ(rows->back().nome_sensor, "vilmora pm 2'; --");
    EXPECT_EQ(rows->back().textSensorData, samples);
    EXPECT_EQ(rows->back().receivedAt, "2024-05-01T10:00:00Z");
}

TEST_F(ServerTest, FormsWithoutARequiredFieldAreRefused)
{
    const httplib::Params statistics{{"jogo_id", "1"}, {"pontos", "5"}, {"pontos_ra", "0"}, {"resp_corretas", "1"},
        {"resp_erradas", "0"}, {"tempo", "3"}, {"historico", "1001:1:1"}};
    const httplib::Params sensors{{"jogo_id", "1"}, {"tipo", "ruido"}, {"nome_sensor", "vilmora som"},
        {"textSensorData", ""}};
    const auto before = s_server->database().statistics()->size() + s_server->database().sensorLogs()->size();
    for (const auto& [path, complete] : {std::pair{"/api/saveEstatistica", statistics}, std::pair{"/api/saveSensorValores", sensors}}) {
        for (const auto& [name, value] : complete) {
            auto fields = complete;
            fields.erase(name);
            auto res = post(path, fields);
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 400) << path << " without " << name;
            EXPECT_NE(res->body.find(name), std::string::npos) << res->body;
        }
    }
    EXPECT_EQ(s_server->database().statistics()->size() + s_server->database().sensorLogs()->size(), before);
}

TEST_F(ServerTest, PrivacyPageIsHtmlInPortugueseAndEnglish)
{
    auto res = get("/privacidade.php");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
    const auto pt = res->body.find("Política de privacidade");
    const auto en = res->body.find("Privacy policy</h1>");
    ASSERT_NE(pt, std::string::npos);
    ASSERT_NE(en, std::string::npos);
    EXPECT_LT(pt, en);
}

TEST_F(ServerTest, EachRequestIsLoggedOnOneLine)
{
    auto res = get("/api/getjogoslg_2/0");
    ASSERT_TRUE(res);
    (void)get("/storage/x%0Ay");
    const auto expected = "GET /api/getjogoslg_2/0 200 " + std::to_string(res->body.size());
    std::lock_guard lock(s_logMutex);
    EXPECT_NE(std::find(s_log.begin(), s_log.end(), expected), s_log.end());
    EXPECT_NE(std::find(s_log.begin(), s_log.end(), "GET /storage/x?y 404 9"), s_log.end());
}

} // namespace
} // namespace vilmora::webplatform
