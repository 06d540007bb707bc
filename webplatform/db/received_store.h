#pragma once
// The forms the app posted (results and sensor logs), kept whole with their fields in order.

#include "records.h"
#include "sql_database.h"

#include <optional>

namespace vilmora::webplatform::db {

enum class Saved { Stored, AlreadyStored };

class ReceivedStore {
public:
    explicit ReceivedStore(SqlDatabase& database) : m_database(database) {}

    // Keeps a form with its fields, all or nothing. A form that carries its start stamp ("labeljson")
    // is kept once per form, game and stamp: a repeat changes nothing and answers AlreadyStored.
    platform::Result<Saved> save(const ReceivedForm& form);

    // The forms received, oldest first: all of them, or those whose "jogo_id" is `jogoId`.
    platform::Result<std::vector<ReceivedForm>> forms(std::optional<std::int64_t> jogoId = std::nullopt);

private:
    SqlDatabase& m_database;
};

// The start stamp a form carries: the twelve digits of its "labeljson", if it has one.
std::optional<std::string> startStamp(const ReceivedForm& form);

// Earlier versions kept the two forms in SQLite tables of fixed columns; their rows move into the
// received forms, oldest first, and the old tables go (a migration's code).
platform::Result<void> moveEarlierForms(Session& session, std::string_view kind);

} // namespace vilmora::webplatform::db
