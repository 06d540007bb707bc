// FileStorage on real files in a temp folder: whole-file writes that a failure cannot tear, reads,
// folders, listing and stored settings.
#include "platform/stdlib/atomic_write.h"
#include "platform/stdlib/file_storage.h"
#include "platform/stdlib/system_clock.h"

#include "fakes/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace platform::stdlib {
namespace {

using ::testing::HasSubstr;

// Files are written, read, listed and renamed in a fresh temp folder per test, and results are
// checked both through the returned Result and by looking at what is left on disk. The fixture
// creates the data folder first, since a write does not create missing parents. One test calls
// writeFileAtomically directly, to stop it between writing the temp file and renaming it. The span
// made by bytesOf only points into the text, which must outlive it.
std::span<const std::uint8_t> bytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class FileStorageTest : public ::testing::Test {
protected:
    // Declared before storage, whose paths are built from it, and so destroyed after it.
    fakes::TempFolder temp;
    FileStorage storage{temp / "data", temp / "cache", temp / "assets"};

    void SetUp() override { ASSERT_TRUE(storage.createDirectories(storage.dataDir()).ok()); }
    std::vector<std::filesystem::path> dataEntries() const { return storage.list(storage.dataDir()); }
};

TEST_F(FileStorageTest, WriteReplacesTheWholeFileAndLeavesNothingElse)
{
    const auto file = storage.dataDir() / "lista.json";
    // The first content is longer than the second, so overwriting in place without truncation
    // would leave a tail after "second".
    ASSERT_TRUE(storage.writeText(file, "a much longer first content").ok());
    ASSERT_TRUE(storage.writeText(file, "second").ok());
    EXPECT_EQ(storage.readText(file).value(), "second");
    // Writing no bytes leaves an existing, empty file that reads back successfully, not a missing
    // one.
    ASSERT_TRUE(storage.writeFile(file, {}).ok());
    EXPECT_EQ(storage.readBytes(file).value(), std::vector<std::uint8_t>{});
    // A temp file left beside the target would show up as a second entry.
    EXPECT_EQ(dataEntries(), std::vector{file});
}

TEST_F(FileStorageTest, InterruptedWriteKeepsThePreviousFileAndNoTempFile)
{
    const auto file = storage.dataDir() / "player.fun";
    ASSERT_TRUE(storage.writeText(file, "previous").ok());

    std::filesystem::path seenTemp;
    AtomicWriteHooks hooks;
    // The hook runs once the temp file is complete and before it takes the target's name;
    // returning an Error stops the write there, and that same message reaches the caller.
    hooks.beforeRename = [&](const std::filesystem::path& temp) -> Result<void> {
        seenTemp = temp;
        // A rename replaces its target in one step only within one file system, which a shared
        // folder ensures.
        EXPECT_EQ(temp.parent_path(), file.parent_path()) << "the temp file sits beside its target";
        std::error_code ignored;
        // With an error code, file_size returns a huge value instead of throwing, so a missing
        // temp file fails the comparison with the 3 bytes of "new".
        EXPECT_EQ(std::filesystem::file_size(temp, ignored), 3u) << "the new bytes are all written first";
        return Error{"power cut"};
    };
    const auto written = writeFileAtomically(file, bytesOf("new"), hooks);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.message(), "power cut");
    // Shows that the hook ran; otherwise the check that the temp file is gone would prove nothing.
    EXPECT_FALSE(seenTemp.empty());
    EXPECT_FALSE(storage.exists(seenTemp));
    EXPECT_EQ(storage.readText(file).value(), "previous");
    EXPECT_EQ(dataEntries(), std::vector{file});
}

TEST_F(FileStorageTest, FailuresNameThePathAndTheReason)
{
    // Neither "jogo" nor "id7" exists, so both the write and the read fail on the missing folder.
    const auto missingFolder = storage.dataDir() / "jogo" / "id7" / "infojogo.json";
    const auto write = storage.writeText(missingFolder, "{}");
    ASSERT_FALSE(write.ok());
    EXPECT_THAT(write.message(), HasSubstr(missingFolder.string()));
    EXPECT_THAT(write.message(), HasSubstr("No such file or directory"));

    const auto read = storage.readText(missingFolder);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.message(), "cannot read " + missingFolder.string() + ": No such file or directory");
    // The kind separates a file that is absent from one that exists but cannot be read, such as
    // the folder read below, which gives Io.
    EXPECT_EQ(read.kind(), platform::Error::Kind::NotFound);
    EXPECT_THAT(storage.readBytes(storage.dataDir()).message(), HasSubstr("Is a directory"));
    EXPECT_EQ(storage.readBytes(storage.dataDir()).kind(), platform::Error::Kind::Io);

    // A folder standing where the file should go: the rename fails and the temp file goes.
    const auto folder = storage.dataDir() / "occupied";
    ASSERT_TRUE(storage.createDirectories(folder / "inside").ok());
    const auto blocked = storage.writeText(folder, "x");
    ASSERT_FALSE(blocked.ok());
    EXPECT_THAT(blocked.message(), HasSubstr("cannot replace " + folder.string()));
    EXPECT_EQ(dataEntries(), std::vector{folder});
}

TEST_F(FileStorageTest, FoldersListRemoveAndRename)
{
    const auto games = storage.dataDir() / "jogo";
    // id70 is created before id7, yet the list is expected with id7 first: the order comes from
    // sorting, not from creation.
    ASSERT_TRUE(storage.createDirectories(games / "id70").ok());
    ASSERT_TRUE(storage.createDirectories(games / "id7").ok());
    ASSERT_TRUE(storage.writeText(games / "id7" / "infojogo.json", "{}").ok());
    EXPECT_TRUE(storage.isDirectory(games / "id7"));
    EXPECT_FALSE(storage.isDirectory(games / "id7" / "infojogo.json"));
    EXPECT_EQ(storage.list(games), (std::vector{games / "id7", games / "id70"}));
    // A folder that does not exist lists as empty rather than as an error.
    EXPECT_TRUE(storage.list(games / "absent").empty());

    ASSERT_TRUE(storage.rename(games / "id70", games / "p_id70").ok());
    ASSERT_TRUE(storage.removeAll(games / "id7").ok());
    EXPECT_EQ(storage.list(games), std::vector{games / "p_id70"});
    // Removing something absent succeeds, so callers need not check first; renaming something
    // absent fails.
    EXPECT_TRUE(storage.removeAll(games / "absent").ok());
    EXPECT_FALSE(storage.rename(games / "absent", games / "x").ok());
}

TEST_F(FileStorageTest, SettingsPersistAcrossInstances)
{
    EXPECT_EQ(storage.setting("Lang"), std::nullopt);
    ASSERT_TRUE(storage.setSetting("Lang", "English").ok());
    ASSERT_TRUE(storage.setSetting("Other", "1").ok());
    // Changing one key must keep the others: "Other" is still read back below.
    ASSERT_TRUE(storage.setSetting("Lang", "Portuguese").ok());

    // A second instance over the same folders can only know the values from disk.
    const FileStorage again(storage.dataDir(), storage.cacheDir(), storage.assetsDir());
    EXPECT_EQ(again.setting("Lang"), "Portuguese");
    EXPECT_EQ(again.setting("Other"), "1");

    // A settings file that cannot be parsed reads as having no settings, and it does not block the
    // next setSetting.
    ASSERT_TRUE(storage.writeText(storage.settingsFile(), "{broken").ok());
    EXPECT_EQ(storage.setting("Lang"), std::nullopt);
    ASSERT_TRUE(storage.setSetting("Lang", "English").ok());
    // This instance read "Portuguese" earlier and now sees the new value, so settings are not held
    // from an earlier read.
    EXPECT_EQ(again.setting("Lang"), "English");
}

TEST(SystemClock, ReadingsArePlausible)
{
    const SystemClock clock;
    const double first = clock.seconds();
    // Equal readings are allowed, since two calls may fall within one tick; only going backwards
    // fails.
    EXPECT_GE(clock.seconds(), first);
    const LocalDateTime local = clock.localNow();
    // A year left as std::tm counts it, from 1900, would be far below 2024.
    EXPECT_GE(local.year, 2024);
    EXPECT_TRUE(local.month >= 1 && local.month <= 12 && local.day >= 1 && local.day <= 31);
    EXPECT_GT(clock.utcNow().time_since_epoch().count(), 0);
}

} // namespace
} // namespace platform::stdlib
