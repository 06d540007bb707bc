/*
 * Builds the whole server in PlatformServer::start and runs it on one thread until stop. Start
 * works in stages: the certificates, database and content are prepared first, then moved into a
 * heap-allocated State, then the routes are wired to that State, and last the port is bound and
 * the thread started. A failure in an earlier stage returns an error with no thread running. The
 * handlers work through pointers into State, which is why it is never moved once it is filled.
 */
#include "platform_server.h"

#include "routes.h"
#include "editor/editor_routes.h"

#include <atomic>
#include <charconv>
#include <iostream>
#include <thread>

namespace vilmora::webplatform {

namespace {

// Control characters of a request path would break the one-line log format.
std::string printable(std::string text)
{
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be
    // negative there and be replaced as control characters. A path of "/a", a line feed and "b" is
    // logged as "/a?b".
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    return text;
}

std::string logLine(const httplib::Request& req, const httplib::Response& res)
{
    // The header is preferred because a response that is streamed rather than held in res.body
    // would otherwise be logged with 0 bytes.
    const auto length = res.get_header_value("Content-Length");
    const auto bytes = length.empty() ? std::to_string(res.body.size()) : length;
    return req.method + " " + printable(req.path) + " " + std::to_string(res.status) + " " + bytes;
}

// Where requests over their body limit are answered; no client path can reach it (a space).
const std::string kTooLargePath = "/ too large";

} // namespace


// The order of the members is a rule: they are destroyed from the last to the first, so the server
// goes before the contexts its handlers use, and those go before the stores and the database. A
// new member belongs below whatever it refers to. The thread must have been joined by then, since
// destroying a joinable std::thread ends the program.
struct PlatformServer::State {
    ServerConfig config;
    Certificates certificates;
    std::unique_ptr<db::SqlDatabase> database;
    std::unique_ptr<db::CatalogueStore> catalogue;
    std::unique_ptr<db::ReceivedStore> received;
    PublishedContent content;
    std::unique_ptr<TileCache> tiles;
    std::unique_ptr<RouteContext> routes;
    std::unique_ptr<editor::EditorContext> editor;
    std::unique_ptr<TlsServer> server;
    std::thread thread;
    std::atomic<bool> finished{false};
    int port = 0;
};

platform::Result<std::unique_ptr<PlatformServer>> PlatformServer::start(ServerConfig config)
{
    if (!config.now)
        config.now = [] { return std::chrono::system_clock::now(); };
    if (!config.requestLog)
        config.requestLog = [](const std::string& line) { std::cerr << line << std::endl; };

    std::error_code error;
    // Has to come first, as the certificates and the default database file live in this folder. A
    // folder that already exists is no error.
    std::filesystem::create_directories(config.dataDir, error);
    if (error)
        return platform::Error{"cannot create " + config.dataDir.string() + ": " + error.message()};

    auto certificates = VILMORA_TRY(Certificates::loadOrCreate(config.dataDir));
    auto database = VILMORA_TRY(db::openDatabase(databaseLocation(config)));
    auto catalogue = VILMORA_TRY(loadCatalogue(config.contentDir));
    auto outline = VILMORA_TRY(loadMapOutline(config.contentDir));
    auto content = VILMORA_TRY(publishContent(std::move(catalogue), config.dataDir));
    // A store for this one call. The lasting one is made below, once the database has its place in
    // State.
    db::CatalogueStore catalogueStore(*database);
    VILMORA_TRY(catalogueStore.recordGames(content.games));

    auto state = std::make_unique<State>();
    // config is empty from here on; everything below reads state->config.
    state->config = std::move(config);
    state->certificates = std::move(certificates);
    state->database = std::move(database);
    state->catalogue = std::make_unique<db::CatalogueStore>(*state->database);
    state->received = std::make_unique<db::ReceivedStore>(*state->database);
    state->content = std::move(content);
    state->tiles = std::make_unique<TileCache>(std::move(outline));
    state->routes = std::make_unique<RouteContext>(
        RouteContext{state->content, *state->catalogue, *state->received, state->config.now, *state->tiles});
    // The fallbacks must be in place before the EditorContext below is given the paths.
    if (state->config.editorPagesDir.empty())
        state->config.editorPagesDir = VILMORA_EDITOR_PAGES;
    if (state->config.leafletDir.empty())
        state->config.leafletDir = VILMORA_LEAFLET_DIR;
    db::SqlDatabase& records = *state->database;
    // The editor's lambda captures this plain pointer instead of state, which is moved away at the
    // end of start. The store itself stays where it is on the heap.
    db::ReceivedStore* received = state->received.get();
    state->editor = std::make_unique<editor::EditorContext>(editor::EditorContext{
        {state->config.dataDir, state->config.editorPagesDir, state->config.leafletDir, state->config.passwordCost},
        editor::AccountStore(records), editor::SessionStore(records), editor::LoginAttempts(records),
        editor::GameStore(records), [received](int id) { return received->forms(id); }, state->content,
        state->config.now});
    // Points into the EditorContext, which must therefore not be replaced while the routes can
    // still call editorGames.
    editor::GameStore* games = &state->editor->games;
    state->routes->editorGames = [games] { return editor::catalogueGames(*games); };
    state->routes->storageDir = state->config.dataDir / "storage";

    const Certificates* chain = &state->certificates;
    state->server = std::make_unique<TlsServer>(
        [chain](SSL_CTX& context) { return chain->configure(context); }, state->config.limits);
    if (!state->server->is_valid())
        return platform::Error{"the TLS context cannot be set up with the certificate chain"};
    // Media uploads may be larger than anything else; every other request keeps the server's limit.
    // A request over its route's limit is sent to a handler that reads its body away unkept and
    // answers 413, so that the client still gets the answer (a socket closed on unread data would
    // lose it).
    const std::size_t maxBody = state->config.maxBodyBytes;
    // The library has one limit for all routes, so it is set to the largest that any of them
    // needs, and the handler below applies the smaller ones.
    state->server->set_payload_max_length(editor::largestBody(maxBody));
    state->server->set_pre_routing_handler([maxBody](const httplib::Request& req, httplib::Response&) {
        const std::string length = req.get_header_value("Content-Length");
        std::uint64_t declared = 0;
        std::from_chars(length.data(), length.data() + length.size(), declared);
        // Changing the path here works because routing has not happened yet: Unhandled lets the
        // server go on and match the new path, which leads to tooLarge. The access log then shows
        // kTooLargePath instead of the path the client asked for.
        if (declared > editor::bodyLimit(req, maxBody))
            const_cast<httplib::Request&>(req).path = kTooLargePath; // the server's own request object
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Taking a ContentReader keeps the library from collecting the body in req.body first.
    // Returning true asks for the next piece, so the body is read to its end and dropped.
    auto tooLarge = [](const httplib::Request&, httplib::Response& res, const httplib::ContentReader& reader) {
        reader([](const char*, std::size_t) { return true; });
        res.status = 413;
        res.set_content("the request body is too large", "text/plain; charset=utf-8");
    };
    state->server->Post(kTooLargePath, tooLarge);
    state->server->Put(kTooLargePath, tooLarge);
    installRoutes(*state->server, *state->routes);
    editor::installEditorRoutes(*state->server, *state->editor);
    auto log = state->config.requestLog;
    state->server->set_logger(
        [log](const httplib::Request& req, const httplib::Response& res) { log(logLine(req, res)); });

    const int requested = state->config.port;
    const auto& host = state->config.host;
    // Binding on the calling thread lets start report a port that is taken, and makes the real
    // number known when 0 was requested.
    state->port = state->server->bind(host, requested);
    if (state->port <= 0)
        return platform::Error{"cannot listen on " + host + ":" + std::to_string(requested)};

    State* raw = state.get();
    // listen_after_bind blocks until the server is stopped. The thread gets the raw State pointer,
    // which stays valid because the destructor joins the thread before State is freed.
    state->thread = std::thread([raw] {
        raw->server->listen_after_bind();
        raw->finished = true;
    });
    // stop() only reaches a server whose accept loop runs, so wait for it to start.
    while (!raw->server->is_running() && !raw->finished)
        std::this_thread::yield();
    return std::unique_ptr<PlatformServer>(new PlatformServer(std::move(state)));
}

PlatformServer::PlatformServer(std::unique_ptr<State> state) : m_state(std::move(state)) {}

PlatformServer::~PlatformServer()
{
    stop();
}

int PlatformServer::port() const
{
    return m_state->port;
}

std::size_t PlatformServer::openConnections() const
{
    return m_state->server->openConnections();
}

const Certificates& PlatformServer::certificates() const
{
    return m_state->certificates;
}

const PublishedContent& PlatformServer::content() const
{
    return m_state->content;
}

db::SqlDatabase& PlatformServer::database()
{
    return *m_state->database;
}

db::ReceivedStore& PlatformServer::received()
{
    return *m_state->received;
}

std::string databaseLocation(const ServerConfig& config)
{
    // With dataDir "/srv/data" and no database set, this gives "/srv/data/platform.db".
    return config.database.empty() ? (config.dataDir / "platform.db").string() : config.database;
}

void PlatformServer::stop()
{
    // After the first stop the thread has been joined and is no longer joinable, so a later call,
    // such as the destructor's, returns here.
    if (!m_state->thread.joinable())
        return;
    // The order matters: join waits for the accept loop, which ends only once the server has been
    // told to stop.
    m_state->server->stop();
    m_state->thread.join();
}

} // namespace vilmora::webplatform
