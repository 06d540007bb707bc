/*
 * Keeps accounts, sessions and failed logins in the database, with one transaction for each store
 * call. Values go into SQL as text parameters and come back as optional text, which number() and
 * accountOf() turn into typed fields. The work of a transaction may run again after contention, so
 * results leave the lambdas through variables of the enclosing method, which are returned only
 * after the transaction has succeeded. Sessions are joined to their accounts at each lookup, so a
 * changed account shows at once. LoginAttempts only stores and fetches times; shutOutBy() decides
 * on them without a database.
 */
#include "accounts.h"

#include <algorithm>
#include <cctype>

namespace vilmora::webplatform::editor {

namespace {

using db::Row;
using db::Value;

std::string lowerCase(std::string_view text)
{
    std::string out(text);
    // tolower is defined only for unsigned char values and EOF, so bytes above 127 must not arrive
    // as negative numbers.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::int64_t number(const Value& value)
{
    // SQL NULL becomes 0, while text that does not begin with a number makes stoll throw.
    return value ? std::stoll(*value) : 0;
}

// accountOf() reads these by position, so the order must match it. SessionStore::find() spells out
// the same five columns with a table prefix and has to change along with them.
constexpr std::string_view kAccountColumns = "id, email, role, password_hash, must_change_password";

Account accountOf(const Row& row)
{
    // A role that parseRole() does not know falls back to Teacher, so that it cannot grant
    // administrator rights.
    return {number(row[0]), row[1].value_or(""), parseRole(row[2].value_or("")).value_or(Role::Teacher),
        row[3].value_or(""), number(row[4]) != 0};
}

} // namespace

std::string_view roleName(Role role)
{
    return role == Role::Admin ? "admin" : "teacher";
}

std::optional<Role> parseRole(std::string_view text)
{
    if (text == "teacher")
        return Role::Teacher;
    if (text == "admin")
        return Role::Admin;
    return std::nullopt;
}

platform::Result<std::int64_t> AccountStore::create(
    std::string_view email, Role role, const std::string& passwordHash, Password password)
{
    std::int64_t id = 0;
    const std::string address = lowerCase(email);
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        // On a conflict the insert returns no row, which is reported below as an address already
        // taken. Check and insert are one statement, which leaves no gap between them for another
        // writer.
        auto rows = VILMORA_TRY(session.query(
            "INSERT INTO editor_accounts (email, role, password_hash, must_change_password) VALUES ($1, $2, $3, $4) "
            "ON CONFLICT DO NOTHING RETURNING id",
            {address, std::string(roleName(role)), passwordHash, std::string(password == Password::OneTime ? "1" : "0")}));
        if (rows.empty())
            return platform::Error{"an account for " + address + " exists already"};
        id = number(rows[0][0]);
        return platform::success();
    }));
    return id;
}

platform::Result<std::optional<Account>> AccountStore::findByEmail(std::string_view email)
{
    std::optional<Account> found;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        auto rows = VILMORA_TRY(session.query(
            "SELECT " + std::string(kAccountColumns) + " FROM editor_accounts WHERE email = $1", {lowerCase(email)}));
        if (!rows.empty())
            found = accountOf(rows[0]);
        return platform::success();
    }));
    return found;
}

platform::Result<std::optional<Account>> AccountStore::find(std::int64_t id)
{
    std::optional<Account> found;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        auto rows = VILMORA_TRY(session.query(
            "SELECT " + std::string(kAccountColumns) + " FROM editor_accounts WHERE id = $1", {std::to_string(id)}));
        // An unknown id is a success that holds nothing; an error means that the database work
        // failed.
        if (!rows.empty())
            found = accountOf(rows[0]);
        return platform::success();
    }));
    return found;
}

platform::Result<void> AccountStore::setPassword(std::int64_t id, const std::string& passwordHash)
{
    return m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        // Hash and mark change in one statement, so the account's own password is never stored
        // with the one-time mark still set.
        VILMORA_TRY(session.execute(
            "UPDATE editor_accounts SET password_hash = $1, must_change_password = 0 WHERE id = $2",
            {passwordHash, std::to_string(id)}));
        return platform::success();
    });
}

platform::Result<std::vector<Account>> AccountStore::list()
{
    std::vector<Account> accounts;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        // A repeated attempt runs this lambda again, and without the clear the rows of the failed
        // attempt would be listed twice.
        accounts.clear();
        auto rows = VILMORA_TRY(
            session.query("SELECT " + std::string(kAccountColumns) + " FROM editor_accounts ORDER BY email"));
        for (const auto& row : rows)
            accounts.push_back(accountOf(row));
        return platform::success();
    }));
    return accounts;
}

platform::Result<bool> AccountStore::remove(std::int64_t id)
{
    bool removed = false;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        const std::vector<Value> key{std::to_string(id)};
        // Sessions go first, in the same transaction, so that none is left naming an account that
        // is gone. The row count of the second delete tells whether there was an account.
        VILMORA_TRY(session.execute("DELETE FROM editor_sessions WHERE account_id = $1", key));
        removed = VILMORA_TRY(session.execute("DELETE FROM editor_accounts WHERE id = $1", key)) > 0;
        return platform::success();
    }));
    return removed;
}

platform::Result<void> SessionStore::create(
    std::string_view tokenDigest, std::int64_t accountId, std::string_view csrfToken, std::int64_t expiresAt)
{
    return m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        VILMORA_TRY(session.execute(
            "INSERT INTO editor_sessions (token_digest, account_id, csrf_token, expires_at) VALUES ($1, $2, $3, $4)",
            {std::string(tokenDigest), std::to_string(accountId), std::string(csrfToken), std::to_string(expiresAt)}));
        return platform::success();
    });
}

platform::Result<std::optional<EditorSession>> SessionStore::find(std::string_view tokenDigest, std::int64_t now)
{
    std::optional<EditorSession> found;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        // The end is exclusive: a session with expires_at 1000 is found at 999 and no longer at
        // 1000.
        auto rows = VILMORA_TRY(session.query(
            "SELECT a.id, a.email, a.role, a.password_hash, a.must_change_password, s.csrf_token FROM editor_sessions s "
            "JOIN editor_accounts a ON a.id = s.account_id WHERE s.token_digest = $1 AND s.expires_at > $2",
            {std::string(tokenDigest), std::to_string(now)}));
        // accountOf() reads columns 0 to 4; the session's own token follows at 5.
        if (!rows.empty())
            found = EditorSession{accountOf(rows[0]), rows[0][5].value_or("")};
        return platform::success();
    }));
    return found;
}

platform::Result<void> SessionStore::remove(std::string_view tokenDigest)
{
    return m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        // Deleting a digest that has no row succeeds too, so ending a session twice is no error.
        VILMORA_TRY(session.execute("DELETE FROM editor_sessions WHERE token_digest = $1", {std::string(tokenDigest)}));
        return platform::success();
    });
}

platform::Result<void> LoginAttempts::recordFailure(std::string_view key, std::int64_t now)
{
    return m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        // Old failures can no longer shut anyone out.
        VILMORA_TRY(session.execute("DELETE FROM editor_login_failures WHERE failed_at < $1",
            {std::to_string(now - 2 * kWindowSeconds)}));
        VILMORA_TRY(session.execute("INSERT INTO editor_login_failures (attempt_key, failed_at) VALUES ($1, $2)",
            {std::string(key), std::to_string(now)}));
        return platform::success();
    });
}

platform::Result<bool> LoginAttempts::shutOut(std::string_view key, std::int64_t now)
{
    std::vector<std::int64_t> failures;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        failures.clear();
        // Two windows back are enough: the fifth failure must be under 60 seconds old and the
        // first under 60 seconds before it, so a failure that counts is under 120 seconds old. At
        // now 1000 this reads from 880 on.
        auto rows = VILMORA_TRY(session.query(
            "SELECT failed_at FROM editor_login_failures WHERE attempt_key = $1 AND failed_at >= $2",
            {std::string(key), std::to_string(now - 2 * kWindowSeconds)}));
        for (const auto& row : rows)
            failures.push_back(number(row[0]));
        return platform::success();
    }));
    return shutOutBy(std::move(failures), now);
}

bool shutOutBy(std::vector<std::int64_t> failures, std::int64_t now)
{
    // shutOut() asks for no order, and the differences below only measure a group's span when the
    // times ascend.
    std::sort(failures.begin(), failures.end());
    const int n = LoginAttempts::kFailures;
    // Moves a group of five along the times, with last as the index of its fifth; fewer than five
    // never enter the loop. For 0, 10, 20, 30, 40 the span is 40, so the key is shut out at 90 (40
    // is 50 seconds old) but not at 100 (60 seconds old).
    for (std::size_t last = n - 1; last < failures.size(); ++last) {
        const auto fifth = failures[last];
        // Without now >= fifth, a time ahead of now would have a negative age and pass as recent.
        if (fifth - failures[last - (n - 1)] < LoginAttempts::kWindowSeconds && now - fifth < LoginAttempts::kWindowSeconds
            && now >= fifth)
            return true;
    }
    return false;
}

} // namespace vilmora::webplatform::editor
