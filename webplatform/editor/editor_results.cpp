// A game's results for its author: JSON for the results page, and CSV downloads.

#include "editor_routes.h"
#include "game_document.h"
#include "request_paths.h"
#include "results.h"

#include <fstream>

namespace vilmora::webplatform::editor {

namespace {

using nlohmann::json;

// Json sends the results body as it is; each other value picks one row of kDownloads in results(),
// so a further CSV needs an entry here, in that table and in the route list.
enum class Format { Json, ResultsCsv, AnswersCsv, ReadingsCsv };

// A game of the content folder, which has no owner: only an administrator sees its results.
std::optional<GameContent> contentGame(EditorContext& context, const EditorSession& session, const std::string& idText)
{
    const auto id = parseDecimal(idText);
    // A malformed id and an ordinary teacher end alike in nullopt, which results() takes as "look
    // for a draft instead".
    if (!id || session.account.role != Role::Admin)
        return std::nullopt;
    for (const auto& game : context.content.games) {
        if (game.id != *id)
            continue;
        // A missing file reads as empty text, which parses to a discarded value; the game is then
        // read without points instead of throwing.
        std::ifstream in(game.folder / "marcadoresfromjogo.json", std::ios::binary);
        const std::string marcadores((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto lista = nlohmann::json::parse(marcadores, nullptr, false);
        nlohmann::json document = {{"info", nlohmann::json::parse(game.info.dump())}};
        if (lista.is_object() && lista.contains("data"))
            document["marcadores"] = lista["data"];
        // A game that can't be read does not end the search with an error: the loop runs on and
        // the caller gets nullopt.
        if (auto read = readGame(document.dump(), game.id))
            return std::move(*read);
    }
    return std::nullopt;
}

void results(EditorContext& context, Format format, const httplib::Request& req, httplib::Response& res)
{
    auto session = requireSession(context, req, res);
    if (!session)
        return;
    // Content games come first, so for an administrator one of them hides a draft with the same
    // id.
    std::optional<GameContent> content = contentGame(context, *session, req.matches[1].str());
    if (!content) {
        auto draft = requireGame(context, *session, req.matches[1].str(), res);
        if (!draft)
            return;
        auto read = readGame(draft->document, draft->id);
        if (!read)
            return answerError(res, 500, read.message());
        content = std::move(*read);
    }
    // The id comes from the game read, not from the URL text, so the file name below holds only a
    // number and a fixed word.
    const int gameId = content->info.id;
    auto forms = context.receivedForms(gameId);
    if (!forms)
        return answerError(res, 500, forms.message());
    const json body = resultsJson(*content, *forms);
    struct Download {
        Format format;
        const char* name;
        std::string (*write)(const json&);
    };
    static const Download kDownloads[] = {{Format::ResultsCsv, "results", resultsCsv},
        {Format::AnswersCsv, "answers", answersCsv}, {Format::ReadingsCsv, "readings", readingsCsv}};
    // Format::Json has no row in the table, so it falls through the loop to the JSON answer.
    for (const auto& download : kDownloads) {
        if (download.format != format)
            continue;
        res.set_header("Content-Disposition",
            "attachment; filename=\"jogo" + std::to_string(gameId) + "-" + download.name + ".csv\"");
        res.set_header("Cache-Control", "no-store");
        return res.set_content(download.write(body), "text/csv; charset=utf-8");
    }
    answerJson(res, 200, body);
}

} // namespace

void installResultRoutes(httplib::Server& server, EditorContext& context)
{
    EditorContext* ctx = &context;
    // The path must match a pattern as a whole, so the first one does not also take "results.csv";
    // the group becomes matches[1] in results().
    const std::pair<const char*, Format> routes[] = {{R"(/editor/api/games/([^/]+)/results)", Format::Json},
        {R"(/editor/api/games/([^/]+)/results\.csv)", Format::ResultsCsv},
        {R"(/editor/api/games/([^/]+)/answers\.csv)", Format::AnswersCsv},
        {R"(/editor/api/games/([^/]+)/readings\.csv)", Format::ReadingsCsv}};
    for (const auto& route : routes) {
        const Format format = route.second;
        // The handler runs long after this function has returned, hence the copies of the pointer
        // and the format.
        server.Get(route.first, [ctx, format](const httplib::Request& req, httplib::Response& res) {
            results(*ctx, format, req, res);
        });
    }
}

} // namespace vilmora::webplatform::editor
