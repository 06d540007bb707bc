// Accounts, for administrators: the list, a new account with its one-time password, removal.

#include "editor_routes.h"
#include "request_paths.h"

namespace vilmora::webplatform::editor {

namespace {

using nlohmann::json;

// Lets only an administrator's session through. For a teacher it writes the 403 itself, and the
// empty result tells the handler to stop. An empty session passes through without an answer, so
// the check that produced it must have given one already.
std::optional<EditorSession> requireAdmin(std::optional<EditorSession> session, httplib::Response& res)
{
    if (session && session->account.role != Role::Admin) {
        answerError(res, 403, "only an administrator manages accounts");
        return std::nullopt;
    }
    return session;
}

void listAccounts(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    if (!requireAdmin(requireSession(context, req, res), res))
        return;
    auto accounts = context.accounts.list();
    if (!accounts)
        return answerError(res, 500, accounts.message());
    // Only these three fields go out; the password hash stays on the server.
    json list = json::array();
    for (const auto& account : *accounts)
        list.push_back({{"id", account.id}, {"email", account.email}, {"role", roleName(account.role)}});
    answerJson(res, 200, list);
}

void createAccount(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    if (!requireAdmin(requireWrite(context, req, res), res))
        return;
    // With exceptions turned off, broken JSON gives a discarded value that is no object, so it
    // ends in the 400 below just as a wrong type does.
    const json body = json::parse(req.body, nullptr, false);
    const auto role = body.is_object() && body.value("role", json()).is_string()
        ? parseRole(body["role"].get<std::string>()) : std::nullopt;
    // A missing address, or one that is not a string, becomes "", which has no '@' and is refused
    // below.
    const std::string email = body.is_object() && body.value("email", json()).is_string() ? body["email"] : "";
    if (!role || email.find('@') == std::string::npos || email.size() > 254)
        return answerError(res, 400, "the body must be {\"email\": an address, \"role\": \"teacher\" or \"admin\"}");
    // Looking first gives a taken address its 409 before any hash is computed. create() still
    // decides at the insert, as another request may take the address in between.
    auto existing = context.accounts.findByEmail(email);
    if (!existing)
        return answerError(res, 500, existing.message());
    if (*existing)
        return answerError(res, 409, "an account for that address exists already");
    const std::string password = oneTimePassword();
    auto hash = hashPassword(password, context.config.hashCost);
    if (!hash)
        return answerError(res, 500, hash.message());
    auto id = context.accounts.create(email, *role, *hash, AccountStore::Password::OneTime);
    if (!id)
        return answerError(res, 500, id.message());
    // The plain password appears only in this answer, as the account stores just its hash, marked
    // as one-time.
    answerJson(res, 201, {{"id", *id}, {"password", password}});
}

void removeAccount(EditorContext& context, const httplib::Request& req, httplib::Response& res)
{
    auto session = requireAdmin(requireWrite(context, req, res), res);
    if (!session)
        return;
    // The route accepts any text without a slash as the id, so one that does not parse is answered
    // like an unknown account.
    const auto id = parseDecimal(req.matches[1].str());
    if (!id)
        return answerError(res, 404, "no such account");
    // Keeps a lone administrator from deleting the only account that can manage the others.
    if (*id == session->account.id)
        return answerError(res, 409, "an administrator cannot remove their own account");
    auto removed = context.accounts.remove(*id);
    if (!removed)
        return answerError(res, 500, removed.message());
    // No row was deleted, for example because an earlier request had already removed the account.
    if (!*removed)
        return answerError(res, 404, "no such account");
    answerJson(res, 200, {{"ok", true}});
}

} // namespace

void installAccountRoutes(httplib::Server& server, EditorContext& context)
{
    // The handlers run after this function has returned and hold only this pointer, so the context
    // must live as long as the server may call them.
    EditorContext* ctx = &context;
    server.Get("/editor/api/accounts",
        [ctx](const httplib::Request& req, httplib::Response& res) { listAccounts(*ctx, req, res); });
    server.Post("/editor/api/accounts",
        [ctx](const httplib::Request& req, httplib::Response& res) { createAccount(*ctx, req, res); });
    server.Delete(R"(/editor/api/accounts/([^/]+))",
        [ctx](const httplib::Request& req, httplib::Response& res) { removeAccount(*ctx, req, res); });
}

} // namespace vilmora::webplatform::editor
