// A game's results for its author: JSON for the results page, and CSV downloads.

#include "editor_routes.h"
#include "game_document.h"
#include "results.h"

namespace vilmora::webplatform::editor {

namespace {

using nlohmann::json;

enum class Format { Json, ResultsCsv, AnswersCsv, ReadingsCsv };

void results(EditorContext& context, Format format, const httplib::Request& req, httplib::Response& res)
{
    auto session = requireSession(context, req, res);
    if (!session)
        return;
    auto draft = requireGame(context, *session, req.matches[1].str(), res);
    if (!draft)
        return;
    auto content = readGame(draft->document, draft->id);
    if (!content)
        return answerError(res, 500, content.message());
    auto forms = context.receivedForms(draft->id);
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
    for (const auto& download : kDownloads) {
        if (download.format != format)
            continue;
        res.set_header("Content-Disposition",
            "attachment; filename=\"jogo" + std::to_string(draft->id) + "-" + download.name + ".csv\"");
        res.set_header("Cache-Control", "no-store");
        return res.set_content(download.write(body), "text/csv; charset=utf-8");
    }
    answerJson(res, 200, body);
}

} // namespace

void installResultRoutes(httplib::Server& server, EditorContext& context)
{
    EditorContext* ctx = &context;
    const std::pair<const char*, Format> routes[] = {{R"(/editor/api/games/([^/]+)/results)", Format::Json},
        {R"(/editor/api/games/([^/]+)/results\.csv)", Format::ResultsCsv},
        {R"(/editor/api/games/([^/]+)/answers\.csv)", Format::AnswersCsv},
        {R"(/editor/api/games/([^/]+)/readings\.csv)", Format::ReadingsCsv}};
    for (const auto& [pattern, format] : routes) {
        server.Get(pattern, [ctx, format](const httplib::Request& req, httplib::Response& res) {
            results(*ctx, format, req, res);
        });
    }
}

} // namespace vilmora::webplatform::editor
