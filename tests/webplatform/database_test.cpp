// The database keeps forms whole and in order, and takes over what earlier versions received.

#include "db/migrations.h"
#include "db/received_store.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace vilmora::webplatform {
namespace {

// Writes databases in older layouts with plain SQLite calls, then opens them through
// db::openDatabase and reads them through ReceivedStore, so what is tested is the change of layout
// on opening. The old connection is closed before the new one opens the same file. Both tests work
// in a temporary folder of their own and share nothing. One covers the move from separate tables
// into received forms, the other stamps that were already repeated.
TEST(Database, FormsReceivedByEarlierVersionsMoveIntoTheReceivedForms)
{
    testing::TempDir dir;
    const auto file = dir.path() / "platform.db";
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &old), SQLITE_OK);
    // The statistic was received at 10:05 and the sensor log at 10:00, so an order by time puts
    // the sensor log first although both rows have id 1.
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

    // Opening twice shows that the move happens once: a repeat would give four forms in the second
    // round. The database goes out of scope at the end of each round, so the second opening really
    // starts from the file.
    for (int opening = 0; opening < 2; ++opening) {
        auto database = db::openDatabase(file.string());
        ASSERT_TRUE(database) << database.message();
        db::ReceivedStore store(**database);
        auto forms = store.forms();
        ASSERT_TRUE(forms) << forms.message();
        ASSERT_EQ(forms->size(), 2u) << "opening " << opening;
        EXPECT_EQ((*forms)[0].path, "saveSensorValores");
        // The empty textSensorData survives as an empty field, whereas the NULL labeljson of the
        // statistic below gives no field at all.
        EXPECT_EQ((*forms)[0].fields,
            (FormFields{{"jogo_id", "3"}, {"tipo", "ruido"}, {"nome_sensor", "vilmora som"}, {"textSensorData", ""}}));
        EXPECT_EQ((*forms)[1].receivedAt, "2024-05-01T10:05:00Z");
        EXPECT_EQ((*forms)[1].fields, (FormFields{{"jogo_id", "1"}, {"pontos", "13"}, {"pontos_ra", "5"},
                                          {"resp_corretas", "3"}, {"resp_erradas", "2"}, {"tempo", "4"},
                                          {"historico", "1001:1:1"}}));
        // Restricting to game 1 leaves the statistic, as the sensor log belongs to game 3.
        auto ofGame = store.forms(1);
        ASSERT_TRUE(ofGame);
        EXPECT_EQ(ofGame->size(), 1u);
    }
}

// A database of the version before numbered steps, holding one result received twice: both copies
// stay, the first becomes the one kept for its stamp, and a further repeat is not kept.
TEST(Database, AnOlderDatabaseWithRepeatsIsBroughtForward)
{
    testing::TempDir dir;
    const auto file = dir.path() / "platform.db";
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &old), SQLITE_OK);
    // Both forms have the same path, game and labeljson and differ in the time received; this is
    // the repeat that the opening must accept.
    ASSERT_EQ(sqlite3_exec(old, R"sql(
        CREATE TABLE games (id INTEGER PRIMARY KEY, private INTEGER NOT NULL, code TEXT, versao_n INTEGER NOT NULL,
            tamanhoMB REAL NOT NULL, folder TEXT NOT NULL);
        CREATE TABLE private_codes (code TEXT PRIMARY KEY, game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE);
        CREATE TABLE received_forms (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL, received_at TEXT NOT NULL,
            jogo_id INTEGER);
        CREATE TABLE received_fields (form_id INTEGER NOT NULL REFERENCES received_forms(id) ON DELETE CASCADE,
            position INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (form_id, position));
        INSERT INTO received_forms VALUES (1, 'saveEstatistica', '2024-05-01T10:00:00Z', 2);
        INSERT INTO received_forms VALUES (2, 'saveEstatistica', '2024-05-01T10:01:00Z', 2);
        INSERT INTO received_fields VALUES (1, 0, 'jogo_id', '2'), (1, 1, 'labeljson', '202405011000.json');
        INSERT INTO received_fields VALUES (2, 0, 'jogo_id', '2'), (2, 1, 'labeljson', '202405011000.json');
        )sql", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(old);

    auto database = db::openDatabase(file.string());
    ASSERT_TRUE(database) << database.message();
    db::ReceivedStore store(**database);
    EXPECT_EQ(store.forms()->size(), 2u);
    // Has the path, game and stamp of the two old forms but a later time, so being recognised as
    // stored cannot depend on the time.
    ReceivedForm repeat{"saveEstatistica", "2024-05-02T09:00:00Z", {{"jogo_id", "2"}, {"labeljson", "202405011000.json"}}};
    EXPECT_EQ(*store.save(repeat), db::Saved::AlreadyStored);
    // Field 1 is labeljson. Changing the stamp alone turns the same form into a new one, which
    // brings the total from two to three.
    repeat.fields[1].second = "202405011001.json";
    EXPECT_EQ(*store.save(repeat), db::Saved::Stored);
    EXPECT_EQ(store.forms()->size(), 3u);
}

} // namespace
} // namespace vilmora::webplatform
