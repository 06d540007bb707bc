#pragma once
// The stand-in's SQLite database: the catalogue, the private codes and what the app sent.

#include "catalogue.h"
#include "records.h"
#include "platform/result.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3;

namespace vilmora::webplatform {

// Every statement is prepared with bound parameters; calls are serialised, so request threads may
// share one Database.
class Database {
public:
    static platform::Result<std::unique_ptr<Database>> open(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Replaces the catalogue tables with the published games and their codes.
    platform::Result<void> replaceCatalogue(const std::vector<Game>& games);

    // The id of the private game with exactly this code, if any.
    platform::Result<std::optional<int>> privateGameId(std::string_view code);

    // Keeps a received form with its fields in their order, all or nothing.
    platform::Result<void> saveForm(const ReceivedForm& form);

    // The forms received, oldest first: all of them, or those whose "jogo_id" is `jogoId`.
    platform::Result<std::vector<ReceivedForm>> receivedForms(std::optional<int> jogoId = std::nullopt);

private:
    explicit Database(sqlite3* handle);
    platform::Result<void> execute(const char* sql);
    platform::Result<void> insertForm(const ReceivedForm& form);
    platform::Result<void> moveEarlierForms();

    sqlite3* m_handle;
    std::mutex m_mutex;
};

} // namespace vilmora::webplatform
