// Two platform servers on one PostgreSQL database and one data folder serve as one: the same
// catalogue, a stamped result kept once whichever server gets it, a session made on one good on the
// other, and a game published through one offered by the other at once.

#include "both_databases.h"
#include "editor/accounts.h"
#include "editor/passwords.h"
#include "platform_server.h"
#include "tls_client.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace vilmora::webplatform {
namespace {

using nlohmann::json;

// The fixture starts two servers whose configurations name the same data folder and the same
// database, and hands out HTTPS clients for either by index. The single test then sends a request
// to one server and looks for its effect through the other: results first, then sign-in, then
// publishing a game, then sign-out. Its steps build on each other, since the cookie and token from
// the login serve every later editor request and the game's number comes from the reply that made
// it. Everything the servers write to disk sits in one temporary folder.
constexpr const char* kJsonType = "application/json";

// Members are destroyed in reverse order, so the servers are gone before m_dir removes the folder
// they work in. Keep m_dir declared first.
class TwoServers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the body may take both servers
        // as started. The failed assertions below stop it in the same way.
        if (!testing::postgresqlInstalled())
            GTEST_SKIP() << "PostgreSQL is not installed (Debian package postgresql; scripts/deps installs it): "
                            "two servers on one database are not tried";
        auto location = testing::freshDatabaseLocation(testing::Backend::Postgresql, m_dir.path());
        ASSERT_TRUE(location) << location.message();
        // One after the other, as a deployment starts them: the first makes the certificates.
        for (auto& server : m_servers) {
            ServerConfig config;
            config.dataDir = m_dir.path() / "shared";
            config.contentDir = VILMORA_WEBPLATFORM_CONTENT;
            config.requestLog = [](const std::string&) {};
            config.database = *location;
            config.passwordCost = editor::HashCost::Minimum;
            auto started = PlatformServer::start(std::move(config));
            ASSERT_TRUE(started) << started.message();
            server = std::move(*started);
        }
    }

    // Builds a new client on each call, trusting the root certificate of the very server it will
    // talk to. The index must be 0 or 1.
    std::unique_ptr<httplib::SSLClient> client(int server)
    {
        return testing::clientTrusting(m_servers[server]->certificates().root(), m_servers[server]->port());
    }

    testing::TempDir m_dir;
    std::unique_ptr<PlatformServer> m_servers[2];
};

TEST_F(TwoServers, ServeOneCatalogueOneSetOfResultsOneSessionAndOnePublishing)
{
    EXPECT_EQ(client(0)->Get("/api/getjogoslg_2/0")->body, client(1)->Get("/api/getjogoslg_2/0")->body);
    EXPECT_EQ(json::parse(client(1)->Get("/api/getjogoprivado/porto24")->body)["id"], 4);

    const std::string stamped = "jogo_id=3&pontos=5&pontos_ra=0&resp_corretas=1&resp_erradas=0&tempo=3&historico="
                                "&labeljson=202405011000.json";
    // The same form goes to server 0, then 1, then 0 again, which covers a repeat on another
    // server and a repeat on the first. A repeat is still answered with 200, so a sender can't
    // tell it from the first delivery.
    for (int server : {0, 1, 0}) {
        auto res = client(server)->Post("/api/saveEstatistica", stamped, "application/x-www-form-urlencoded");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
    }
    // Read through server 1, although server 0 received the form first. The 3 is the form's
    // jogo_id.
    EXPECT_EQ(m_servers[1]->received().forms(3)->size(), 1u);

    ASSERT_TRUE(editor::AccountStore(m_servers[0]->database())
                    .create("ana@escola.pt", editor::Role::Teacher,
                        *editor::hashPassword("uma palavra-passe", editor::HashCost::Minimum)));
    auto login = client(0)->Post("/editor/api/login",
        json{{"email", "ana@escola.pt"}, {"password", "uma palavra-passe"}}.dump(), kJsonType);
    ASSERT_EQ(login->status, 200);
    const auto cookie = login->get_header_value("Set-Cookie");
    // Only the part before the first semicolon goes back to the server, because the attributes
    // after it are meant for the browser. For "a=b; Path=/" the header becomes "a=b".
    const httplib::Headers reading = {{"Cookie", cookie.substr(0, cookie.find(';'))}};
    // Requests that change something carry the token from the login reply as well as the cookie;
    // plain reads send the cookie alone.
    const httplib::Headers writing = {{"Cookie", cookie.substr(0, cookie.find(';'))},
        {"X-CSRF-Token", json::parse(login->body)["csrf"].get<std::string>()}};
    EXPECT_EQ(client(1)->Get("/editor/api/session", reading)->status, 200) << "a session made on the other server";

    // Made and published through the second server, offered (and downloaded) by the first at once.
    auto made = client(1)->Post("/editor/api/games", writing, "", kJsonType);
    ASSERT_EQ(made->status, 201);
    const int game = json::parse(made->body)["id"];
    const std::string g = "/editor/api/games/" + std::to_string(game);
    // The extra pair of braces around the marker and around the question makes each a JSON array
    // with one object. The cover is only named here; its bytes follow in the media upload, before
    // publishing.
    const json playable = {{"info", {{"nome_pt", "Partilhado"}, {"nome_en", "Shared"}, {"media_inicial_1", "capa.png"},
                                        {"media_inicial_1_tipo", "imagem"}}},
        {"marcadores", {{{"nome_pt", "Ponto"}, {"nome_en", "Point"}, {"lat", 40.64}, {"lng", -8.65},
                           {"questoes", {{{"questao_pt", "Q?"}, {"questao_en", "Q?"}, {"opcao_1_pt", "a"},
                                            {"opcao_1_en", "a"}, {"opcao_2_pt", "b"}, {"opcao_2_en", "b"},
                                            {"isOpc2_correta", true}}}}}}}};
    ASSERT_EQ(client(1)->Put(g.c_str(), writing, playable.dump(), kJsonType)->status, 200);
    std::ifstream cover(std::string(VILMORA_WEBPLATFORM_CONTENT) + "/porto-riverside/capa.png", std::ios::binary);
    // The braces matter: with parentheses this line could be parsed as a function declaration.
    const std::string png{std::istreambuf_iterator<char>(cover), std::istreambuf_iterator<char>()};
    ASSERT_EQ(client(1)->Post((g + "/media").c_str(), writing,
                  httplib::MultipartFormDataItems{{"file", png, "capa.png", "image/png"}})->status, 200);
    auto published = client(1)->Post((g + "/publish").c_str(), writing, "", kJsonType);
    // The verdict is in the body's "result" field, so the body is what gets checked and what is
    // printed on failure.
    ASSERT_EQ(json::parse(published->body)["result"], "playable") << published->body;
    const auto catalogue = json::parse(client(0)->Get("/api/getjogoslg_2/0")->body);
    bool offered = false;
    for (const auto& entry : catalogue["data"])
        offered = offered || entry["id"] == game;
    EXPECT_TRUE(offered) << catalogue.dump();
    // The game's number appears twice in the path: game 7 would be
    // /storage/exportjogos_v2/id7/jogoid7.zip.
    const auto package = "/storage/exportjogos_v2/id" + std::to_string(game) + "/jogoid" + std::to_string(game) + ".zip";
    auto download = client(0)->Get(package.c_str());
    ASSERT_TRUE(download);
    EXPECT_EQ(download->status, 200);
    // Zip archives with entries begin with these two letters, so an error page sent with status
    // 200 would not pass.
    EXPECT_TRUE(download->body.starts_with("PK"));

    // Signed out on one, the session is gone on both.
    EXPECT_EQ(client(0)->Post("/editor/api/logout", writing, "", kJsonType)->status, 200);
    // The cookie is the one that got 200 from this server earlier, so the refusal comes from the
    // sign-out on the other.
    EXPECT_EQ(client(1)->Get("/editor/api/session", reading)->status, 401);
}

} // namespace
} // namespace vilmora::webplatform
