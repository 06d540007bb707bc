/*
 * Gives each store test a database of its own on the back end named by its parameter. SetUp asks
 * for a location, which is a file path for SQLite or a new database on a shared PostgreSQL server,
 * and open() then makes handles on it. The server is started once and kept for later tests.
 */
#include "both_databases.h"

#include "db/throwaway_postgresql.h"

#include <mutex>

namespace vilmora::webplatform::testing {

namespace {

// One cluster per test program, made on first use.
platform::Result<db::ThrowawayPostgresql*> cluster()
{
    static std::mutex mutex;
    static std::unique_ptr<db::ThrowawayPostgresql> server;
    static std::string failure;
    std::lock_guard lock(mutex);
    // The lock is held during the start, so two threads can't start two servers. A failure's
    // message is kept and handed to later callers instead of trying again.
    if (!server && failure.empty()) {
        auto started = db::ThrowawayPostgresql::start(db::Durability::Fast);
        if (started)
            server = std::move(*started);
        else
            failure = started.message();
    }
    if (!server)
        return platform::Error{failure};
    return server.get();
}

} // namespace

std::string backendName(const ::testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgresql";
}

bool postgresqlInstalled()
{
    return db::ThrowawayPostgresql::serverPrograms().has_value();
}

platform::Result<std::string> freshDatabaseLocation(Backend backend, const std::filesystem::path& folder)
{
    if (backend == Backend::Sqlite)
        return (folder / "platform.db").string();
    auto server = VILMORA_TRY(cluster());
    return server->createDatabase();
}

void BothDatabases::SetUp()
{
    // Skipping returns before any location is made, so m_location stays empty.
    if (GetParam() == Backend::Postgresql && !postgresqlInstalled())
        GTEST_SKIP() << "PostgreSQL is not installed (Debian package postgresql; scripts/deps installs it): "
                        "the PostgreSQL case is skipped";
    auto location = freshDatabaseLocation(GetParam(), m_folder.path());
    ASSERT_TRUE(location) << location.message();
    m_location = std::move(*location);
}

std::unique_ptr<db::SqlDatabase> BothDatabases::open()
{
    auto database = db::openDatabase(m_location);
    // Returns null after a failed open, so callers must check the handle.
    EXPECT_TRUE(database) << database.message();
    return database ? std::move(*database) : nullptr;
}

} // namespace vilmora::webplatform::testing
