// The database keeps forms whole and in order, and takes over what earlier versions received.

#include "db/migrations.h"
#include "db/received_store.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace vilmora::webplatform {
namespace {

TEST(Database, FormsReceivedByEarlierVersionsMoveIntoTheReceivedForms)
{
    testing::TempDir dir;
    const auto file = dir.path() / "platform.db";
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &old), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(old, R"sql(
        CREATE TABLE statistics (id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL,
            jogo_id TEXT NOT NULL, pontos TEXT NOT NULL, pontos_ra TEXT NOT NULL, resp_corretas TEXT NOT NULL,
            resp_erradas TEXT NOT NULL, tempo TEXT NOT NULL, historico TEXT NOT NULL, labeljson TEXT);
        CREATE TABLE sensor_logs (id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL,
            jogo_id TEXT NOT NULL, tipo TEXT NOT NULL, nome_sensor TEXT NOT NULL, textSensorData TEXT NOT NULL);
        INSERT INTO statistics VALUES (1, '2024-05-01T10:05:00Z', '1', '13', '5', '3', '2', '4', '1001:1:1', NULL);
        INSERT INTO sensor_logs VALUES (1, '2024-05-01T10:00:00Z', '3', 'ruido', 'vilmora som', '');
        )sql", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(old);

    for (int opening = 0; opening < 2; ++opening) {
        auto database = db::openDatabase(file.string());
        ASSERT_TRUE(database) << database.message();
        db::ReceivedStore store(**database);
        auto forms = store.forms();
        ASSERT_TRUE(forms) << forms.message();
        ASSERT_EQ(forms->size(), 2u) << "opening " << opening;
        EXPECT_EQ((*forms)[0].path, "saveSensorValores");
        EXPECT_EQ((*forms)[0].fields,
            (FormFields{{"jogo_id", "3"}, {"tipo", "ruido"}, {"nome_sensor", "vilmora som"}, {"textSensorData", ""}}));
        EXPECT_EQ((*forms)[1].receivedAt, "2024-05-01T10:05:00Z");
        EXPECT_EQ((*forms)[1].fields, (FormFields{{"jogo_id", "1"}, {"pontos", "13"}, {"pontos_ra", "5"},
                                          {"resp_corretas", "3"}, {"resp_erradas", "2"}, {"tempo", "4"},
                                          {"historico", "1001:1:1"}}));
        auto ofGame = store.forms(1);
        ASSERT_TRUE(ofGame);
        EXPECT_EQ(ofGame->size(), 1u);
    }
}

} // namespace
} // namespace vilmora::webplatform
