/*
 * Turns HTTP requests into answers drawn from the published content, the stores, the editor's
 * games and the tile cache. installRoutes binds path patterns to handlers, which parse the
 * captured parts, look up the data and set the answer through the shared RouteContext. A store or
 * editor lookup that fails gives 500 with its message. Packages are streamed from disk in pieces
 * after their handler has returned, so their ranges and readability are settled beforehand.
 */
#include "routes.h"

#include "answers.h"
#include "form_body.h"
#include "forms.h"
#include "privacy_page.h"
#include "request_paths.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <memory>

namespace vilmora::webplatform {

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kText = "text/plain; charset=utf-8";

void answerText(httplib::Response& res, int status, const std::string& text)
{
    res.status = status;
    res.set_content(text, kText);
}

// The content folder's games followed by the editor's.
platform::Result<std::vector<Game>> allGames(const RouteContext& context)
{
    std::vector<Game> games = context.content.games;
    // The editor is asked on each call and nothing is kept, so the answer follows what it has
    // published by then. Its failure fails the whole list.
    if (context.editorGames) {
        auto published = VILMORA_TRY(context.editorGames());
        games.insert(games.end(), std::make_move_iterator(published.begin()), std::make_move_iterator(published.end()));
    }
    return games;
}

// The content folder is searched first, so its game wins over an editor's game of the same id and
// kind, and the editor is not asked at all. An error means the games could not be listed; an empty
// optional means that there is no such game.
platform::Result<std::optional<Game>> findGame(const RouteContext& context, int id, PackageKind kind)
{
    if (const Game* game = context.content.find(id, kind))
        return std::optional<Game>(*game);
    const bool privado = kind == PackageKind::PrivateGame;
    for (auto& game : VILMORA_TRY(allGames(context))) {
        if (game.id == id && game.privado == privado)
            return std::optional<Game>(std::move(game));
    }
    return std::optional<Game>();
}

bool sameCode(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        // std::tolower is undefined for negative values other than EOF, which a plain char above
        // 127 may be; hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

void catalogue(const RouteContext& context, const httplib::Request& req, httplib::Response& res)
{
    const auto lg = parseDecimal(req.matches[1].str());
    if (!lg)
        return answerText(res, 400, "the language code must be a decimal number");
    const auto games = allGames(context);
    if (!games)
        return answerText(res, 500, games.message());
    res.set_content(catalogueAnswer(*games, *lg), kJson);
}

void privateGame(const RouteContext& context, const httplib::Request& req, httplib::Response& res)
{
    // The result has three outcomes: an error, an id the catalogue knows for this code, or no id.
    // In the last case the loop below compares the code with each game's own, ignoring case.
    const auto id = context.catalogue.privateGameId(req.matches[1].str());
    if (!id)
        return answerText(res, 500, id.message());
    auto games = allGames(context);
    if (!games)
        return answerText(res, 500, games.message());
    const std::string code = req.matches[1].str();
    for (const auto& game : *games) {
        // The content folder's codes are the catalogue's; the editor's are the published versions'.
        const bool found = *id ? game.id == **id : !code.empty() && sameCode(game.codigo, code);
        // The private flag is needed with either way of matching: a public game may have the same
        // id and would otherwise be returned.
        if (game.privado && found)
            return res.set_content(catalogueEntry(game).dump(), kJson);
    }
    // An unknown code gets the body null here, unlike an unknown id in gameInfo, which gets 404.
    res.set_content("null", kText);
}

// Only public games are described by id; a private game is reached through its code.
void gameInfo(const RouteContext& context, const httplib::Request& req, httplib::Response& res)
{
    const auto id = parseDecimal(req.matches[1].str());
    if (!id)
        return answerText(res, 400, "the game id must be a decimal number");
    const auto game = findGame(context, *id, PackageKind::PublicGame);
    // Two layers are unwrapped in turn: the lookup itself may have failed (500), or it worked and
    // found nothing (404).
    if (!game)
        return answerText(res, 500, game.message());
    if (!*game)
        return answerText(res, 404, "no such game");
    res.set_content((*game)->info.dump(), kJson);
}

// A form is kept only when its body is URL-encoded and every field passes its form's check.
// The body is read here rather than by the HTTP library, which refuses URL-encoded bodies over 8 KiB;
// the server's body limit (8 MiB) holds either way.
void storeForm(std::string_view path, const RouteContext& context, const httplib::Request& req,
    httplib::Response& res, const httplib::ContentReader& reader)
{
    // Only the start is compared, so a parameter such as "; charset=UTF-8" may follow. A refusal
    // here comes before any of the body is read.
    if (!req.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
        return answerText(res, 400, "the form must be application/x-www-form-urlencoded");
    std::string body;
    // The reader gives false when the body is too large or breaks off. In the first case the
    // library has already put 413 in the status, which tells the two apart.
    if (!reader([&](const char* data, std::size_t length) {
            body.append(data, length);
            return true;
        }))
        return res.status == 413 ? answerText(res, 413, "the form is over the size limit")
                                 : answerText(res, 400, "the form could not be read whole");
    auto fields = parseFormBody(body);
    if (!fields)
        return answerText(res, 400, fields.message());
    auto form = acceptForm(path, std::move(*fields), utcText(context.now()));
    if (!form)
        return answerText(res, 400, form.message());
    // A repeat of a form already kept (same game and start stamp) is acknowledged like the first.
    if (auto saved = context.received.save(*form); !saved)
        return answerText(res, 500, saved.message());
    answerText(res, 200, "ok");
}

// The results of a game are its author's, on the editor's results page.
void gameWebPage(const httplib::Request& req, httplib::Response& res)
{
    const auto id = parseDecimal(req.matches[1].str());
    if (!id)
        return answerText(res, 404, "not found");
    res.status = 303;
    // The address is built from the parsed number, not from the text of the path, so /jogos/007
    // leads to id=7.
    res.set_header("Location", "/editor/results?id=" + std::to_string(*id));
}

void mapTile(const RouteContext& context, const httplib::Request& req, httplib::Response& res)
{
    // No key means either a part that is not a plain number or a tile outside the zoom's grid;
    // both get the same 404.
    const auto key = parseTileKey(req.matches[1].str(), req.matches[2].str(), req.matches[3].str());
    if (!key)
        return answerText(res, 404, "not found");
    // Clients may reuse a tile for 86400 seconds, one day, so a change to the map can take that
    // long to reach them.
    res.set_header("Cache-Control", "public, max-age=86400");
    res.set_content(context.tiles.tile(*key), "image/png");
}

// Whether no range of a Range header falls inside a body of `size` bytes (then the answer is 416).
bool unsatisfiable(const httplib::Ranges& ranges, std::size_t size)
{
    const auto total = static_cast<ssize_t>(size);
    // The library writes a missing end as -1: "bytes=500-" is {500, -1}, and "bytes=-500", the
    // last 500 bytes, is {-1, 500}. For 1000 bytes, {1000, -1} and {-1, 0} select nothing, while
    // {900, 5000} still selects the last 100. An empty file satisfies no range.
    return !ranges.empty() && std::all_of(ranges.begin(), ranges.end(), [total](const httplib::Range& range) {
        const auto [first, last] = range;
        return first >= 0 ? first >= total || (last >= 0 && last < first) : last <= 0 || total == 0;
    });
}

// A range that no byte of a streamed answer of `size` bytes satisfies gets 416 with the size (the
// library would answer 206 with a wrapped length); ranges past the end are cut at the end. False when
// the answer is made.
bool acceptRanges(const httplib::Request& req, httplib::Response& res, std::size_t size)
{
    if (req.ranges.empty())
        return true;
    // The library reads the ranges after this handler: cleared, it sends the answer as it is.
    auto& ranges = const_cast<httplib::Ranges&>(req.ranges);
    if (unsatisfiable(ranges, size)) {
        ranges.clear();
        res.set_header("Content-Range", "bytes */" + std::to_string(size));
        answerText(res, 416, "range not satisfiable");
        return false;
    }
    // With 1000 bytes, {900, 5000} becomes {900, 999}, and {-1, 5000}, a suffix longer than the
    // file, becomes {-1, 1000}, the whole of it.
    for (auto& [first, last] : ranges) {
        if (first >= 0 && last >= static_cast<ssize_t>(size))
            last = static_cast<ssize_t>(size) - 1;
        if (first < 0 && last > static_cast<ssize_t>(size))
            last = static_cast<ssize_t>(size);
    }
    return true;
}

// Content packages come from the table that publishContent built. Game packages missing there are
// looked up among the editor's games, and their path is worked out by packagePath, so both sides
// must keep the same folder layout. The book pack is no game and is served from the table only.
void package(const RouteContext& context, const httplib::Request& req, httplib::Response& res)
{
    const auto key = parseStoragePath(req.matches[1].str());
    // A path that does not parse is given the same end iterator as a key that is not in the table,
    // so one test below covers both.
    const auto found = key ? context.content.packages.find(*key) : context.content.packages.end();
    std::filesystem::path file;
    if (found != context.content.packages.end()) {
        file = found->second;
    } else if (key && key->kind != PackageKind::ArBooks) {
        const auto game = findGame(context, key->id, key->kind);
        if (!game)
            return answerText(res, 500, game.message());
        if (!*game)
            return answerText(res, 404, "not found");
        file = packagePath(context.storageDir, **game);
    } else {
        return answerText(res, 404, "not found");
    }

    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // The file is opened before the answer starts, while the status can still become 500. The
    // shared pointer keeps it open for the provider, which runs after this function returns and
    // must be copyable, as a stream is not.
    auto stream = std::make_shared<std::ifstream>(file, std::ios::binary);
    if (error || !*stream)
        return answerText(res, 500, "the package cannot be read");
    if (!acceptRanges(req, res, static_cast<std::size_t>(size)))
        return;
    res.set_content_provider(static_cast<std::size_t>(size), "application/zip",
        [stream](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            // The library calls this repeatedly with the next offset until the announced size is
            // sent; one call sends at most 64 KiB.
            std::array<char, 64 * 1024> buffer;
            // A read that reached the end leaves the fail flag set, and seekg would then do
            // nothing; clearing it lets the next call or range seek again.
            stream->clear();
            stream->seekg(static_cast<std::streamoff>(offset));
            stream->read(buffer.data(), static_cast<std::streamsize>(std::min(length, buffer.size())));
            const auto got = stream->gcount();
            // Reading nothing returns false and ends the transfer, for instance when the file has
            // become shorter than the announced size.
            return got > 0 && sink.write(buffer.data(), static_cast<std::size_t>(got));
        });
}

} // namespace

std::string utcText(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    // gmtime_r fills the caller's own struct, whereas gmtime shares one between threads, and
    // requests may run at the same time.
    gmtime_r(&seconds, &parts);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

void installRoutes(httplib::Server& server, const RouteContext& context)
{
    // The handlers capture this pointer and not a copy, so they work on the caller's context for
    // as long as the server runs.
    const RouteContext* ctx = &context;
    server.Get(R"(/api/getjogoslg_2/([^/]*))",
        [ctx](const httplib::Request& req, httplib::Response& res) { catalogue(*ctx, req, res); });
    // This pattern also takes slashes and an empty code, leaving it to privateGame to answer them.
    server.Get(R"(/api/getjogoprivado/(.*))",
        [ctx](const httplib::Request& req, httplib::Response& res) { privateGame(*ctx, req, res); });
    server.Get(R"(/api/getinfoofjogo/([^/]*))",
        [ctx](const httplib::Request& req, httplib::Response& res) { gameInfo(*ctx, req, res); });
    for (const auto path : {kStatisticsForm, kSensorLogForm}) {
        // Taking a ContentReader makes the library leave the body unread for storeForm. The path
        // is captured by value because the loop variable is gone when a request comes.
        server.Post("/api/" + std::string(path),
            [ctx, path](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                storeForm(path, *ctx, req, res, reader);
            });
    }
    server.Get(R"(/tiles/([^/]*)/([^/]*)/([^/]*)\.png)",
        [ctx](const httplib::Request& req, httplib::Response& res) { mapTile(*ctx, req, res); });
    server.Get(R"(/jogos/([^/]*))",
        [](const httplib::Request& req, httplib::Response& res) { gameWebPage(req, res); });
    server.Get(R"(/storage/(.*))",
        [ctx](const httplib::Request& req, httplib::Response& res) { package(*ctx, req, res); });
    server.Get("/privacidade.php", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(privacyPage(), "text/html; charset=utf-8");
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Only an empty body is filled in, so the messages that handlers set through answerText
        // stay as they are.
        if (res.body.empty())
            res.set_content(res.status == 404 ? "not found" : "error", kText);
    });
}

} // namespace vilmora::webplatform
