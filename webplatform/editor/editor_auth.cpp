// The editor's sign-in: login, logout, the session's own description, and the checks of every
// other handler.

#include "editor_context.h"
#include "editor_routes.h"
#include "request_paths.h"

namespace vilmora::webplatform::editor {

namespace {

using nlohmann::json;

// With a token and 43200 seconds (12 * 3600) this sets the login cookie; with an empty token and 0
// it deletes it. Both go through here because a browser only drops a cookie whose name and Path
// match the one it holds. HttpOnly hides the token from the page's scripts.
std::string sessionCookie(const std::string& token, std::int64_t maxAge)
{
    return std::string(kSessionCookie) + "=" + token + "; Path=/editor; Max-Age=" + std::to_string(maxAge)
        + "; HttpOnly; Secure; SameSite=Strict";
}

// The CSRF token travels in the body because the page must repeat it in X-CSRF-Token on each
// write.
json sessionJson(const EditorSession& session)
{
    return {{"email", session.account.email}, {"role", roleName(session.account.role)}, {"csrf", session.csrfToken},
        {"must_change", session.account.mustChangePassword}};
}

// The account's own password in place of the one it has (a one-time password, say).
void changePassword(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    auto session = requireWrite(context, req, res);
    if (!session)
        return;
    // With false as the third argument a malformed body gives a discarded value instead of an
    // exception, and is_object() then refuses it. value() needs an object, so that test comes
    // first; a missing key yields null, which fails is_string().
    const json body = json::parse(req.body, nullptr, false);
    if (!body.is_object() || !body.value("password", json()).is_string() || !body.value("new", json()).is_string())
        return answerError(res, 400, "the body must be {\"password\": the current one, \"new\": the new one}");
    const std::string current = body["password"], chosen = body["new"];
    if (!verifyPassword(current, session->account.passwordHash))
        return answerError(res, 403, "the current password is wrong");
    if (chosen.size() < 8 || chosen.size() > 1024 || chosen == current)
        return answerError(res, 400, "the new password must have 8 characters or more and differ from the current one");
    auto hash = hashPassword(chosen, context.config.hashCost);
    if (!hash)
        return answerError(res, 500, hash.message());
    if (auto set = context.accounts.setPassword(session->account.id, *hash); !set)
        return answerError(res, 500, set.message());
    // The session was read before the change and still holds the old flag; without this the answer
    // would send the page back to choosing a password.
    session->account.mustChangePassword = false;
    answerJson(res, 200, sessionJson(*session));
}

void login(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    const json body = json::parse(req.body, nullptr, false);
    if (!body.is_object() || !body.contains("email") || !body["email"].is_string() || !body.contains("password")
        || !body["password"].is_string())
        return answerError(res, 400, "the body must be {\"email\": ..., \"password\": ...}");
    std::string email = body["email"];
    std::transform(email.begin(), email.end(), email.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string password = body["password"];
    const std::int64_t now = context.seconds();
    // Each attempt counts against the account and against the sender's address, so neither many
    // passwords for one account nor many accounts from one address go uncounted. The e-mail is
    // already in lower case here, so "Ana@x" and "ana@x" share one count.
    const std::string keys[] = {"account:" + email, "address:" + req.remote_addr};
    for (const auto& key : keys) {
        auto shut = context.attempts.shutOut(key, now);
        if (!shut)
            return answerError(res, 500, shut.message());
        if (*shut) {
            res.set_header("Retry-After", std::to_string(LoginAttempts::kWindowSeconds));
            return answerError(res, 429, "too many failed logins; try again in a minute");
        }
    }
    auto account = context.accounts.findByEmail(email);
    if (!account)
        return answerError(res, 500, account.message());
    // An address without an account costs the same time as a wrong password.
    static const std::string kNoAccount = hashPassword("no account", context.config.hashCost).value();
    // verifyPassword must stay the left operand below: with !known first, the || would skip the
    // hashing for an unknown address and the answer would come back sooner. Unknown addresses also
    // record failures and get the same 401 text.
    const bool known = account->has_value();
    if (!verifyPassword(password, known ? (*account)->passwordHash : kNoAccount) || !known) {
        for (const auto& key : keys) {
            if (auto recorded = context.attempts.recordFailure(key, now); !recorded)
                return answerError(res, 500, recorded.message());
        }
        return answerError(res, 401, "wrong e-mail or password");
    }
    // The token itself goes only into the cookie; the store receives its digest, which
    // requireSession computes again from the cookie to find the session.
    const std::string token = randomToken();
    EditorSession session{**account, randomToken()};
    if (auto created = context.sessions.create(tokenDigest(token), session.account.id, session.csrfToken,
            now + kSessionSeconds);
        !created)
        return answerError(res, 500, created.message());
    res.set_header("Set-Cookie", sessionCookie(token, kSessionSeconds));
    answerJson(res, 200, sessionJson(session));
}

void logout(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    if (!requireWrite(context, req, res))
        return;
    // The cookie is certain to be there: requireWrite passes only after requireSession has read it
    // from this same request.
    if (auto removed = context.sessions.remove(tokenDigest(*cookieValue(req, kSessionCookie))); !removed)
        return answerError(res, 500, removed.message());
    res.set_header("Set-Cookie", sessionCookie("", 0));
    answerJson(res, 200, {{"ok", true}});
}

void describeSession(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    // A page that was reloaded gets its CSRF token back here. It asks for requireSession only, so
    // it also answers while a one-time password is still in place.
    if (auto session = requireSession(context, req, res))
        answerJson(res, 200, sessionJson(*session));
}

} // namespace

std::int64_t EditorContext::seconds() const
{
    // Takes the time from the context's own clock, so expiry and failed-login times all follow
    // whatever now is set to. Fractions of a second are cut off.
    return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
}

void answerJson(httplib::Response& res, int status, const json& body)
{
    // Strings in the body must be valid UTF-8, since dump() throws on anything else.
    answerJsonText(res, status, body.dump());
}

void answerJsonText(httplib::Response& res, int status, std::string body)
{
    res.status = status;
    // Answers can carry the CSRF token and private codes, so no cache may keep them.
    res.set_header("Cache-Control", "no-store");
    res.set_content(std::move(body), "application/json; charset=utf-8");
}

void answerError(httplib::Response& res, int status, const std::string& message)
{
    answerJson(res, status, {{"error", message}});
}

std::optional<std::string> cookieValue(const httplib::Request& req, std::string_view name)
{
    const std::string header = req.get_header_value("Cookie");
    std::string_view rest = header;
    while (!rest.empty()) {
        // For "a=1; b=2" the first end is 3, the pair is "a=1" and " b=2" remains, whose space is
        // stripped below. For the last pair find() gives npos, which min() turns into the size;
        // the second min() then empties rest and ends the loop.
        const auto end = std::min(rest.find(';'), rest.size());
        std::string_view pair = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        while (!pair.empty() && pair.front() == ' ')
            pair.remove_prefix(1);
        // Splits at the first "=", so a value may itself contain "=". The name must match exactly,
        // and the first matching cookie wins.
        const auto equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == name)
            return std::string(pair.substr(equals + 1));
    }
    return std::nullopt;
}

std::optional<EditorSession> requireSession(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    const auto token = cookieValue(req, kSessionCookie);
    // A token of any other length is refused here, without a digest or a store lookup.
    if (!token || token->size() != 64) {
        answerError(res, 401, "not signed in");
        return std::nullopt;
    }
    auto session = context.sessions.find(tokenDigest(*token), context.seconds());
    if (!session) {
        answerError(res, 500, session.message());
        return std::nullopt;
    }
    // A store failure was answered with 500 above; a session not found gets 401 and the empty
    // optional is returned, so the caller only has to stop.
    if (!*session)
        answerError(res, 401, "not signed in");
    return *session;
}

std::optional<EditorSession> requireWrite(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    auto session = requireSession(context, req, res);
    // The session comes first, so a request without one gets 401 rather than 403. A missing header
    // reads as an empty string and goes through the same comparison.
    if (session && !sameSecret(req.get_header_value("X-CSRF-Token"), session->csrfToken)) {
        answerError(res, 403, "the request lacks the session's X-CSRF-Token");
        return std::nullopt;
    }
    // A one-time password opens only the way to the account's own.
    if (session && session->account.mustChangePassword && req.path != "/editor/api/password"
        && req.path != "/editor/api/logout") {
        answerError(res, 403, "choose your own password first");
        return std::nullopt;
    }
    return session;
}

std::optional<Draft> requireGame(EditorContext& context, const EditorSession& session, const std::string& idText,
    httplib::Response& res)
{
    // An id that is no number becomes a successful but empty lookup, so it ends in the same 404 as
    // an id without a game.
    const auto id = parseDecimal(idText);
    auto draft = id ? context.games.find(*id) : platform::Result<std::optional<Draft>>(std::optional<Draft>{});
    if (!draft) {
        answerError(res, 500, draft.message());
        return std::nullopt;
    }
    // Another teacher's game gets the same answer as a missing one, so the reply does not tell
    // which ids exist.
    if (!*draft || (session.account.role != Role::Admin && (*draft)->ownerId != session.account.id)) {
        answerError(res, 404, "no such game");
        return std::nullopt;
    }
    return *draft;
}

std::optional<Draft> requireOwnGame(EditorContext& context, const httplib::Request& req, httplib::Response& res,
    Access access)
{
    auto session = access == Access::Write ? requireWrite(context, req, res) : requireSession(context, req, res);
    if (!session)
        return std::nullopt;
    // Every route that uses this must have the game's id as the first capture group of its
    // pattern.
    return requireGame(context, *session, req.matches[1].str(), res);
}

void installAuthRoutes(httplib::Server& server, EditorContext& context)
{
    // The handlers keep this pointer, so the context must outlive the server's use of them.
    EditorContext* ctx = &context;
    server.Post("/editor/api/login", [ctx](const httplib::Request& req, httplib::Response& res) { login(*ctx, req, res); });
    server.Post("/editor/api/logout", [ctx](const httplib::Request& req, httplib::Response& res) { logout(*ctx, req, res); });
    server.Post("/editor/api/password",
        [ctx](const httplib::Request& req, httplib::Response& res) { changePassword(*ctx, req, res); });
    server.Get("/editor/api/session",
        [ctx](const httplib::Request& req, httplib::Response& res) { describeSession(*ctx, req, res); });
}

} // namespace vilmora::webplatform::editor
