// The editor over HTTPS on a running server: sign-in and its limits, who sees which game, writes
// without the CSRF token, uploads, publishing into the app's catalogue, and the results.

#include "editor/accounts.h"
#include "editor/editor_context.h"
#include "editor/media.h"
#include "editor/passwords.h"
#include "platform_server.h"
#include "temp_dir.h"
#include "tls_client.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>

namespace vilmora::webplatform {
namespace {

using nlohmann::json;
using testing::TempDir;

// Drives one running server over HTTPS as browsers and the app would, through requests that each
// use a fresh client. The fixture starts the server and creates the accounts once for the suite,
// and the tests share them along with a clock that they can move. A test usually signs in, creates
// its own game and works on that, so games do not collide. A test that moves the clock must set it
// back to zero, because sessions and login limits are measured by it.
constexpr const char* kJsonType = "application/json";

// One browser: its session cookie and CSRF token once signed in.
struct Teacher {
    std::string cookie;
    std::string csrf;

    httplib::Headers reading() const { return {{"Cookie", cookie}}; }
    // Requests that change something need the token as well as the cookie; sending reading()
    // headers with a write is how the tests provoke a refusal.
    httplib::Headers writing() const { return {{"Cookie", cookie}, {"X-CSRF-Token", csrf}}; }
};

class EditorServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder must exist before the server starts, as the server's data goes below it.
        s_dir = new TempDir();
        ServerConfig config;
        config.dataDir = s_dir->path() / "data";
        config.contentDir = VILMORA_WEBPLATFORM_CONTENT;
        // The base time is 2024-05-01T10:00:00Z, which the CSV test expects to the second. The
        // offset is atomic because the server's threads read it while a test changes it.
        config.now = [] { return std::chrono::system_clock::from_time_t(1714557600 + s_clockOffset.load()); };
        config.requestLog = [](const std::string&) {};
        // The cheapest hashing keeps the many sign-ins of the suite quick.
        config.passwordCost = editor::HashCost::Minimum;
        auto server = PlatformServer::start(std::move(config));
        ASSERT_TRUE(server) << server.message();
        // Ownership passes to the raw static pointer, and TearDownTestSuite deletes it.
        s_server = std::move(*server).release();
        // The accounts are written straight to the database, since creating one over HTTP would
        // already need an administrator.
        editor::AccountStore accounts(s_server->database());
        for (const auto& [email, role] : {std::pair{"ana@escola.pt", editor::Role::Teacher},
                 std::pair{"rui@escola.pt", editor::Role::Teacher}, std::pair{"admin@escola.pt", editor::Role::Admin},
                 std::pair{"limite@escola.pt", editor::Role::Teacher}}) {
            ASSERT_TRUE(accounts.create(email, role, *editor::hashPassword(kPassword, editor::HashCost::Minimum)));
        }
    }
    static void TearDownTestSuite()
    {
        // The server goes first because its database and files lie in the folder that is removed
        // next.
        delete s_server;
        delete s_dir;
    }

    static std::unique_ptr<httplib::SSLClient> client()
    {
        // The client trusts the server's own root certificate, so the tests run with certificate
        // checking in place.
        return testing::clientTrusting(s_server->certificates().root(), s_server->port());
    }

    static httplib::Result login(const std::string& email, const std::string& password)
    {
        return client()->Post("/editor/api/login", json{{"email", email}, {"password", password}}.dump(), kJsonType);
    }

    static Teacher signIn(const std::string& email)
    {
        auto res = login(email, kPassword);
        EXPECT_TRUE(res && res->status == 200) << email;
        // Returns an empty Teacher after a failed login, so that the body of an error is not
        // parsed for a token.
        if (!res || res->status != 200)
            return {};
        const auto cookie = res->get_header_value("Set-Cookie");
        // Keeps the name and value up to the first ';' and drops the attributes, which is the form
        // a Cookie header needs.
        return {cookie.substr(0, cookie.find(';')), json::parse(res->body)["csrf"]};
    }

    static int newGame(const Teacher& teacher)
    {
        auto res = client()->Post("/editor/api/games", teacher.writing(), "", kJsonType);
        EXPECT_TRUE(res && res->status == 201);
        // A refused creation gives 0, and the expectation above has already recorded the failure.
        return res && res->status == 201 ? json::parse(res->body)["id"].get<int>() : 0;
    }

    static httplib::Result upload(const Teacher& teacher, int game, const std::string& name, const std::string& bytes,
        const std::string& query = "")
    {
        // The part is declared as plain bytes, so its content type tells the server nothing about
        // the kind of media.
        httplib::MultipartFormDataItems items = {{"file", bytes, name, "application/octet-stream"}};
        return client()->Post(("/editor/api/games/" + std::to_string(game) + "/media" + query).c_str(),
            teacher.writing(), items);
    }

    static std::string fileBytes(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened gives an empty string rather than an error.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static std::filesystem::path media(int game) { return editor::mediaFolder(s_dir->path() / "data", game); }

    // A playable game: one point, one question, the cover picture uploaded.
    static json playableGame(const std::string& title)
    {
        // The second option is the right one, and the info names capa.png as its picture. The
        // caller must upload that file before publishing, or the game is refused.
        return {{"info", {{"nome_pt", title}, {"nome_en", title}, {"media_inicial_1", "capa.png"},
                             {"media_inicial_1_tipo", "imagem"}}},
            {"marcadores", {{{"nome_pt", "Ponto"}, {"nome_en", "Point"}, {"lat", 40.64}, {"lng", -8.65},
                               {"questoes", {{{"questao_pt", "<b>Q</b>?"}, {"questao_en", "Q?"}, {"opcao_1_pt", "a"},
                                                {"opcao_1_en", "a"}, {"opcao_2_pt", "b"}, {"opcao_2_en", "b"},
                                                {"isOpc2_correta", true}}}}}}}};
    }

    static inline const std::string kPassword = "uma palavra-passe";
    static inline TempDir* s_dir = nullptr;
    static inline PlatformServer* s_server = nullptr;
    static inline std::atomic<long> s_clockOffset{0};
};

TEST_F(EditorServerTest, EveryEditorRouteWithoutASessionAnswers401AndPagesSendToTheLogin)
{
    const Teacher ana = signIn("ana@escola.pt");
    const int game = newGame(ana);
    const std::string g = "/editor/api/games/" + std::to_string(game);
    static const char* const kForged = "vilmora_session=0000000000000000000000000000000000000000000000000000000000000000";
    // Runs the whole list twice: first with no cookie, then with a session cookie that no login
    // handed out. Both must be answered alike.
    for (const httplib::Headers& headers : {httplib::Headers{}, httplib::Headers{{"Cookie", kForged}}}) {
        for (const auto& [method, path] : std::vector<std::pair<std::string, std::string>>{{"GET", "/editor/api/session"},
                 {"POST", "/editor/api/logout"}, {"POST", "/editor/api/password"}, {"GET", "/editor/api/games"}, {"POST", "/editor/api/games"},
                 {"GET", g}, {"PUT", g}, {"POST", g + "/media"}, {"GET", g + "/media/capa.png"}, {"POST", g + "/publish"},
                 {"POST", g + "/code"}, {"GET", g + "/results"}, {"GET", g + "/results.csv"}, {"GET", g + "/answers.csv"},
                 {"GET", g + "/readings.csv"}, {"GET", "/editor/api/accounts"}, {"POST", "/editor/api/accounts"},
                 {"DELETE", "/editor/api/accounts/1"}, {"GET", "/editor/api/unknown"}}) {
            // The request is built by hand so that GET, POST, PUT and DELETE can go through one
            // loop.
            httplib::Request req;
            req.method = method;
            req.path = path;
            req.headers = headers;
            if (method != "GET")
                req.body = "{}";
            httplib::Response res;
            httplib::Error error;
            ASSERT_TRUE(client()->send(req, res, error)) << method << " " << path;
            // Even the unknown path answers 401 and not 404, so the session is looked at before
            // the route.
            EXPECT_EQ(res.status, 401) << method << " " << path;
        }
    }
    for (const char* page : {"/editor/", "/editor/game?id=1", "/editor/results?id=1", "/editor/accounts", "/editor/password"}) {
        auto res = client()->Get(page);
        ASSERT_TRUE(res);
        // The client does not follow redirects by default, so the 303 and its target can be
        // checked here.
        EXPECT_EQ(res->status, 303) << page;
        EXPECT_EQ(res->get_header_value("Location"), "/editor/login") << page;
        // A teacher receives the accounts page too; the list of accounts behind it is refused by
        // the API, as a later test checks.
        auto signedIn = client()->Get(page, ana.reading());
        EXPECT_EQ(signedIn->status, 200) << page;
        EXPECT_NE(signedIn->get_header_value("Content-Security-Policy").find("script-src 'self'"), std::string::npos);
    }
    // The login page and the files it may load must work without a session, or nobody could sign
    // in.
    EXPECT_EQ(client()->Get("/editor/login")->status, 200);
    EXPECT_EQ(client()->Get("/editor/leaflet/leaflet.js")->status, 200);
    // A path that climbs out of the static folder to a source file is not served.
    EXPECT_EQ(client()->Get("/editor/static/../editor_auth.cpp")->status, 404);
}

TEST_F(EditorServerTest, SessionsAreHttpOnlySecureStrictCookiesThatEndAtLogoutOrAfterTwelveHours)
{
    // Signing in with capitals reaches the account created in lower case.
    auto res = login("ANA@escola.pt", kPassword);
    ASSERT_EQ(res->status, 200);
    const auto cookie = res->get_header_value("Set-Cookie");
    // Max-Age is twelve hours in seconds: 12 * 3600 = 43200.
    for (const char* part : {"; HttpOnly", "; Secure", "; SameSite=Strict", "; Path=/editor", "Max-Age=43200"})
        EXPECT_NE(cookie.find(part), std::string::npos) << cookie;
    // The value after '=' is a token of 64 characters; the attributes behind it are cut off.
    const std::string token = cookie.substr(cookie.find('=') + 1, 64);
    // Only the token's digest is kept.
    std::string kept;
    ASSERT_TRUE(s_server->database().transaction([&](db::Session& session) -> platform::Result<void> {
        // Gathers the digests of all stored sessions, including those of earlier tests, so the
        // search below covers the whole table.
        for (const auto& row : VILMORA_TRY(session.query("SELECT token_digest FROM editor_sessions")))
            kept += row[0].value_or("") + " ";
        return platform::success();
    }));
    EXPECT_EQ(kept.find(token), std::string::npos);
    EXPECT_NE(kept.find(editor::tokenDigest(token)), std::string::npos);

    Teacher ana{cookie.substr(0, cookie.find(';')), json::parse(res->body)["csrf"]};
    EXPECT_EQ(client()->Get("/editor/api/session", ana.reading())->status, 200);
    // One second past the session's length. Moving the clock spares the test from waiting.
    s_clockOffset = editor::kSessionSeconds + 1;
    EXPECT_EQ(client()->Get("/editor/api/session", ana.reading())->status, 401) << "twelve hours later";
    // With the clock back the session works again, as the next lines show: being turned away as
    // expired did not remove it. The logout checks depend on that.
    s_clockOffset = 0;
    // The cookie is valid but the token is absent, so the answer is 403, not the 401 of a missing
    // session.
    EXPECT_EQ(client()->Post("/editor/api/logout", ana.reading(), "", kJsonType)->status, 403) << "logout is a write";
    EXPECT_EQ(client()->Post("/editor/api/logout", ana.writing(), "", kJsonType)->status, 200);
    EXPECT_EQ(client()->Get("/editor/api/session", ana.reading())->status, 401) << "after logout";
    // A wrong password and an unknown address get the same status, so the answer does not tell
    // which addresses have accounts.
    EXPECT_EQ(login("ana@escola.pt", "wrong")->status, 401);
    EXPECT_EQ(login("nobody@escola.pt", kPassword)->status, 401);
}

TEST_F(EditorServerTest, FiveFailedLoginsWithinAMinuteAnswer429ForAMinute)
{
    // Moves well away from the failed logins of other tests, which would otherwise count towards
    // the limit.
    s_clockOffset = 10'000;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(login("limite@escola.pt", "wrong " + std::to_string(i))->status, 401);
    EXPECT_EQ(login("limite@escola.pt", kPassword)->status, 429) << "even with the right password";
    // At 59 seconds the account is still shut out, and at 61 it is open again. The two refused
    // tries in between did not start the minute anew.
    s_clockOffset += 59;
    EXPECT_EQ(login("limite@escola.pt", kPassword)->status, 429);
    s_clockOffset += 2;
    EXPECT_EQ(login("limite@escola.pt", kPassword)->status, 200) << "a minute after the fifth failure";

    // The same address failing for five different accounts is shut out too, for every account.
    s_clockOffset = 20'000;
    // Five different accounts fail once each, so no account reaches its own limit; what adds up is
    // the network address they share.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(login("someone" + std::to_string(i) + "@escola.pt", "x")->status, 401);
    // This account has not failed in this minute and the password is right, so the refusal comes
    // from the address alone.
    EXPECT_EQ(login("rui@escola.pt", kPassword)->status, 429);
    s_clockOffset = 30'000;
    EXPECT_EQ(login("rui@escola.pt", kPassword)->status, 200);
    // Later tests sign in and compare times at the base time, so the shared clock is put back.
    s_clockOffset = 0;
}

TEST_F(EditorServerTest, AWriteWithoutTheCsrfTokenIsRefusedAndChangesNothing)
{
    const Teacher ana = signIn("ana@escola.pt");
    const int game = newGame(ana);
    const std::string path = "/editor/api/games/" + std::to_string(game);
    ASSERT_EQ(client()->Put(path.c_str(), ana.writing(), json{{"info", {{"nome_pt", "Antes"}}}}.dump(), kJsonType)->status, 200);
    // Kept as the raw text, so that the comparison at the end notices a change in any field, not
    // just in the name.
    const auto before = client()->Get(path.c_str(), ana.reading())->body;

    Teacher forged = ana;
    // Tries no token, one that is too short, and one of the right length with its characters
    // shifted by one place: "abcd" would become "bcd0".
    for (const std::string& token : {std::string(), std::string("0123"), forged.csrf.substr(1) + "0"}) {
        forged.csrf = token;
        // For the empty token the header is left out altogether here, while upload below still
        // sends it with an empty value, so both forms are covered.
        const auto headers = token.empty() ? ana.reading() : forged.writing();
        EXPECT_EQ(client()->Put(path.c_str(), headers, json{{"info", {{"nome_pt", "Depois"}}}}.dump(), kJsonType)->status, 403);
        EXPECT_EQ(client()->Post("/editor/api/games", headers, "", kJsonType)->status, 403);
        EXPECT_EQ(client()->Post((path + "/publish").c_str(), headers, "", kJsonType)->status, 403);
        EXPECT_EQ(upload(forged, game, "capa.png", fileBytes(std::string(VILMORA_WEBPLATFORM_CONTENT) + "/porto-riverside/capa.png"))->status,
            403);
    }
    EXPECT_EQ(client()->Get(path.c_str(), ana.reading())->body, before);
    // The refusal must come before the file is stored, not merely before the answer is sent.
    EXPECT_FALSE(std::filesystem::exists(media(game) / "capa.png"));
    auto games = json::parse(client()->Get("/editor/api/games", ana.reading())->body);
    EXPECT_EQ(std::count_if(games.begin(), games.end(), [&](const json& g) { return g["id"] == game; }), 1);
}

TEST_F(EditorServerTest, ATeacherSeesOnlyTheirOwnGamesAndAnAdministratorAll)
{
    const Teacher ana = signIn("ana@escola.pt"), rui = signIn("rui@escola.pt"), admin = signIn("admin@escola.pt");
    const int anas = newGame(ana);
    const std::string g = "/editor/api/games/" + std::to_string(anas);
    // Someone else's game answers 404, exactly like the number 999999 below, so the status does
    // not reveal that the game exists.
    EXPECT_EQ(client()->Get(g.c_str(), rui.reading())->status, 404);
    EXPECT_EQ(client()->Put(g.c_str(), rui.writing(), "{}", kJsonType)->status, 404);
    EXPECT_EQ(client()->Post((g + "/publish").c_str(), rui.writing(), "", kJsonType)->status, 404);
    EXPECT_EQ(client()->Get((g + "/results").c_str(), rui.reading())->status, 404);
    EXPECT_EQ(client()->Get((g + "/results.csv").c_str(), rui.reading())->status, 404);
    // These bytes are a bare PNG signature and no picture. The answer is still 404, so ownership
    // is settled before the content is judged.
    EXPECT_EQ(upload(rui, anas, "capa.png", "\x89PNG\r\n\x1a\n")->status, 404);
    EXPECT_EQ(client()->Get("/editor/api/games/999999", ana.reading())->status, 404);
    EXPECT_EQ(client()->Get("/editor/api/games/x", ana.reading())->status, 404);
    // Reduces a list of games to its ids, so the checks do not depend on what other tests have
    // created.
    auto ids = [](const httplib::Result& res) {
        std::set<int> found;
        for (const auto& game : json::parse(res->body))
            found.insert(game["id"].get<int>());
        return found;
    };
    EXPECT_FALSE(ids(client()->Get("/editor/api/games", rui.reading())).contains(anas));
    EXPECT_TRUE(ids(client()->Get("/editor/api/games", admin.reading())).contains(anas));
    EXPECT_EQ(client()->Get(g.c_str(), admin.reading())->status, 200);
    // Only an administrator manages accounts.
    EXPECT_EQ(client()->Get("/editor/api/accounts", rui.reading())->status, 403);
    EXPECT_EQ(client()->Post("/editor/api/accounts", rui.writing(), R"({"email":"x@y.pt","role":"admin"})", kJsonType)->status, 403);
    auto made = client()->Post("/editor/api/accounts", admin.writing(), R"({"email":"nova@escola.pt","role":"teacher"})", kJsonType);
    ASSERT_EQ(made->status, 201);
    // The server makes up the first password and returns it in this answer, and the new teacher
    // signs in with it.
    const auto password = json::parse(made->body)["password"].get<std::string>();
    EXPECT_EQ(login("nova@escola.pt", password)->status, 200);
    // Differs from the existing address in capitals alone and is still a conflict, even though
    // another role is asked for.
    EXPECT_EQ(client()->Post("/editor/api/accounts", admin.writing(), R"({"email":"NOVA@escola.pt","role":"admin"})", kJsonType)->status, 409);
    const auto id = json::parse(made->body)["id"].get<int>();
    EXPECT_EQ(client()->Delete(("/editor/api/accounts/" + std::to_string(id)).c_str(), admin.writing())->status, 200);
    // Deleting the account also ends its password: the pair that worked above is now refused like
    // an unknown one.
    EXPECT_EQ(login("nova@escola.pt", password)->status, 401);
}

TEST_F(EditorServerTest, AOneTimePasswordServesOnlyToChooseTheAccountsOwn)
{
    const Teacher admin = signIn("admin@escola.pt");
    auto made = client()->Post("/editor/api/accounts", admin.writing(), R"({"email":"una@escola.pt","role":"teacher"})", kJsonType);
    ASSERT_EQ(made->status, 201);
    const std::string oneTime = json::parse(made->body)["password"];
    auto res = login("una@escola.pt", oneTime);
    ASSERT_EQ(res->status, 200);
    // The login succeeds, but the flag tells the page to ask for a password of the teacher's own
    // first.
    EXPECT_EQ(json::parse(res->body)["must_change"], true);
    const auto cookie = res->get_header_value("Set-Cookie");
    const Teacher una{cookie.substr(0, cookie.find(';')), json::parse(res->body)["csrf"]};

    // Both cookie and token are valid here, so the 403 comes from the password that is still to be
    // changed.
    EXPECT_EQ(client()->Post("/editor/api/games", una.writing(), "", kJsonType)->status, 403);
    auto change = [&](const std::string& current, const std::string& chosen) {
        return client()->Post("/editor/api/password", una.writing(), json{{"password", current}, {"new", chosen}}.dump(), kJsonType)->status;
    };
    // A wrong current password answers 403. With the right one, a password that is too short or
    // equal to the old one answers 400, and none of these tries uses up the one-time password.
    EXPECT_EQ(change("not it", "a good new password"), 403);
    EXPECT_EQ(change(oneTime, "short"), 400);
    EXPECT_EQ(change(oneTime, oneTime), 400);
    EXPECT_EQ(change(oneTime, "a good new password"), 200);
    // The same session goes on after the change, without a new login, and may now write.
    EXPECT_EQ(client()->Post("/editor/api/games", una.writing(), "", kJsonType)->status, 201);
    EXPECT_EQ(login("una@escola.pt", oneTime)->status, 401);
    auto own = login("una@escola.pt", "a good new password");
    ASSERT_EQ(own->status, 200);
    EXPECT_EQ(json::parse(own->body)["must_change"], false);
}

TEST_F(EditorServerTest, UploadsAreKeptByTheirContentWithinTheirKindsLimit)
{
    const Teacher ana = signIn("ana@escola.pt");
    const int game = newGame(ana);
    const std::string content = VILMORA_WEBPLATFORM_CONTENT;
    const std::string png = fileBytes(content + "/porto-riverside/capa.png");
    const std::string wav = fileBytes(content + "/porto-riverside/certo.wav");
    // A PNG signature followed by 20 MiB of filler is eight bytes over the limit. It is recognised
    // as a picture by its start, so the limit for pictures applies.
    const std::string bigPicture = "\x89PNG\r\n\x1a\n" + std::string(20 * editor::kMiB, 'x');
    static const struct {
        const char* name;
        const std::string* bytes;
        int status;
        const char* kind;
    } cases[] = {
        {"capa.png", &png, 200, "imagem"},
        {"som-sem-extensao", &wav, 200, "audio"},       // the content decides, not the name
        {"imagem.png", &wav, 200, "audio"},
        {"../capa.png", &png, 400, nullptr},
        {"a/capa.png", &png, 400, nullptr},
        {"..", &png, 400, nullptr},
        {".escondido.png", &png, 400, nullptr},
        {"grande.png", &bigPicture, 413, nullptr},       // a picture over 20 MiB
    };
    for (const auto& c : cases) {
        auto res = upload(ana, game, c.name, *c.bytes);
        ASSERT_TRUE(res) << c.name;
        EXPECT_EQ(res->status, c.status) << c.name << ": " << res->body;
        // The refused cases carry no kind, as their answers have none to compare.
        if (c.kind) {
            EXPECT_EQ(json::parse(res->body)["kind"], c.kind) << c.name;
        }
    }
    const std::string notMedia = "{\"not\": \"a picture\"}";
    EXPECT_EQ(upload(ana, game, "falso.png", notMedia)->status, 415);
    // The signature is right, so the kind is recognised, but what follows is no picture.
    // Recognising the first bytes is therefore not enough to be kept.
    EXPECT_EQ(upload(ana, game, "partido.png", "\x89PNG\r\n\x1a\n" + std::string(100, '\0'))->status, 415)
        << "a picture must decode";

    // Reads the folder itself, so a partly written or temporary file left by a refused upload
    // would show up.
    std::set<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(media(game)))
        kept.insert(entry.path().filename().string());
    EXPECT_EQ(kept, (std::set<std::string>{"capa.png", "imagem.png", "som-sem-extensao"})) << "nothing else, no leftovers";
    const auto listed = json::parse(client()->Get(("/editor/api/games/" + std::to_string(game)).c_str(), ana.reading())->body)["media"];
    // The expected list is ordered by name and gives the kind found in the content: imagem.png is
    // listed as audio. The sizes come from the files that were sent.
    EXPECT_EQ(listed, json::parse(R"([{"name":"capa.png","kind":"imagem","bytes":)" + std::to_string(png.size())
                                  + R"(},{"name":"imagem.png","kind":"audio","bytes":)" + std::to_string(wav.size())
                                  + R"(},{"name":"som-sem-extensao","kind":"audio","bytes":)" + std::to_string(wav.size()) + "}]"));
    EXPECT_FALSE(std::filesystem::exists(s_dir->path() / "data" / "capa.png"));

    // With marker=1 the answer also rates how well the picture would serve as a marker, from 0 to
    // 100.
    auto marker = upload(ana, game, "marcador.png", png, "?marker=1");
    ASSERT_EQ(marker->status, 200);
    const auto rated = json::parse(marker->body);
    EXPECT_GE(rated["rating"].get<int>(), 0);
    EXPECT_LE(rated["rating"].get<int>(), 100);
    // The warning must agree with the rating: 49 warns and 50 does not.
    EXPECT_EQ(rated["warning"].get<bool>(), rated["rating"].get<int>() < 50);
    EXPECT_EQ(client()->Get(("/editor/api/games/" + std::to_string(game) + "/media/capa.png").c_str(), ana.reading())->body, png);
}

TEST_F(EditorServerTest, PublishingRefusesAnUnplayableGameAndOffersAPlayableOneInTheNextVersion)
{
    const Teacher ana = signIn("ana@escola.pt");
    const int game = newGame(ana);
    const std::string g = "/editor/api/games/" + std::to_string(game);
    // Asks the public catalogue without a cookie, as the app does, and reduces the answer to ids.
    auto catalogueIds = [] {
        std::set<int> ids;
        const auto answer = json::parse(client()->Get("/api/getjogoslg_2/0")->body);
        for (const auto& entry : answer["data"])
            ids.insert(entry["id"].get<int>());
        return ids;
    };

    // A game just created has no content, so it is refused with findings rather than published
    // empty.
    auto refused = json::parse(client()->Post((g + "/publish").c_str(), ana.writing(), "", kJsonType)->body);
    EXPECT_EQ(refused["result"], "not playable");
    EXPECT_FALSE(refused["findings"].empty());
    // The title contains markup on purpose. It must come back from the catalogue unchanged, as
    // text in JSON.
    ASSERT_EQ(client()->Put(g.c_str(), ana.writing(), playableGame("Jogo <script>x</script>").dump(), kJsonType)->status, 200);
    refused = json::parse(client()->Post((g + "/publish").c_str(), ana.writing(), "", kJsonType)->body);
    // The content is now complete, and what still prevents publishing is the missing file, which
    // the findings must name.
    EXPECT_EQ(refused["result"], "not playable") << "the cover picture was not uploaded";
    EXPECT_NE(refused["findings"].dump().find("capa.png"), std::string::npos) << refused.dump();
    EXPECT_FALSE(catalogueIds().contains(game)) << "a draft is never offered";
    EXPECT_EQ(client()->Get(("/storage/exportjogos_v2/id" + std::to_string(game) + "/jogoid" + std::to_string(game) + ".zip").c_str())->status, 404);

    ASSERT_EQ(upload(ana, game, "capa.png", fileBytes(std::string(VILMORA_WEBPLATFORM_CONTENT) + "/porto-riverside/capa.png"))->status, 200);
    // The first success is version 1 although two tries were refused before it, so refusals use up
    // no number. Publishing again without a change still gives 2.
    for (int version : {1, 2}) {
        auto published = json::parse(client()->Post((g + "/publish").c_str(), ana.writing(), "", kJsonType)->body);
        EXPECT_EQ(published["result"], "playable") << published.dump();
        EXPECT_EQ(published["versao_n"], version);
    }
    EXPECT_TRUE(catalogueIds().contains(game));
    const auto english = json::parse(client()->Get("/api/getjogoslg_2/1")->body);
    for (const auto& entry : english["data"]) {
        // The catalogue also holds the sample games, so the entry is picked out by id.
        if (entry["id"] == game) {
            EXPECT_EQ(entry["versao_n"], 2);
            EXPECT_EQ(entry["nome_pt"], "Jogo <script>x</script>");
        }
    }
    auto package = client()->Get(("/storage/exportjogos_v2/id" + std::to_string(game) + "/jogoid" + std::to_string(game) + ".zip").c_str());
    ASSERT_EQ(package->status, 200);
    // A ZIP archive begins with the letters PK.
    EXPECT_TRUE(package->body.starts_with("PK"));
    EXPECT_EQ(client()->Get(("/api/getinfoofjogo/" + std::to_string(game)).c_str())->status, 200);

    // Made private it gets a code, leaves the public catalogue at its next version, and is found by code.
    auto privateGame = playableGame("Privado");
    privateGame["privado"] = true;
    auto saved = json::parse(client()->Put(g.c_str(), ana.writing(), privateGame.dump(), kJsonType)->body);
    // The code is given when the private game is saved, before it is published, so the teacher can
    // already see it.
    const std::string code = saved["codigo"];
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(json::parse(client()->Post((g + "/publish").c_str(), ana.writing(), "", kJsonType)->body)["result"], "playable");
    // Saving as private changes the draft; it is this further publication that takes the game out
    // of the public list.
    EXPECT_FALSE(catalogueIds().contains(game));
    EXPECT_EQ(json::parse(client()->Get(("/api/getjogoprivado/" + code).c_str())->body)["id"], game);
    auto lower = code;
    // tolower is undefined for negative values, so the character is taken as unsigned first. The
    // code must be found in lower case as well.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(json::parse(client()->Get(("/api/getjogoprivado/" + lower).c_str())->body)["id"], game);
    auto renewed = client()->Post((g + "/code").c_str(), ana.writing(), "", kJsonType);
    ASSERT_EQ(renewed->status, 200);
    const std::string newCode = json::parse(renewed->body)["codigo"];
    EXPECT_NE(newCode, code);
    // An unknown code answers with a JSON null, not with an error status. The new code works at
    // once, without publishing again.
    EXPECT_EQ(client()->Get(("/api/getjogoprivado/" + code).c_str())->body, "null") << "the old code no longer leads there";
    EXPECT_EQ(json::parse(client()->Get(("/api/getjogoprivado/" + newCode).c_str())->body)["id"], game);
    // A private package is served under p_id and no longer under id, so the public address stops
    // working once the game is private.
    EXPECT_EQ(client()->Get(("/storage/exportjogos_v2/p_id" + std::to_string(game) + "/jogoid" + std::to_string(game) + ".zip").c_str())->status, 200);
    EXPECT_EQ(client()->Get(("/storage/exportjogos_v2/id" + std::to_string(game) + "/jogoid" + std::to_string(game) + ".zip").c_str())->status, 404);
}

TEST_F(EditorServerTest, ResultsGiveEachGroupsRowAnswersAndClassifiedReadingsAsJsonAndCsv)
{
    const Teacher ana = signIn("ana@escola.pt"), admin = signIn("admin@escola.pt");
    const int game = newGame(ana);
    const std::string g = "/editor/api/games/" + std::to_string(game);
    auto saved = json::parse(client()->Put(g.c_str(), ana.writing(), playableGame("R").dump(), kJsonType)->body);
    // The server assigned this id when saving. The history below must use it, or the answer could
    // not be matched to its question.
    const int question = saved["marcadores"][0]["questoes"][0]["id"];
    const std::string id = std::to_string(game), q = std::to_string(question);
    const char* form = "application/x-www-form-urlencoded";
    // Decoded, the history is the question with option 2, a '|', and then 777 with "<b>" as its
    // answer. The game has no question 777, so that entry shows how an unmatched answer is
    // treated.
    ASSERT_EQ(client()->Post("/api/saveEstatistica", "jogo_id=" + id + "&pontos=5&pontos_ra=0&resp_corretas=1&resp_erradas=0"
        "&tempo=3&historico=" + q + "%3A2%3A%7C777%3A%3Cb%3E%3A&labeljson=202405011000.json", form)->status, 200);
    // The '&' between the values of a reading is sent as %26; a bare one would end the form field.
    // The '|' in the middle separates two readings, with the values 3 and 4 and then 60 and 20;
    // the leading -1 holds the place of the noise level.
    ASSERT_EQ(client()->Post("/api/saveSensorValores", "jogo_id=" + id + "&tipo=particulas&nome_sensor=%3Cscript%3EPM&"
        "textSensorData=-1%263%264%2640.64%26-8.65%2601%2F05%2F2024%2010%3A01%3A00%7C-1%2660%2620%2640.65%26-8.66%2601%2F05%2F2024%2010%3A02%3A00", form)->status, 200);
    // A noise reading fills the first place with 72 and the two particle places with -1.
    ASSERT_EQ(client()->Post("/api/saveSensorValores", "jogo_id=" + id + "&tipo=ruido&nome_sensor=SOM"
        "&textSensorData=72%26-1%26-1%2640.64%26-8.65%2601%2F05%2F2024%2010%3A03%3A00", form)->status, 200);

    auto res = client()->Get((g + "/results").c_str(), ana.reading());
    ASSERT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
    const auto results = json::parse(res->body);
    ASSERT_EQ(results["results"].size(), 1u);
    const auto& row = results["results"][0];
    EXPECT_EQ(row["stamp"], "202405011000.json");
    EXPECT_EQ(row["pontos"], 5);
    // Option 2 is the right one in playableGame, so the first answer is marked true. The one
    // without a question gets null, which is neither right nor wrong.
    EXPECT_EQ(row["answers"], json::parse(R"([{"questao_id":)" + q + R"(,"resposta":"2","right":true},)"
                                             R"({"questao_id":777,"resposta":"<b>","right":null}])"));
    // Two readings come from the first form and one from the second, in the order they were sent.
    ASSERT_EQ(results["readings"].size(), 3u);
    // The app's own classification: the worse pollutant decides; noise 70-84 is "Incomodativo".
    EXPECT_EQ(results["readings"][0]["category"], 1);
    EXPECT_EQ(results["readings"][0]["colour"], "#c5e0b5");
    EXPECT_EQ(results["readings"][1]["category"], 5);
    EXPECT_EQ(results["readings"][1]["label_en"], "Very harmful");
    EXPECT_EQ(results["readings"][2]["label_pt"], "Incomodativo");
    EXPECT_EQ(results["readings"][2]["colour"], "#ffc000");
    // The sensor's name was sent escaped and comes back as plain text with its markup intact.
    EXPECT_EQ(results["readings"][0]["sensor"], "<script>PM");

    auto csv = client()->Get((g + "/results.csv").c_str(), ana.reading());
    EXPECT_EQ(csv->get_header_value("Content-Type"), "text/csv; charset=utf-8");
    // Compared in full, so the header, the order of columns, the CRLF line ends and the time taken
    // from the test clock are all fixed.
    EXPECT_EQ(csv->body, "received,stamp,pontos,pontos_ra,resp_corretas,resp_erradas,tempo\r\n"
                         "2024-05-01T10:00:00Z,202405011000.json,5,0,1,0,3\r\n");
    const auto answers = client()->Get((g + "/answers.csv").c_str(), ana.reading())->body;
    // The row carries the question's text in both languages beside the answer, so the sheet can be
    // read without the game.
    EXPECT_NE(answers.find("," + q + ",<b>Q</b>?,Q?,2,true\r\n"), std::string::npos) << answers;
    const auto readings = client()->Get((g + "/readings.csv").c_str(), ana.reading())->body;
    // Latitude and longitude come after the time, then the three measured values, the category 5
    // and its English label.
    EXPECT_NE(readings.find("<script>PM,particulas,01/05/2024 10:02:00,40.65,-8.66,-1,60,20,5,Very harmful"), std::string::npos) << readings;

    // A game of the content folder has no owner: an administrator reads its results.
    EXPECT_EQ(client()->Get("/editor/api/games/3/results", ana.reading())->status, 404);
    auto content = client()->Get("/editor/api/games/3/results", admin.reading());
    ASSERT_EQ(content->status, 200);
    EXPECT_EQ(json::parse(content->body)["game"]["id"], 3);
}

} // namespace
} // namespace vilmora::webplatform
