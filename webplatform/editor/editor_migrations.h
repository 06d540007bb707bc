/*
 * Supplies the SQL that builds the editor's tables. Only the accounts table has a text for each
 * database, because its generated id is declared differently in each; the other steps share one
 * text. Tables refer to each other by plain id columns without foreign keys, so the database
 * itself removes no dependent rows.
 */
#pragma once
// The schema steps of the editor's records (accounts, sessions, failed logins, games, media and
// published versions), numbered from 20, as SQLite and PostgreSQL text.

#include <string_view>

namespace vilmora::webplatform::editor::schema {

inline constexpr std::string_view kAccountsSqlite =
    "CREATE TABLE editor_accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT NOT NULL UNIQUE, "
    "role TEXT NOT NULL, password_hash TEXT NOT NULL)";
inline constexpr std::string_view kAccountsPostgresql =
    "CREATE TABLE editor_accounts (id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, email TEXT NOT NULL UNIQUE, "
    "role TEXT NOT NULL, password_hash TEXT NOT NULL)";

// Times are seconds since 1970.
inline constexpr std::string_view kSessions =
    "CREATE TABLE editor_sessions (token_digest TEXT PRIMARY KEY, account_id BIGINT NOT NULL, "
    "csrf_token TEXT NOT NULL, expires_at BIGINT NOT NULL)";

inline constexpr std::string_view kLoginFailures =
    "CREATE TABLE editor_login_failures (attempt_key TEXT NOT NULL, failed_at BIGINT NOT NULL)";
inline constexpr std::string_view kLoginFailuresIndex =
    "CREATE INDEX editor_login_failures_key ON editor_login_failures (attempt_key, failed_at)";

// Unlike an account's, this id is not generated by the database and must be given on insert.
inline constexpr std::string_view kGames =
    "CREATE TABLE editor_games (id BIGINT PRIMARY KEY, owner_id BIGINT NOT NULL, document TEXT NOT NULL, "
    "privado INTEGER NOT NULL, codigo TEXT NOT NULL, version INTEGER NOT NULL)";

inline constexpr std::string_view kMedia =
    "CREATE TABLE editor_media (game_id BIGINT NOT NULL, name TEXT NOT NULL, kind TEXT NOT NULL, "
    "bytes BIGINT NOT NULL, PRIMARY KEY (game_id, name))";

// Each published version has its own row with its own privado and codigo, apart from the draft's.
inline constexpr std::string_view kVersions =
    "CREATE TABLE editor_versions (game_id BIGINT NOT NULL, version INTEGER NOT NULL, privado INTEGER NOT NULL, "
    "codigo TEXT NOT NULL, info TEXT NOT NULL, tamanho_mb TEXT NOT NULL, PRIMARY KEY (game_id, version))";

// Must run after the accounts table exists; the default gives existing accounts 0, as NOT NULL
// requires.
inline constexpr std::string_view kOneTimePasswords =
    "ALTER TABLE editor_accounts ADD COLUMN must_change_password INTEGER NOT NULL DEFAULT 0";

} // namespace vilmora::webplatform::editor::schema
