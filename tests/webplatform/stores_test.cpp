// The stores and the migration runner, each case on SQLite and on PostgreSQL.

#include "both_databases.h"
#include "db/catalogue_store.h"
#include "db/migrations.h"
#include "db/received_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace vilmora::webplatform {
namespace {

using testing::Backend;
using testing::BothDatabases;

ReceivedForm result(std::string jogoId, std::optional<std::string> label, std::string historico = "1001:1:1")
{
    ReceivedForm form{"saveEstatistica", "2024-05-01T10:00:00Z",
        {{"jogo_id", std::move(jogoId)}, {"pontos", "-3"}, {"pontos_ra", "0"}, {"resp_corretas", "2"},
            {"resp_erradas", "1"}, {"tempo", "4"}, {"historico", std::move(historico)}}};
    if (label)
        form.fields.emplace_back("labeljson", *label);
    return form;
}

ReceivedForm sensorLog(std::string jogoId, std::optional<std::string> label)
{
    ReceivedForm form{"saveSensorValores", "2024-05-01T10:01:00Z",
        {{"textSensorData", "55&12&20&40.5&-8.25&15/03/2024 10:31:00"}, {"jogo_id", std::move(jogoId)},
            {"tipo", "ruido"}, {"nome_sensor", "vilmora som é"}}};
    if (label)
        form.fields.emplace_back("labeljson", *label);
    return form;
}

using StoreTest = BothDatabases;

TEST_P(StoreTest, FormsAreKeptWholeInOrderAndOncePerGameAndStartStamp)
{
    auto database = open();
    ASSERT_TRUE(database);
    db::ReceivedStore store(*database);
    static const struct {
        ReceivedForm form;
        db::Saved saved;
        const char* why;
    } cases[] = {
        {result("3", "202403151030.json"), db::Saved::Stored, "first result of the game and stamp"},
        {result("3", "202403151030.json", "other text"), db::Saved::AlreadyStored, "a repeat, even with other fields"},
        {result("4", "202403151030.json"), db::Saved::Stored, "same stamp, other game"},
        {result("3", "202403151031.json"), db::Saved::Stored, "same game, other stamp"},
        {sensorLog("3", "202403151030.json"), db::Saved::Stored, "a sensor log beside the result"},
        {sensorLog("3", "202403151030.json"), db::Saved::AlreadyStored, "the sensor log again"},
        {result("3", std::nullopt), db::Saved::Stored, "without a stamp"},
        {result("3", std::nullopt), db::Saved::Stored, "without a stamp, every time"},
    };
    for (const auto& c : cases) {
        auto saved = store.save(c.form);
        ASSERT_TRUE(saved) << saved.message();
        EXPECT_EQ(*saved, c.saved) << c.why;
    }
    auto forms = store.forms();
    ASSERT_TRUE(forms) << forms.message();
    ASSERT_EQ(forms->size(), 6u);
    EXPECT_EQ((*forms)[0].fields, cases[0].form.fields);
    EXPECT_EQ((*forms)[0].receivedAt, "2024-05-01T10:00:00Z");
    EXPECT_EQ((*forms)[3].path, "saveSensorValores");
    EXPECT_EQ((*forms)[3].fields, cases[4].form.fields);
    auto ofGame = store.forms(4);
    ASSERT_TRUE(ofGame);
    ASSERT_EQ(ofGame->size(), 1u);
    EXPECT_EQ(ofGame->front().value("jogo_id"), "4");
}

// Two servers (two handles on one database) receiving the same result at the same moment keep it once.
TEST_P(StoreTest, ConcurrentRepeatsOnTwoHandlesAreKeptOnce)
{
    auto first = open();
    auto second = open();
    ASSERT_TRUE(first && second);
    db::ReceivedStore stores[] = {db::ReceivedStore(*first), db::ReceivedStore(*second)};
    std::atomic<int> stored{0}, repeats{0}, failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int n = 0; n < 10; ++n) {
                const auto label = "2024031510" + std::to_string(10 + n) + ".json";
                auto saved = stores[t % 2].save(result("7", label));
                if (!saved)
                    ++failures;
                else if (*saved == db::Saved::Stored)
                    ++stored;
                else
                    ++repeats;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(stored, 10);
    EXPECT_EQ(repeats, 70);
    EXPECT_EQ(db::ReceivedStore(*first).forms(7)->size(), 10u);
    auto check = second->integrityCheck();
    ASSERT_TRUE(check) << check.message();
    EXPECT_EQ(*check, "ok");
}

TEST_P(StoreTest, AFailedTransactionLeavesNothing)
{
    auto database = open();
    ASSERT_TRUE(database);
    const auto failed = database->transaction([](db::Session& session) -> platform::Result<void> {
        VILMORA_TRY(session.execute("INSERT INTO received_forms (path, received_at) VALUES ($1, $2)",
            {std::string("saveEstatistica"), std::string("now")}));
        return session.execute("INSERT INTO no_such_table VALUES (1)").ok() ? platform::success()
                                                                            : platform::Error{"refused"};
    });
    EXPECT_FALSE(failed);
    EXPECT_TRUE(db::ReceivedStore(*database).forms()->empty());
}

TEST_P(StoreTest, MigrationsAreAppliedOnceAndAFailingStepUndoesTheRun)
{
    auto database = open();
    ASSERT_TRUE(database);
    std::vector<int> all;
    for (const auto& step : db::migrations())
        all.push_back(step.number);
    EXPECT_EQ(*db::appliedMigrations(*database), all);
    // Opening again applies nothing and keeps what is there.
    ASSERT_TRUE(db::ReceivedStore(*database).save(result("1", "202401010000.json")));
    auto again = open();
    ASSERT_TRUE(again);
    EXPECT_EQ(*db::appliedMigrations(*again), all);
    EXPECT_EQ(db::ReceivedStore(*again).forms()->size(), 1u);

    // A run of two new steps whose second fails leaves neither.
    auto steps = db::migrations();
    steps.push_back({90, "a table", "CREATE TABLE extra (x INTEGER)", "CREATE TABLE extra (x INTEGER)"});
    steps.push_back({91, "broken", "CREATE TABLE", "CREATE TABLE"});
    const auto applied = db::applyMigrations(*database, steps);
    ASSERT_FALSE(applied);
    EXPECT_NE(applied.message().find("migration 91"), std::string::npos) << applied.message();
    EXPECT_EQ(*db::appliedMigrations(*database), all);
    EXPECT_FALSE(database->transaction([](db::Session& s) { return s.query("SELECT x FROM extra").ok()
                                                                ? platform::success()
                                                                : platform::Error{"no table"}; }));
}

TEST_P(StoreTest, PrivateCodesMatchWithoutRegardToCaseAndFollowTheirGame)
{
    auto database = open();
    ASSERT_TRUE(database);
    db::CatalogueStore store(*database);
    Game publicGame{1, false, "", 2, "aveiro", {}, 1.25};
    Game hidden{4, true, "Porto24", 1, "porto", {}, 0.5};
    ASSERT_TRUE(store.recordGames({publicGame, hidden}));
    static const struct {
        const char* code;
        std::optional<int> id;
    } cases[] = {{"PORTO24", 4}, {"porto24", 4}, {"pOrTo24", 4}, {"PORTO2", std::nullopt}, {"PORTO24 ", std::nullopt},
        {"' OR '1'='1", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(*store.privateGameId(c.code), c.id) << c.code;

    // A server starting with a new code for the game takes the old one away.
    hidden.codigo = "LISBOA";
    auto other = open();
    ASSERT_TRUE(db::CatalogueStore(*other).recordGames({publicGame, hidden}));
    EXPECT_EQ(*store.privateGameId("porto24"), std::nullopt);
    EXPECT_EQ(*store.privateGameId("lisboa"), 4);
}

INSTANTIATE_TEST_SUITE_P(, StoreTest, ::testing::Values(Backend::Sqlite, Backend::Postgresql), testing::backendName);

} // namespace
} // namespace vilmora::webplatform
