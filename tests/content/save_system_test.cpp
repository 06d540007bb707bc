// The player record in player.fun: save and load, the file's form, a missing file and a bad one, and
// updates that never save over a record they could not read.
#include "content/linguas.h"
#include "content/player_file.h"
#include "content/save_system.h"
#include "content/storage_paths.h"
#include "fakes/capturing_log.h"
#include "fakes/memory_storage.h"
#include "fakes/temp_folder.h"
#include "platform/stdlib/file_storage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vilmora {
namespace {

// Each test gets its own temporary folder, a real file storage inside it and a log that can be
// inspected. The order of the members matters: storage takes its paths from temp, and saves is
// built from storage and log, so those come first and are destroyed last.
class SaveSystemTest : public ::testing::Test {
protected:
    fakes::TempFolder temp;
    // The data folder does not exist yet: saving creates it.
    platform::stdlib::FileStorage storage{temp / "data", temp / "cache", temp / "assets"};
    fakes::CapturingLog log;
    SaveSystem saves{storage, log};

    // Gives every number a different value, so two fields swapped on the way to the file or back
    // would show: played(10) holds 10, 11, 12, 13 and 14. The language and the flag also differ
    // from a fresh player's, so a field that was never stored cannot pass by its default.
    Player played(int seed)
    {
        Player player(saves);
        player.username = "grupo " + std::to_string(seed);
        player.lg = EN;
        player.pontos_total = seed;
        player.pontos_ra_total = seed + 1;
        player.resp_corretas_total = seed + 2;
        player.resp_erradas_total = seed + 3;
        player.tempo_minutos = seed + 4;
        player.jogoincompleto = true;
        return player;
    }
    // Puts bytes in the record's place without going through SaveSystem. The data folder has to
    // exist already, through createDirectories or an earlier save. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void writeRaw(const std::string& bytes) { ASSERT_TRUE(storage.writeText(paths::playerFile(storage), bytes).ok()); }
};

TEST_F(SaveSystemTest, SaveThenLoadGivesBackAllEightFields)
{
    EXPECT_FALSE(saves.hasFilePlayer());
    ASSERT_TRUE(played(10).SavePlayer().ok());
    EXPECT_TRUE(saves.hasFilePlayer());

    // A second Player is used for reading, so the values compared can only have come from the
    // file.
    Player loaded(saves);
    ASSERT_EQ(loaded.LoadPlayer(), PlayerFileState::Loaded);
    EXPECT_EQ(loaded.toData(), played(10).toData());
}

TEST_F(SaveSystemTest, SecondSaveReplacesTheFirst)
{
    ASSERT_TRUE(saves.SavePlayer(played(10)).ok());
    ASSERT_TRUE(saves.SavePlayer(played(20)).ok());
    const auto data = saves.LoadPlayer();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(*data, played(20).toData());
    // The record must be the only entry of the data folder: a save may leave no temporary or older
    // copy beside it.
    EXPECT_EQ(storage.list(storage.dataDir()), std::vector{paths::playerFile(storage)});
}

TEST_F(SaveSystemTest, DefaultsAreWhatAFreshPlayerHolds)
{
    ASSERT_TRUE(Player(saves).SavePlayer().ok());
    const auto data = saves.LoadPlayer();
    ASSERT_TRUE(data.has_value());
    // The values follow the order of the fields: username, lg, pontos_total, pontos_ra_total,
    // resp_corretas_total, resp_erradas_total, tempo_minutos, jogoincompleto.
    EXPECT_EQ(*data, (PlayerData{"marimbel", 0, 0, 0, 0, 0, 0, false}));
}

TEST_F(SaveSystemTest, MissingFileLogsItsFullPath)
{
    Player player = played(3);
    EXPECT_EQ(player.LoadPlayer(), PlayerFileState::Missing);
    // A load that finds no file must leave the Player as it was, so the 3 from played(3) is still
    // there and is not reset to 0.
    EXPECT_EQ(player.pontos_total, 3);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], (fakes::CapturingLog::Line{platform::LogLevel::Error,
                                                       "Save file not found in " + (temp / "data/player.fun").string()}));

    // A data folder given relative to the working folder is still logged with the full path.
    platform::stdlib::FileStorage relative{"no-such-data", "no-such-cache", "no-such-assets"};
    SaveSystem relativeSaves{relative, log};
    // Without this the line of the first load would still be there and the count below would be 2.
    log.clear();
    EXPECT_FALSE(relativeSaves.LoadPlayer().has_value());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text,
              "Save file not found in " + (std::filesystem::current_path() / "no-such-data/player.fun").string());
}

// Decodes the bytes here instead of calling LoadPlayer. A round trip would still pass if writer
// and reader changed their format together, but records already saved by players would then stop
// loading.
TEST_F(SaveSystemTest, FileRecordsClassNameAndTypedMembersInOrder)
{
    ASSERT_TRUE(saves.SavePlayer(played(1)).ok());
    const auto bytes = storage.readBytes(paths::playerFile(storage));
    ASSERT_TRUE(bytes.ok());
    const auto document = nlohmann::ordered_json::from_cbor(*bytes);
    EXPECT_EQ(document["class"], "PlayerData");
    // Names and types are joined into one string so that a single comparison covers spelling,
    // type, count and order.
    std::string members;
    for (const auto& member : document["members"])
        members += member["name"].get<std::string>() + ":" + member["type"].get<std::string>() + " ";
    EXPECT_EQ(members, "username:string lg:int32 pontos_total:int32 pontos_ra_total:int32 resp_corretas_total:int32 "
                       "resp_erradas_total:int32 tempo_minutos:int32 jogoincompleto:bool ");
}

TEST_F(SaveSystemTest, UnreadableFileIsKeptAsBadAndTreatedAsAbsent)
{
    using Json = nlohmann::ordered_json;
    // Turns a document into the std::string that writeText takes. The length is kept by the
    // string, so zero bytes inside the CBOR data survive.
    const auto cbor = [](const Json& document) {
        const auto bytes = Json::to_cbor(document);
        return std::string(bytes.begin(), bytes.end());
    };
    // The member agrees with itself, a string holding "1", but lg has to be an int32, and the text
    // is not converted.
    const Json wrongType = {{"class", "PlayerData"},
                            {"members", {{{"name", "lg"}, {"type", "string"}, {"value", "1"}}}}};
    // The declared type is right but 5000000000 is above 2147483647, the largest int32. It must be
    // refused, since cutting it to 32 bits would quietly give 705032704.
    const Json outOfRange = {{"class", "PlayerData"},
                             {"members", {{{"name", "lg"}, {"type", "int32"}, {"value", 5000000000}}}}};
    // Each row pairs the content of the file with the reason that must appear between the brackets
    // of the log line. The rows go from content that is no document at all to documents whose
    // class, member list or single member is wrong.
    static const struct {
        std::string bytes;
        const char* why;
    } cases[] = {
        {"", "not a CBOR document"},
        {"marimbel", "not a CBOR document"},
        {cbor(Json::array({1, 2})), "expected an object, got array"},
        {cbor({{"class", "MaterialAGravar"}, {"members", Json::array()}}), "the object is not a PlayerData"},
        {cbor({{"class", "PlayerData"}}), "the PlayerData has no member list"},
        {cbor(wrongType), "member \"lg\" is not a int32"},
        {cbor(outOfRange), "member \"lg\" is not a int32"},
        {std::string(100000, '\x81'), "the document is nested too deeply"},
        {"\xbb\xff\xff\xff\xff\xff\xff\xff\xff", "not a CBOR document"},
    };
    const auto file = paths::playerFile(storage);
    auto bad = file;
    // The += of a path adds to the file name itself and gives player.fun.bad, where /= would have
    // started a new path component.
    bad += ".bad";
    // No save has run in this test, so nothing else has created the data folder yet.
    ASSERT_TRUE(storage.createDirectories(storage.dataDir()).ok());
    for (const auto& c : cases) {
        log.clear();
        writeRaw(c.bytes);
        // This one load does all that is checked below: it reports Corrupt, moves the file to the
        // .bad name and logs one error. The record's own name is then free, so a later load would
        // find no file instead of failing again.
        EXPECT_EQ(saves.LoadPlayer().state, PlayerFileState::Corrupt) << c.why;
        EXPECT_FALSE(storage.exists(file));
        EXPECT_EQ(storage.readText(bad).value(), c.bytes) << "the newest bad file replaces the older one";
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, platform::LogLevel::Error);
        EXPECT_EQ(log.lines[0].text, "The player record in " + file.string() + " is not a PlayerData (" + c.why
                                         + "); kept as " + bad.string());
    }
}

TEST_F(SaveSystemTest, UnknownMembersAreIgnoredAndAbsentOnesKeepDefaults)
{
    using Json = nlohmann::ordered_json;
    const Json document = {{"class", "PlayerData"},
                           {"members",
                            {{{"name", "pontos_total"}, {"type", "int32"}, {"value", 42}},
                             {{"name", "avatar"}, {"type", "string"}, {"value", "x"}}}}};
    // Calls the decoder directly, with no storage or log involved. The document names one known
    // member, so only pontos_total becomes 42; the unknown avatar is skipped and the other seven
    // fields keep their defaults.
    const auto data = decodePlayerData(Json::to_cbor(document));
    ASSERT_TRUE(data.ok()) << data.message();
    EXPECT_EQ(*data, (PlayerData{"marimbel", 0, 42, 0, 0, 0, 0, false}));
}

TEST_F(SaveSystemTest, UpdateLoadsChangesAndSavesFromWhatIsStored)
{
    // No file: the change starts from the defaults.
    auto first = saves.UpdatePlayer([](Player& p) { p.pontos_total += 5; });
    ASSERT_TRUE(first.ok()) << first.message();
    EXPECT_EQ(first->pontos_total, 5);
    EXPECT_EQ(first->username, "marimbel");

    // A stored record keeps every field the change does not touch.
    ASSERT_TRUE(saves.SavePlayer(played(10)).ok());
    // UpdatePlayer hands the loaded record to the function and returns what it then stored, so the
    // caller needs no load of its own.
    auto second = saves.UpdatePlayer([](Player& p) { p.lg = PT; });
    ASSERT_TRUE(second.ok()) << second.message();
    auto expected = played(10).toData();
    expected.lg = PT;
    EXPECT_EQ(*second, expected);
    // Reading once more shows that the returned record is also the one in the file.
    EXPECT_EQ(*saves.LoadPlayer(), expected);

    // A corrupt file is kept aside and the change is saved over fresh defaults.
    writeRaw("marimbel");
    auto third = saves.UpdatePlayer([](Player& p) { p.jogoincompleto = true; });
    ASSERT_TRUE(third.ok()) << third.message();
    EXPECT_EQ(*third, (PlayerData{"marimbel", 0, 0, 0, 0, 0, 0, true}));
    auto bad = paths::playerFile(storage);
    bad += ".bad";
    // Saving the new record must not cost the old bytes, which stay readable under the .bad name.
    EXPECT_EQ(storage.readText(bad).value(), "marimbel");
}

// A failed read differs from a corrupt file: the bytes may be perfectly good, so the record is
// neither renamed nor replaced. MemoryStorage is used because it can make the read of one path
// fail on demand and counts its writes.
TEST(SaveSystemReadErrorTest, UnreadableRecordIsNeverSavedOver)
{
    fakes::MemoryStorage storage;
    storage.writable = true;
    fakes::CapturingLog log;
    SaveSystem saves{storage, log};
    Player scored(saves);
    scored.pontos_total = 120;
    scored.tempo_minutos = 95;
    ASSERT_TRUE(scored.SavePlayer().ok());
    const std::string file = paths::playerFile(storage).string();
    // The bytes and the number of writes are both remembered, because a write of identical bytes
    // would not show in the content alone.
    const std::string stored = storage.files.at(file);
    storage.failingReads[file] = "Input/output error";
    const int writesBefore = storage.writes;
    log.clear();

    const auto loaded = saves.LoadPlayer();
    EXPECT_EQ(loaded.state, PlayerFileState::Unreadable);
    EXPECT_EQ(loaded.message, "Cannot read the player record: Input/output error");
    // The data of a failed load is just the defaults, so a caller has to look at state before
    // using it. Saving this data would wipe the 120 points.
    EXPECT_EQ(loaded.data, PlayerData{});

    // Every kind of change is refused while the file cannot be read, the launch's own included.
    const std::function<void(Player&)> changes[] = {
        {},
        [](Player& p) { p.lg = EN; },
        [](Player& p) { p.jogoincompleto = false; },
        [](Player& p) { p.pontos_total += 10; },
    };
    // An empty function and jogoincompleto = false would alter nothing in this record, and they
    // are refused all the same: the failed read decides, not the size of the change.
    for (const auto& change : changes) {
        log.clear();
        const auto updated = saves.UpdatePlayer(change);
        ASSERT_FALSE(updated.ok());
        EXPECT_EQ(updated.message(), "The player record was not saved, so as not to replace a file that could not "
                                     "be read (Cannot read the player record: Input/output error)");
        // Two lines are logged in this order: the load reports why the read failed, then the
        // update reports that it saved nothing.
        EXPECT_EQ(log.texts(), (std::vector<std::string>{"Cannot read the player record: Input/output error",
                                                        updated.message()}));
    }
    EXPECT_EQ(saves.LoadOrCreatePlayer().state, PlayerFileState::Unreadable) << "the launch saves no defaults";
    EXPECT_EQ(storage.writes, writesBefore);
    EXPECT_EQ(storage.files.at(file), stored);
    EXPECT_FALSE(storage.exists(file + ".bad")) << "an unreadable file is not corrupt: it stays where it is";

    // Once the file reads again, the scores are all there and the change lands on top of them.
    storage.failingReads.clear();
    const auto updated = saves.UpdatePlayer([](Player& p) { p.pontos_total += 10; });
    ASSERT_TRUE(updated.ok()) << updated.message();
    // 120 stored points plus 10 give 130. Had the refused changes been kept and applied later, or
    // the defaults been used, the sum would differ.
    EXPECT_EQ(updated->pontos_total, 130);
    EXPECT_EQ(updated->tempo_minutos, 95);
}

TEST(SaveSystemReadErrorTest, UnchangedRecordIsNotWrittenAgain)
{
    fakes::MemoryStorage storage;
    storage.writable = true;
    fakes::CapturingLog log;
    SaveSystem saves{storage, log};
    EXPECT_EQ(saves.LoadOrCreatePlayer().state, PlayerFileState::Missing); // first launch: defaults saved
    // The first launch finds no file and stores the defaults, which is the one write this test
    // allows.
    EXPECT_EQ(storage.writes, 1);
    EXPECT_TRUE(std::none_of(log.lines.begin(), log.lines.end(),
                             [](const auto& l) { return l.level == platform::LogLevel::Error; }))
        << "a first launch is no error";
    EXPECT_EQ(saves.LoadOrCreatePlayer().state, PlayerFileState::Loaded);
    ASSERT_TRUE(saves.UpdatePlayer({}).ok());
    // PT is the language a default record already holds, so this change gives an equal record, as
    // the empty change before it does. Neither may reach the storage, and the count stays at 1.
    ASSERT_TRUE(saves.UpdatePlayer([](Player& p) { p.lg = PT; }).ok());
    EXPECT_EQ(storage.writes, 1);
}

} // namespace
} // namespace vilmora
