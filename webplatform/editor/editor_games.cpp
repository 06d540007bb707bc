// The editor's games: the list, a new game, a game's content, its private code, publishing.

#include "editor_routes.h"
#include "game_document.h"
#include "publishing.h"

#include <algorithm>

namespace vilmora::webplatform::editor {

namespace {

using nlohmann::json;

// The stored content is written out by gameDocument and parsed again, so the page gets the
// document's own form of info and marcadores. ordered_json keeps the keys in the order they are
// set here. getGame and putGame both answer with it, so a save returns the same shape as a load.
nlohmann::ordered_json gameJson(const Draft& draft, const GameContent& content, const std::vector<MediaFile>& media)
{
    auto document = nlohmann::ordered_json::parse(gameDocument(content));
    nlohmann::ordered_json game;
    game["id"] = draft.id;
    game["owner"] = draft.ownerEmail;
    game["privado"] = draft.privado;
    game["codigo"] = draft.codigo;
    game["versao_n"] = draft.version;
    game["info"] = std::move(document["info"]);
    game["marcadores"] = std::move(document["marcadores"]);
    game["media"] = nlohmann::ordered_json::array();
    for (const auto& file : media)
        game["media"].push_back({{"name", file.name}, {"kind", file.kind}, {"bytes", file.bytes}});
    return game;
}

// Gives the highest id among the content folder's games, or 0 when it has none; createGame passes
// it to the store when a draft is created.
int lowestFreeId(const EditorContext& context)
{
    int highest = 0;
    for (const auto& game : context.content.games)
        highest = std::max(highest, game.id);
    return highest;
}

// Six letters and digits, not taken by another draft nor by the content folder's games.
platform::Result<std::string> freshCode(EditorContext& context, int gameId)
{
    // Each round draws a new random code, and after 20 taken ones it gives up with an error, which
    // the callers answer as 500, rather than loop without end.
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::string code = oneTimePassword().substr(0, 6);
        // The code is put in upper case before the comparisons, so what is checked is exactly what
        // will be stored.
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // Only private games of the content folder count, as the codigo of a public one is not
        // considered taken.
        const bool content = std::any_of(context.content.games.begin(), context.content.games.end(),
            [&](const Game& g) { return g.privado && g.codigo == code; });
        // The store is asked only when the content folder does not already hold the code.
        if (content || VILMORA_TRY(context.games.codeInUse(code, gameId)))
            continue;
        return code;
    }
    return platform::Error{"no free code found"};
}

void listGames(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    auto session = requireSession(context, req, res);
    if (!session)
        return;
    const bool admin = session->account.role == Role::Admin;
    // An administrator's call passes no owner, which asks for all drafts; a teacher's passes their
    // own account id.
    auto drafts = context.games.list(admin ? std::nullopt : std::optional(session->account.id));
    if (!drafts)
        return answerError(res, 500, drafts.message());
    json list = json::array();
    for (const auto& draft : *drafts) {
        // A draft whose document cannot be read stays in the list with empty names, so one bad
        // document does not hide the others. Opening that draft in getGame answers 500.
        auto content = readGame(draft.document, draft.id);
        list.push_back({{"id", draft.id}, {"owner", draft.ownerEmail}, {"privado", draft.privado},
            {"codigo", draft.codigo}, {"versao_n", draft.version},
            {"nome_pt", content ? content->info.nome_pt : ""}, {"nome_en", content ? content->info.nome_en : ""}});
    }
    answerJson(res, 200, list);
}

void createGame(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    auto session = requireWrite(context, req, res);
    if (!session)
        return;
    // The 0 stands in for the id, which does not exist until the store has created the game. An
    // empty body starts from this new game; any other body must be a whole readable game, or the
    // answer is 400.
    GameContent game = newGame(0);
    if (!req.body.empty()) {
        auto given = readGame(req.body, 0);
        if (!given)
            return answerError(res, 400, given.message());
        game = std::move(*given);
    }
    // The row is created with "{}" because content numbered after the game needs the id that only
    // this call returns. The real document is built with that id and saved right after.
    auto id = context.games.create(session->account.id, lowestFreeId(context), "{}");
    if (!id)
        return answerError(res, 500, id.message());
    // The ids inside the game follow its own.
    auto numbered = readGame(gameDocument(game), *id);
    if (!numbered)
        return answerError(res, 500, numbered.message());
    if (auto saved = context.games.saveDocument(*id, gameDocument(*numbered)); !saved)
        return answerError(res, 500, saved.message());
    answerJson(res, 201, {{"id", *id}});
}

void getGame(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    auto draft = requireOwnGame(context, req, res, Access::Read);
    if (!draft)
        return;
    // The document comes from the store, so failing to read it is a server error (500); putGame
    // answers 400 for the same failure because there the text comes from the request.
    auto content = readGame(draft->document, draft->id);
    if (!content)
        return answerError(res, 500, content.message());
    auto media = context.games.media(draft->id);
    if (!media)
        return answerError(res, 500, media.message());
    answerJsonText(res, 200, gameJson(*draft, *content, *media).dump());
}

void putGame(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    auto draft = requireOwnGame(context, req, res, Access::Write);
    if (!draft)
        return;
    // The content is read in full before anything is stored, so a refused body changes neither the
    // privacy nor the document.
    auto content = readGame(req.body, draft->id);
    if (!content)
        return answerError(res, 400, content.message());
    // The body is parsed a second time for "privado", which belongs to the draft's record and not
    // to the document.
    const json body = json::parse(req.body, nullptr, false);
    // Only a real change of the flag touches the code. Sending true for a game that is already
    // private keeps its codigo, so an ordinary save does not invalidate the code already handed
    // out; a missing or non-boolean value leaves the privacy alone.
    if (body.contains("privado") && body["privado"].is_boolean() && body["privado"].get<bool>() != draft->privado) {
        draft->privado = body["privado"];
        // A game turned private always gets a new code, even if it had one before; a game turned
        // public loses its code, which keeps the rule that only private drafts have one.
        if (draft->privado) {
            auto code = freshCode(context, draft->id);
            if (!code)
                return answerError(res, 500, code.message());
            draft->codigo = *code;
        } else {
            draft->codigo.clear();
        }
        if (auto set = context.games.setPrivacy(draft->id, draft->privado, draft->codigo); !set)
            return answerError(res, 500, set.message());
    }
    // The draft in memory follows what is stored, since the answer is built from it without
    // reading the game again.
    draft->document = gameDocument(*content);
    if (auto saved = context.games.saveDocument(draft->id, draft->document); !saved)
        return answerError(res, 500, saved.message());
    auto media = context.games.media(draft->id);
    if (!media)
        return answerError(res, 500, media.message());
    answerJsonText(res, 200, gameJson(*draft, *content, *media).dump());
}

void newCode(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    auto draft = requireOwnGame(context, req, res, Access::Write);
    if (!draft)
        return;
    // Refused with 409 because setPrivacy below passes true: without this test, asking for a code
    // would turn a public game private.
    if (!draft->privado)
        return answerError(res, 409, "a public game has no code");
    auto code = freshCode(context, draft->id);
    if (!code)
        return answerError(res, 500, code.message());
    if (auto set = context.games.setPrivacy(draft->id, true, *code); !set)
        return answerError(res, 500, set.message());
    answerJson(res, 200, {{"codigo", *code}});
}

void publish(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    auto draft = requireOwnGame(context, req, res, Access::Write);
    if (!draft)
        return;
    // A game that is not playable is a normal outcome, answered with 200 and the findings that
    // explain it; only a failure of the publishing itself gives 500.
    auto outcome = publishDraft(*draft, context.games, context.config.dataDir);
    if (!outcome)
        return answerError(res, 500, outcome.message());
    json findings = json::array();
    for (const auto& finding : outcome->findings)
        findings.push_back({{"severity", severityName(finding.severity)}, {"file", finding.where}, {"what", finding.what}});
    json body = {{"result", outcome->playable ? "playable" : "not playable"}, {"findings", findings}};
    // The version is sent only for a playable outcome, so the page can take its presence as a sign
    // that something was published.
    if (outcome->playable)
        body["versao_n"] = outcome->version;
    answerJson(res, 200, body);
}

} // namespace

void installGameRoutes(httplib::Server& server, EditorContext& context)
{
    EditorContext* ctx = &context;
    server.Get("/editor/api/games", [ctx](const httplib::Request& req, httplib::Response& res) { listGames(*ctx, req, res); });
    server.Post("/editor/api/games", [ctx](const httplib::Request& req, httplib::Response& res) { createGame(*ctx, req, res); });
    // "[^/]+" keeps the id to one path segment, so "/editor/api/games/7/code" does not match this
    // pattern and reaches its own route.
    server.Get(R"(/editor/api/games/([^/]+))",
        [ctx](const httplib::Request& req, httplib::Response& res) { getGame(*ctx, req, res); });
    server.Put(R"(/editor/api/games/([^/]+))",
        [ctx](const httplib::Request& req, httplib::Response& res) { putGame(*ctx, req, res); });
    server.Post(R"(/editor/api/games/([^/]+)/code)",
        [ctx](const httplib::Request& req, httplib::Response& res) { newCode(*ctx, req, res); });
    server.Post(R"(/editor/api/games/([^/]+)/publish)",
        [ctx](const httplib::Request& req, httplib::Response& res) { publish(*ctx, req, res); });
}

} // namespace vilmora::webplatform::editor
