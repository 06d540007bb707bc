// The editor's stores, each case on SQLite and on PostgreSQL: accounts, sessions, failed logins,
// games and their published versions.

#include "both_databases.h"
#include "editor/accounts.h"
#include "editor/game_store.h"

#include <gtest/gtest.h>

#include <thread>

namespace vilmora::webplatform {
namespace {

using testing::Backend;
using testing::BothDatabases;
using namespace editor;

using EditorStoreTest = BothDatabases;

TEST_P(EditorStoreTest, AccountsAreOnePerAddressAndTakeTheirSessionsWithThem)
{
    auto database = open();
    ASSERT_TRUE(database);
    AccountStore accounts(*database);
    SessionStore sessions(*database);
    auto ana = accounts.create("Ana@Escola.pt", Role::Teacher, "hash-a");
    ASSERT_TRUE(ana) << ana.message();
    // The refused call must also leave the first row alone: the lookup below still gives Teacher
    // and hash-a, and the list holds two accounts.
    EXPECT_FALSE(accounts.create("ana@escola.pt", Role::Admin, "hash-b")) << "the same address in other case";
    ASSERT_TRUE(accounts.create("admin@escola.pt", Role::Admin, "hash-c"));
    // The outer value tells whether the query ran, the inner one whether a row matched, so both
    // are checked before the account is read.
    const auto found = accounts.findByEmail("ANA@escola.pt");
    ASSERT_TRUE(found && *found);
    EXPECT_EQ((*found)->id, *ana);
    EXPECT_EQ((*found)->email, "ana@escola.pt");
    EXPECT_EQ((*found)->role, Role::Teacher);
    EXPECT_EQ((*found)->passwordHash, "hash-a");
    EXPECT_EQ(accounts.list()->size(), 2u);

    // Times are plain numbers passed in by the caller. With an expiry of 1000 the session is live
    // at 999 and gone at 1000.
    ASSERT_TRUE(sessions.create("digest-1", *ana, "csrf-1", 1000));
    auto live = sessions.find("digest-1", 999);
    ASSERT_TRUE(live && *live);
    EXPECT_EQ((*live)->account.email, "ana@escola.pt");
    EXPECT_EQ((*live)->csrfToken, "csrf-1");
    EXPECT_FALSE(*sessions.find("digest-1", 1000)) << "ended at its expiry";
    EXPECT_FALSE(*sessions.find("digest-2", 0));
    ASSERT_TRUE(sessions.create("digest-3", *ana, "csrf-3", 1000));
    ASSERT_TRUE(sessions.remove("digest-3"));
    EXPECT_FALSE(*sessions.find("digest-3", 0)) << "logged out";

    // remove() tells whether there was an account to delete, so the second call gives false. The
    // session is then looked up at time 0, long before its expiry, so only the account's removal
    // can explain its absence.
    EXPECT_TRUE(*accounts.remove(*ana));
    EXPECT_FALSE(*accounts.remove(*ana));
    EXPECT_FALSE(*sessions.find("digest-1", 0));
    EXPECT_FALSE(*accounts.findByEmail("ana@escola.pt"));
}

// Two servers on one database count the same failures.
TEST_P(EditorStoreTest, FailedLoginsShutAKeyOutOnEveryServer)
{
    auto first = open(), second = open();
    ASSERT_TRUE(first && second);
    LoginAttempts a(*first), b(*second);
    // The failures at 100 to 103 go in turn through b, a, b, a. Each object records two, so a
    // count held in memory by either could not reach the fifth.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE((i % 2 ? a : b).recordFailure("account:ana@escola.pt", 100 + i));
    EXPECT_FALSE(*a.shutOut("account:ana@escola.pt", 104));
    ASSERT_TRUE(b.recordFailure("account:ana@escola.pt", 104));
    // The fifth failure came through b at 104 and a sees it at once. The key stays shut for 60
    // from there: still at 163, open again at 164.
    EXPECT_TRUE(*a.shutOut("account:ana@escola.pt", 104));
    EXPECT_TRUE(*b.shutOut("account:ana@escola.pt", 163));
    EXPECT_FALSE(*a.shutOut("account:ana@escola.pt", 164));
    EXPECT_FALSE(*a.shutOut("address:127.0.0.1", 104)) << "another key";
}

TEST(LoginShutOut, FiveFailuresWithinAMinuteShutOutForAMinuteAfterTheFifth)
{
    // Five failures count together only when the first and last lie less than 60 apart, so 0 to 60
    // does not shut while 10 to 50 does, until 50 + 60 = 110. In the last case the run from 70 to
    // 74 shuts until 134, whatever came before it.
    static const struct {
        std::vector<std::int64_t> failures;
        std::int64_t now;
        bool shut;
    } cases[] = {
        {{}, 0, false},
        {{10, 20, 30, 40}, 41, false},
        {{10, 20, 30, 40, 50}, 50, true},
        {{10, 20, 30, 40, 50}, 109, true},
        {{10, 20, 30, 40, 50}, 110, false},
        {{0, 20, 30, 40, 60}, 61, false}, // spread over a whole minute
        {{50, 40, 30, 20, 10}, 60, true}, // in any order
        {{0, 1, 2, 3, 70, 71, 72, 73, 74}, 100, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shutOutBy(c.failures, c.now), c.shut) << "now " << c.now << ", " << c.failures.size() << " failures";
}

TEST_P(EditorStoreTest, GamesTakeIdsAboveTheCatalogueAndPublishNumberedVersions)
{
    auto database = open();
    ASSERT_TRUE(database);
    AccountStore accounts(*database);
    GameStore games(*database);
    const auto ana = *accounts.create("ana@escola.pt", Role::Teacher, "h");
    const auto rui = *accounts.create("rui@escola.pt", Role::Teacher, "h");
    // The 4 is the highest id taken by the catalogue. The second call passes 4 again and still
    // gets 6, because ids already given to stored games count as well.
    const int first = *games.create(ana, 4, "{\"a\":1}");
    const int second = *games.create(rui, 4, "{}");
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 6);
    EXPECT_EQ(games.list(ana)->size(), 1u);
    EXPECT_EQ(games.list(std::nullopt)->size(), 2u);
    EXPECT_EQ((*games.find(first))->ownerEmail, "ana@escola.pt");
    EXPECT_FALSE(*games.find(99));

    ASSERT_TRUE(games.saveDocument(first, "{\"b\":2}"));
    ASSERT_TRUE(games.setPrivacy(first, true, "ABC123"));
    const auto draft = **games.find(first);
    EXPECT_EQ(draft.document, "{\"b\":2}");
    EXPECT_TRUE(draft.privado);
    // The game named second is left out of the search, so a game may keep its own code. Case does
    // not matter.
    EXPECT_TRUE(*games.codeInUse("abc123", second));
    EXPECT_FALSE(*games.codeInUse("ABC123", first));

    EXPECT_TRUE(games.published()->empty()) << "drafts are not published";
    // The store gives the version number and counts it per game: 1 and 2 for the first, then 1
    // again for the second.
    EXPECT_EQ(*games.publish(first, {first, 0, true, "ABC123", "{\"v\":1}", 0.5}), 1);
    EXPECT_EQ(*games.publish(first, {first, 0, true, "ABC123", "{\"v\":2}", 0.25}), 2);
    EXPECT_EQ(*games.publish(second, {second, 0, false, "", "{}", 0.01}), 1);
    const auto published = *games.published();
    // Three publications give two entries, because only the latest version of each game is listed.
    // The size is asserted before the entries are indexed.
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0].gameId, first);
    EXPECT_EQ(published[0].version, 2);
    EXPECT_EQ(published[0].info, "{\"v\":2}");
    EXPECT_DOUBLE_EQ(published[0].tamanhoMB, 0.25);
    EXPECT_TRUE(published[0].privado);
    EXPECT_EQ((*games.find(first))->version, 2);
}

// Two servers making games at once give each its own id.
TEST_P(EditorStoreTest, GamesMadeAtOnceOnTwoServersGetDistinctIds)
{
    auto first = open(), second = open();
    ASSERT_TRUE(first && second);
    const auto owner = *AccountStore(*first).create("ana@escola.pt", Role::Teacher, "h");
    std::vector<int> ids[2];
    // Each thread has its own handle, store and vector, so the database is all they compete for. A
    // failed creation is skipped here and shows up later as a total below 20.
    auto make = [&](db::SqlDatabase& database, std::vector<int>& into) {
        GameStore games(database);
        for (int i = 0; i < 10; ++i) {
            if (auto id = games.create(owner, 4, "{}"))
                into.push_back(*id);
        }
    };
    // std::thread copies its arguments, so the references have to be wrapped in std::ref. Both
    // joins must come before the vectors are read.
    std::thread a(make, std::ref(*first), std::ref(ids[0]));
    std::thread b(make, std::ref(*second), std::ref(ids[1]));
    a.join();
    b.join();
    std::set<int> all(ids[0].begin(), ids[0].end());
    all.insert(ids[1].begin(), ids[1].end());
    EXPECT_EQ(all.size(), ids[0].size() + ids[1].size()) << "no id given twice";
    EXPECT_EQ(all.size(), 20u) << "every creation succeeded, retried when it clashed";
}

// Inside this namespace plain testing means vilmora::webplatform::testing, so GoogleTest's own
// needs the leading colons.
INSTANTIATE_TEST_SUITE_P(, EditorStoreTest, ::testing::Values(Backend::Sqlite, Backend::Postgresql), testing::backendName);

} // namespace
} // namespace vilmora::webplatform
