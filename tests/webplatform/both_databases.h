#pragma once
// Store tests run on both back ends: TEST_P on this fixture (or one derived from it) and
// INSTANTIATE_TEST_SUITE_P(..., ::testing::Values(Backend::Sqlite, Backend::Postgresql), backendName).
// Each test gets a fresh database: an SQLite file in a temp folder, or a new database on the test
// program's own PostgreSQL (started on first use, stopped at exit). Without the PostgreSQL server
// package the PostgreSQL cases are skipped with a message saying so.

#include "db/sql_database.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vilmora::webplatform::testing {

enum class Backend { Sqlite, Postgresql };

inline void PrintTo(Backend backend, std::ostream* out)
{
    *out << (backend == Backend::Sqlite ? "sqlite" : "postgresql");
}

std::string backendName(const ::testing::TestParamInfo<Backend>& info);

// A fresh database location of the kind, or why there is none (then the test is skipped or fails).
platform::Result<std::string> freshDatabaseLocation(Backend backend, const std::filesystem::path& folder);

// Whether the PostgreSQL server programs are installed.
bool postgresqlInstalled();

class BothDatabases : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override;

    // Opens (with its migrations) the test's database; every call is another handle on the same
    // records, as a second server would have.
    std::unique_ptr<db::SqlDatabase> open();

    const std::string& location() const { return m_location; }
    const TempDir& folder() const { return m_folder; }

private:
    TempDir m_folder;
    std::string m_location;
};

} // namespace vilmora::webplatform::testing
