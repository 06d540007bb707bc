#pragma once
// A PostgreSQL server of its own for tests and the load tool: a cluster made with initdb in a
// temporary folder, listening only on a Unix socket there, stopped and removed when this goes. Made
// from the installed server programs (Debian's postgresql package); as root they run as "nobody",
// since initdb refuses to run as root.

#include "platform/result.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vilmora::webplatform::db {

enum class Durability { Full, Fast }; // Fast: no fsync, for tests

class ThrowawayPostgresql {
public:
    // The folder of initdb and pg_ctl, if the server package is installed (VILMORA_PG_BINDIR, else the
    // newest /usr/lib/postgresql/<version>/bin).
    static std::optional<std::filesystem::path> serverPrograms();

    static platform::Result<std::unique_ptr<ThrowawayPostgresql>> start(Durability durability);
    ~ThrowawayPostgresql();
    ThrowawayPostgresql(const ThrowawayPostgresql&) = delete;
    ThrowawayPostgresql& operator=(const ThrowawayPostgresql&) = delete;

    // Creates an empty database and answers its URI.
    platform::Result<std::string> createDatabase();

    // The URI of a database that exists (the "postgres" one made by initdb, or one created above).
    std::string uri(std::string_view database) const;

private:
    ThrowawayPostgresql(std::filesystem::path programs, std::filesystem::path folder);
    std::filesystem::path m_programs;
    std::filesystem::path m_folder;
    int m_created = 0;
};

} // namespace vilmora::webplatform::db
