// The editor's pages and their assets. Every page is the one shell pagina.html with its own scripts;
// a page asks for a session and sends to the login without one; the assets (styles, scripts,
// Leaflet) are the same for everyone.

#include "editor_routes.h"

#include <fstream>
#include <optional>
#include <string_view>

namespace vilmora::webplatform::editor {

namespace {

namespace fs = std::filesystem;

struct Page {
    const char* path;
    const char* script; // the page's own script, after the shared texts and helpers
    bool map;           // the page shows a map (Leaflet)
    bool needsSession;
};

constexpr Page kPages[] = {
    {"/editor/login", "login.js", false, false},
    {"/editor/", "jogos.js", false, true},
    {"/editor/game", "jogo.js", true, true},
    {"/editor/results", "resultados.js", true, true},
    {"/editor/accounts", "contas.js", false, true},
    {"/editor/password", "senha.js", false, true},
};

constexpr std::string_view kShell = "pagina.html";
constexpr std::string_view kHeadMark = "<!-- styles and scripts -->";

std::string_view contentType(const fs::path& file)
{
    static const std::pair<std::string_view, std::string_view> kTypes[] = {{".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"}, {".png", "image/png"},
        {".svg", "image/svg+xml"}};
    for (const auto& [extension, type] : kTypes) {
        if (file.extension() == extension)
            return type;
    }
    return "application/octet-stream";
}

// The bytes of a file below `folder` whose relative name is plain segments of letters, digits, "-",
// "_", "."; nothing for any other name or a file that is not there.
std::optional<std::string> readPlainFile(const fs::path& folder, const std::string& relative)
{
    bool plain = !relative.empty();
    std::size_t start = 0;
    while (plain && start <= relative.size()) {
        const auto end = std::min(relative.find('/', start), relative.size());
        const auto segment = std::string_view(relative).substr(start, end - start);
        plain = !segment.empty() && segment.front() != '.'
            && segment.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.")
                == std::string_view::npos;
        start = end + 1;
    }
    const fs::path file = folder / relative;
    std::error_code error;
    if (!plain || !fs::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void sendContent(std::string bytes, const fs::path& file, httplib::Response& res)
{
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Cache-Control", "no-cache");
    res.set_content(std::move(bytes), std::string(contentType(file)));
}

void serveFile(const fs::path& folder, const std::string& relative, httplib::Response& res)
{
    auto bytes = readPlainFile(folder, relative);
    if (!bytes)
        return answerError(res, 404, "not found");
    sendContent(std::move(*bytes), relative, res);
}

// The page's style and script tags: the map library where it shows a map (before the editor's own
// styles, which override it), the editor's styles, the shared texts and helpers, its own script.
std::string pageHead(const Page& page)
{
    std::string tags;
    if (page.map)
        tags += "<link rel=\"stylesheet\" href=\"/editor/leaflet/leaflet.css\">\n"
                "<script src=\"/editor/leaflet/leaflet.js\"></script>\n";
    tags += "<link rel=\"stylesheet\" href=\"/editor/static/editor.css\">\n"
            "<script src=\"/editor/static/textos.js\"></script>\n"
            "<script src=\"/editor/static/comum.js\"></script>\n";
    tags += "<script src=\"/editor/static/" + std::string(page.script) + "\" defer></script>";
    return tags;
}

void page(EditorContext& context, const Page& page, const httplib::Request& req, httplib::Response& res)
{
    if (page.needsSession) {
        httplib::Response probe;
        if (!requireSession(context, req, probe)) {
            if (probe.status != 401)
                return answerError(res, probe.status, "the session cannot be read");
            res.status = 303;
            res.set_header("Location", "/editor/login");
            return;
        }
    }
    auto shell = readPlainFile(context.config.pagesDir, std::string(kShell));
    if (!shell)
        return answerError(res, 404, "not found");
    const auto mark = shell->find(kHeadMark);
    if (mark == std::string::npos)
        return answerError(res, 500, "the page shell has no place for its styles and scripts");
    shell->replace(mark, kHeadMark.size(), pageHead(page));
    sendContent(std::move(*shell), kShell, res);
    res.set_header("Content-Security-Policy",
        "default-src 'self'; img-src 'self' data:; style-src 'self'; script-src 'self'; frame-ancestors 'none'");
    res.set_header("Cache-Control", "no-store");
}

} // namespace

void installPageRoutes(httplib::Server& server, EditorContext& context)
{
    EditorContext* ctx = &context;
    for (const auto& entry : kPages) {
        const Page* p = &entry;
        server.Get(entry.path, [ctx, p](const httplib::Request& req, httplib::Response& res) { page(*ctx, *p, req, res); });
    }
    server.Get("/editor", [](const httplib::Request&, httplib::Response& res) {
        res.status = 301;
        res.set_header("Location", "/editor/");
    });
    server.Get(R"(/editor/static/(.+))", [ctx](const httplib::Request& req, httplib::Response& res) {
        serveFile(ctx->config.pagesDir, req.matches[1].str(), res);
    });
    server.Get(R"(/editor/leaflet/(.+))", [ctx](const httplib::Request& req, httplib::Response& res) {
        serveFile(ctx->config.leafletDir, req.matches[1].str(), res);
    });
}

void installEditorRoutes(httplib::Server& server, EditorContext& context)
{
    installAuthRoutes(server, context);
    installGameRoutes(server, context);
    installMediaRoutes(server, context);
    installResultRoutes(server, context);
    installAccountRoutes(server, context);
    installPageRoutes(server, context);
    // Any other editor route: 401 without a session, 404 with one.
    auto* ctx = &context;
    auto unknown = [ctx](const httplib::Request& req, httplib::Response& res) {
        if (requireSession(*ctx, req, res))
            answerError(res, 404, "not found");
    };
    server.Get(R"(/editor/api/.*)", unknown);
    server.Post(R"(/editor/api/.*)", unknown);
    server.Put(R"(/editor/api/.*)", unknown);
    server.Delete(R"(/editor/api/.*)", unknown);
}

} // namespace vilmora::webplatform::editor
