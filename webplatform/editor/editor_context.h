#pragma once
// What the editor's request handlers share: the stores, the folders and the clock, and the checks
// every handler starts with (the session, the CSRF token, the game's owner).

#include "accounts.h"
#include "records.h"
#include "game_store.h"
#include "passwords.h"
#include "publisher.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace vilmora::webplatform::editor {

struct EditorConfig {
    std::filesystem::path dataDir;
    std::filesystem::path pagesDir;   // the editor's HTML, CSS and JavaScript
    std::filesystem::path leafletDir; // Debian's libjs-leaflet
    HashCost hashCost = HashCost::Interactive;
};

struct EditorContext {
    EditorConfig config;
    AccountStore accounts;
    SessionStore sessions;
    LoginAttempts attempts;
    GameStore games;
    // The forms the app sent for a game, oldest first.
    std::function<platform::Result<std::vector<ReceivedForm>>(int gameId)> receivedForms;
    const PublishedContent& content;  // the content folder's games, whose ids and codes are taken
    std::function<std::chrono::system_clock::time_point()> now;

    std::int64_t seconds() const;
};

inline constexpr std::string_view kSessionCookie = "vilmora_session";
inline constexpr std::int64_t kSessionSeconds = 12 * 3600;

void answerJson(httplib::Response& res, int status, const nlohmann::json& body);
void answerJsonText(httplib::Response& res, int status, std::string body); // already JSON
void answerError(httplib::Response& res, int status, const std::string& message);

// The session of the request's cookie; answers 401 (or 500) and nothing when there is none.
std::optional<EditorSession> requireSession(EditorContext& context, const httplib::Request& req, httplib::Response& res);
// The same for a write, which must also repeat the session's token in X-CSRF-Token (403 otherwise).
std::optional<EditorSession> requireWrite(EditorContext& context, const httplib::Request& req, httplib::Response& res);
// The draft of the path's id as the session may see it: an administrator sees all, a teacher only
// their own; any other answers 404.
std::optional<Draft> requireGame(EditorContext& context, const EditorSession& session, const std::string& idText,
    httplib::Response& res);

// The draft of the path's first id for a reading or a writing request, with its session checked as
// requireSession or requireWrite does; answers and gives nothing when either is refused.
enum class Access { Read, Write };
std::optional<Draft> requireOwnGame(EditorContext& context, const httplib::Request& req, httplib::Response& res,
    Access access);

// The value of one cookie of the request.
std::optional<std::string> cookieValue(const httplib::Request& req, std::string_view name);

} // namespace vilmora::webplatform::editor
