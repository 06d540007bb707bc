#pragma once
// Teachers' and administrators' accounts, their sessions, and the count of failed logins.

#include "db/sql_database.h"
#include "platform/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora::webplatform::editor {

enum class Role { Teacher, Admin };
std::string_view roleName(Role role); // "teacher", "admin"
std::optional<Role> parseRole(std::string_view text);

struct Account {
    std::int64_t id = 0;
    std::string email;
    Role role = Role::Teacher;
    std::string passwordHash;
    // A one-time password was given: it serves only to choose the account's own.
    bool mustChangePassword = false;
};

// E-mail addresses are kept in lower case, so that one person has one account.
class AccountStore {
public:
    explicit AccountStore(db::SqlDatabase& database) : m_database(database) {}

    // Fails when the address already has an account. A OneTime password was made for the account
    // and shown once: it must be changed at the first login.
    enum class Password { Own, OneTime };
    platform::Result<std::int64_t> create(std::string_view email, Role role, const std::string& passwordHash,
        Password password = Password::Own);
    // The account's own new password; it is no longer one-time.
    platform::Result<void> setPassword(std::int64_t id, const std::string& passwordHash);
    platform::Result<std::optional<Account>> findByEmail(std::string_view email);
    platform::Result<std::optional<Account>> find(std::int64_t id);
    platform::Result<std::vector<Account>> list();
    // Removes the account and its sessions; its games stay, for an administrator to see.
    platform::Result<bool> remove(std::int64_t id);

private:
    db::SqlDatabase& m_database;
};

// A signed-in browser: the account, and the token that its writes must repeat.
struct EditorSession {
    Account account;
    std::string csrfToken;
};

// Sessions are kept by the digest of their token only; they end at `expiresAt` or at logout.
class SessionStore {
public:
    explicit SessionStore(db::SqlDatabase& database) : m_database(database) {}

    platform::Result<void> create(std::string_view tokenDigest, std::int64_t accountId, std::string_view csrfToken,
        std::int64_t expiresAt);
    // The live session of that digest at `now` (seconds since 1970), if any.
    platform::Result<std::optional<EditorSession>> find(std::string_view tokenDigest, std::int64_t now);
    platform::Result<void> remove(std::string_view tokenDigest);

private:
    db::SqlDatabase& m_database;
};

// Failed logins by key ("account:<email>", "address:<ip>"). Five failures within a minute shut the
// key out for a minute after the fifth.
class LoginAttempts {
public:
    static constexpr int kFailures = 5;
    static constexpr std::int64_t kWindowSeconds = 60;

    explicit LoginAttempts(db::SqlDatabase& database) : m_database(database) {}

    platform::Result<void> recordFailure(std::string_view key, std::int64_t now);
    platform::Result<bool> shutOut(std::string_view key, std::int64_t now);

private:
    db::SqlDatabase& m_database;
};

// Five failure times (seconds, any order) shut a key out when five of them lie within a minute and
// the fifth of those is less than a minute old.
bool shutOutBy(std::vector<std::int64_t> failures, std::int64_t now);

} // namespace vilmora::webplatform::editor
