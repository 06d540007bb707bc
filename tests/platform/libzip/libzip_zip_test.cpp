/*
 * Exercises unpacking, packing and single-entry reading of zip archives against real files in a
 * temporary folder tree. Most of the weight lies in one table of archives that must be refused:
 * each row builds an archive, may plant something in the target, extracts, and compares the tree
 * with a snapshot taken just before. The remaining cases cover successful extraction, with its
 * counts, progress calls and merging into existing folders, and the round trip from a folder to an
 * archive and back. The fixture supplies the paths they share, and a file already present in the
 * target shows whether existing content was touched.
 */
#include "platform/libzip/libzip_zip.h"

#include "zip_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <random>
#include <utility>

namespace {

using namespace ziptest;
using platform::libzip::LibzipZip;
using ::testing::HasSubstr;

// base/root/{target, sibling} with the archive in base: "../../x" from the target lands in base and
// "a/../../x" in root, so listing both shows any escape.
class ZipExtractTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(target);
        fs::create_directories(sibling);
        writeFile(target / "keep.txt", "already here");
    }

    // Listing root as well as the target would reveal a working folder left beside it. In base the
    // check is just for "x", because the archive itself lives there.
    void expectNothingChanged()
    {
        EXPECT_EQ(listTree(target), (std::set<std::string>{"keep.txt"}));
        EXPECT_EQ(readFile(target / "keep.txt"), "already here");
        EXPECT_TRUE(listTree(sibling).empty());
        EXPECT_EQ(listTree(root), (std::set<std::string>{"sibling", "target", "target/keep.txt"}));
        EXPECT_EQ(listTree(base).count("x"), 0u);
    }

    // The order matters: each path is initialised from the one declared before it, starting from
    // the temporary folder.
    TempDir temp;
    fs::path base = temp.path() / "base";
    fs::path root = base / "root";
    fs::path target = root / "target";
    fs::path sibling = root / "sibling";
    fs::path archive = base / "package.zip";
    LibzipZip zip;
};

// The fixed seed gives the same bytes on every run, and two calls with the same size return
// identical content. Such data hardly compresses, so size caps can be tested without setting off
// the ratio checks.
std::string randomBytes(std::size_t size)
{
    std::mt19937 random(7);
    std::string out(size, '\0');
    for (auto& c : out)
        c = static_cast<char>(random() & 0xff);
    return out;
}

// An archive whose directory is sound but whose second file fails its checksum when read, so the
// failure only shows after the first file has been written.
void writeDamagedArchive(const fs::path& path)
{
    // The second file is stored uncompressed, so its run of B characters appears literally in the
    // archive and can be found below.
    writeArchive(path, {{"new/a.txt", "fine"}, {"new/deeper/b.txt", std::string(5000, 'B'), Kind::StoredFile}});
    std::string bytes = readFile(path);
    const auto at = bytes.find(std::string(100, 'B'));
    // A fatal assertion leaves just this helper; the calling test carries on.
    ASSERT_NE(at, std::string::npos);
    // Changing one byte inside the content keeps all sizes and offsets valid, so the archive still
    // opens and the recorded checksum no longer matches.
    bytes[at + 50] = 'C';
    writeFile(path, bytes);
}

// Every hostile or broken archive, and every trap already planted in the target, is one row: each is
// refused with a message naming the fault, and leaves the target (or a missing one) as it was, with
// nothing written beside it. Failures that only show while writing undo what the call wrote.
TEST_F(ZipExtractTest, EveryArchiveCaseIsRefusedAndLeavesTheTargetAsItWas)
{
    using Make = std::function<void(const fs::path& archive)>;
    // Puts the bad entries between two good ones, so a refusal must also leave no trace of the
    // good files. The entries are captured by copy because the returned function outlives this
    // call.
    const auto entries = [](std::vector<Entry> bad) -> Make {
        return [bad](const fs::path& archive) {
            std::vector<Entry> all{{"first.txt", "good"}};
            all.insert(all.end(), bad.begin(), bad.end());
            all.push_back({"last/ok.txt", "good"});
            writeArchive(archive, all);
        };
    };
    // Adds no entries of its own, which matters where a row depends on the exact count or size.
    const auto exactly = [](std::vector<Entry> all) -> Make {
        return [all](const fs::path& archive) { writeArchive(archive, all); };
    };
    const auto bytes = [](std::string raw) -> Make {
        return [raw](const fs::path& archive) { writeFile(archive, raw); };
    };
    // Two entries written under different names, then renamed to one in every header.
    const Make sameName = [](const fs::path& archive) {
        // Both names are five characters long, so renaming in place shifts no offset. A zip keeps
        // each name in the local header and again in the central directory, hence the loop over
        // all occurrences.
        writeArchive(archive, {{"a.txt", "first"}, {"b.txt", "second"}});
        std::string raw = readFile(archive);
        for (auto at = raw.find("b.txt"); at != std::string::npos; at = raw.find("b.txt", at))
            raw.replace(at, 5, "a.txt");
        writeFile(archive, raw);
    };
    writeArchive(base / "good.zip", {{"infojogo.json", std::string(4000, 'j')}});
    // The truncated row keeps the first half of these bytes and so loses the end record, which a
    // zip reader needs to find the directory.
    const std::string good = readFile(base / "good.zip");
    using Plant = void (*)(const fs::path& target, const fs::path& sibling);
    // A lambda without captures converts to the plain function pointer that Plant requires.
    const Plant nothing = [](const fs::path&, const fs::path&) {};
    enum class Into { Target, MissingFolder };

    using K = platform::Error::Kind;
    const struct {
        const char* label;
        Make make; // empty: no archive at all
        // Compared as a substring, so a row fixes the part that identifies the fault and not the
        // full wording.
        const char* message;
        platform::Error::Kind kind;
        Plant plant;
        Into into;
        // Empty braces keep the default limits; rows that test a cap lower a single field, such as
        // maxEntries = 2 against three entries.
        platform::ExtractLimits limits;
    } cases[] = {
        // Names that would leave the target.
        {"parent", entries({{"../../x", "escape"}}), "\"../../x\"", K::Corrupt, nothing, Into::Target, {}},
        {"absolute", entries({{"/etc/x", "escape"}}), "absolute path", K::Corrupt, nothing, Into::Target, {}},
        {"drive letter", entries({{"C:/x", "escape"}}), "drive letter", K::Corrupt, nothing, Into::Target, {}},
        {"parent inside", entries({{"a/../../x", "escape"}}), "\"..\"", K::Corrupt, nothing, Into::Target, {}},
        {"backslash parent", entries({{"..\\..\\x", "escape"}}), "backslash", K::Corrupt, nothing, Into::Target, {}},
        {"backslash root", entries({{"\\x", "escape"}}), "backslash", K::Corrupt, nothing, Into::Target, {}},
        // Entries that clash or share data.
        {"symlink entry", entries({{"link", "/etc", Kind::Symlink}, {"link/passwd", "owned"}}), "symbolic link", K::Corrupt,
         nothing, Into::Target, {}},
        {"file and folder", entries({{"a", "file"}, {"a/b", "inside"}}), "both a file and a folder", K::Corrupt, nothing,
         Into::Target, {}},
        {"one name twice", sameName, "already exists", K::Corrupt, nothing, Into::Target, {}},
        {"one file by two spellings", entries({{"media/a.txt", "one"}, {"media/./a.txt", "two"}}),
         "appears more than once", K::Corrupt, nothing, Into::Target, {}},
        {"overlapping entries", bytes(overlappingArchive()), "overlap in the archive", K::Corrupt, nothing, Into::Target, {}},
        // Inflation past the caps, before or while inflating.
        {"one entry of 64 MiB of zeros", exactly({{"bomb.bin", std::string(64u << 20, '\0')}}),
         "times its packed size", K::TooLarge, nothing, Into::Target, {}},
        {"many entries each under the threshold",
         exactly({{"a.bin", std::string(6u << 20, '\0')}, {"b.bin", std::string(6u << 20, '\0')},
                  {"c.bin", std::string(6u << 20, '\0')}, {"d.bin", std::string(6u << 20, '\0')}}),
         "times its size", K::TooLarge, nothing, Into::Target, {}},
        {"too many entries", exactly({{"a", "1"}, {"b", "2"}, {"c", "3"}}), "more than 2 entries", K::TooLarge, nothing,
         Into::Target, {.maxEntries = 2}},
        {"entry over the size cap", exactly({{"big.bin", randomBytes(2000)}}), "more than 0 MiB", K::TooLarge, nothing,
         Into::Target, {.maxEntryBytes = 1000}},
        {"total over the size cap", exactly({{"a.bin", randomBytes(2000)}, {"b.bin", randomBytes(2000)}}),
         "the archive unpacks to more than", K::TooLarge, nothing, Into::Target, {.maxTotalBytes = 3000}},
        // Not an archive.
        {"zero bytes", bytes(""), "empty (0 bytes)", K::Corrupt, nothing, Into::MissingFolder, {}},
        {"garbage", bytes("this is plainly not an archive, just some text"), "not a zip archive", K::Corrupt, nothing,
         Into::MissingFolder, {}},
        {"truncated", bytes(good.substr(0, good.size() / 2)), "not a zip archive", K::Corrupt, nothing, Into::MissingFolder, {}},
        {"missing", {}, "not found", K::NotFound, nothing, Into::MissingFolder, {}},
        {"damaged data", writeDamagedArchive, "new/deeper/b.txt", K::Corrupt, nothing, Into::MissingFolder, {}},
        // Faults that only show while writing, and traps planted in the target beforehand.
        {"damaged data over an installed game", writeDamagedArchive, "new/deeper/b.txt", K::Corrupt, nothing, Into::Target, {}},
        {"file over an existing folder", exactly({{"new/a.txt", "fine"}, {"media", "a file"}}), "is a folder", K::Io,
         [](const fs::path& target, const fs::path&) { fs::create_directory(target / "media"); }, Into::Target, {}},
        {"symlinked folder in the target", exactly({{"new/a.txt", "fine"}, {"out/x", "escape"}}), "symbolic link", K::Refused,
         [](const fs::path& target, const fs::path& sibling) { fs::create_directory_symlink(sibling, target / "out"); },
         Into::Target, {}},
        {"symlinked file in the target", exactly({{"new/a.txt", "fine"}, {"capa.png", "picture"}}), "symbolic link", K::Refused,
         [](const fs::path& target, const fs::path& sibling) {
             // The file behind the link sits in the sibling folder, so it is part of the snapshot
             // taken after planting.
             writeFile(sibling / "outside.png", "theirs");
             fs::create_symlink(sibling / "outside.png", target / "capa.png");
         },
         Into::Target, {}},
        {"target itself a symlink", exactly({{"a.txt", "fine"}}), "symbolic link", K::Refused,
         [](const fs::path&, const fs::path& sibling) { fs::create_directory_symlink(sibling, sibling.parent_path() / "linked"); },
         Into::MissingFolder, {}},
    };
    int refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Clearing root drops links and files planted by the previous row. The archive lies
        // outside root and is removed separately, which the row without an archive depends on;
        // removing an absent file is not an error.
        fs::remove_all(root);
        fs::create_directories(target);
        fs::create_directories(sibling);
        writeFile(target / "keep.txt", "already here");
        fs::remove(archive);
        c.plant(target, sibling);
        // An empty std::function tests false, which is how the "missing" row runs without an
        // archive.
        if (c.make)
            c.make(archive);
        // Taken after planting, so that the planted folders and links count as the state to be
        // preserved.
        const auto targetBefore = listTree(target);
        const auto siblingBefore = listTree(sibling);
        // symlink_status looks at the link itself instead of following it, and reports a missing
        // path without throwing.
        const bool linkedTarget = fs::is_symlink(fs::symlink_status(root / "linked"));
        // A row for a missing folder goes through the planted link if there is one, otherwise to
        // root/new/game. Neither of those two levels exists yet, so undoing the call has to remove
        // both.
        const fs::path into = c.into == Into::Target ? target : linkedTarget ? root / "linked" : root / "new" / "game";

        LibzipZip limited(c.limits);
        const auto result = limited.extract(archive, into);
        // Fatal because the message and kind below are meaningful just for a failure; the first
        // archive accepted ends the whole test, and later rows do not run.
        ASSERT_FALSE(result.ok());
        EXPECT_THAT(result.message(), HasSubstr(c.message));
        EXPECT_EQ(result.kind(), c.kind);
        EXPECT_EQ(listTree(target), targetBefore);
        EXPECT_EQ(readFile(target / "keep.txt"), "already here");
        EXPECT_EQ(listTree(sibling), siblingBefore);
        EXPECT_FALSE(fs::exists(root / "new"));
        EXPECT_EQ(listTree(base).count("x"), 0u);
        refused += !result.ok();
    }
    std::cout << "[archives] hostile or broken=" << std::size(cases) << " refused=" << refused << "\n";
}

TEST_F(ZipExtractTest, PackedDataNearOneToOnePassesAboveTheRatioThreshold)
{
    // 20 MiB of random bytes pack to about their own size. The row with 64 MiB of zeros is refused
    // for its ratio, so this shows that a large entry alone does not set off that check.
    writeArchive(archive, {{"video.mp4", randomBytes(20u << 20)}});
    const auto result = zip.extract(archive, target);
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(fs::file_size(target / "video.mp4"), 20u << 20);
}

TEST_F(ZipExtractTest, ExtractsNestedArchiveWithContentIntact)
{
    const std::string big = randomBytes(300 * 1024); // several read chunks
    // The length is given because the literal contains zero bytes; built from the pointer alone,
    // the string would stop after 8 of its 16 bytes.
    const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Mixes folders with their own entry, folders implied by a file path (maum, objectos3d), an
    // empty file, a name already in the target, and a path whose "./" and "//" must be normalised
    // away.
    writeArchive(archive, {
                              {"infojogo.json", "{\"id\": 42}"},
                              {"media/img/", "", Kind::Folder},
                              {"media/img/pin.png", binary},
                              {"media/video.mp4", big},
                              {"arbooks/", "", Kind::Folder},
                              {"maum/empty.txt", ""},
                              {"keep.txt", "replaced"},
                              {"./objectos3d//model.obj", "o cube"},
                          });
    std::vector<std::pair<std::uint64_t, std::uint64_t>> calls;
    const auto result = zip.extract(archive, target, [&](std::uint64_t done, std::uint64_t total) {
        calls.emplace_back(done, total);
    });

    ASSERT_TRUE(result.ok()) << result.message();
    // The 10 is infojogo.json, the 8 is "replaced" and the 6 is "o cube"; the empty file adds
    // nothing.
    const std::uint64_t total = 10 + binary.size() + big.size() + 8 + 6;
    // Six files including the empty one; the two folder entries are not counted.
    EXPECT_EQ(result->files, 6u);
    EXPECT_EQ(result->bytes, total);
    EXPECT_EQ(listTree(target), (std::set<std::string>{"infojogo.json", "media", "media/img", "media/img/pin.png",
                                                       "media/video.mp4", "arbooks", "maum", "maum/empty.txt",
                                                       "keep.txt", "objectos3d", "objectos3d/model.obj"}));
    EXPECT_EQ(readFile(target / "media/img/pin.png"), binary);
    EXPECT_EQ(readFile(target / "media/video.mp4"), big);
    EXPECT_EQ(readFile(target / "keep.txt"), "replaced");
    EXPECT_EQ(readFile(target / "objectos3d/model.obj"), "o cube");

    // More than a call at each end: the large file has to report progress while it is being
    // written.
    ASSERT_GT(calls.size(), 3u);
    EXPECT_EQ(calls.front(), std::make_pair(std::uint64_t{0}, total));
    EXPECT_EQ(calls.back(), std::make_pair(total, total));
    // Progress may repeat a value but must not go backwards.
    for (std::size_t i = 1; i < calls.size(); ++i)
        EXPECT_LE(calls[i - 1].first, calls[i].first);
}

TEST_F(ZipExtractTest, SecondExtractionReplacesSameNamesAndKeepsOthers)
{
    writeArchive(archive, {{"a.txt", "one"}, {"sub/b.txt", "one"}});
    ASSERT_TRUE(zip.extract(archive, target).ok());
    writeArchive(archive, {{"a.txt", "two"}, {"sub/c.txt", "two"}});
    ASSERT_TRUE(zip.extract(archive, target).ok());

    // The second archive has no sub/b.txt, yet it stays: extraction merges into an existing folder
    // and does not replace it as a whole.
    EXPECT_EQ(listTree(target), (std::set<std::string>{"keep.txt", "a.txt", "sub", "sub/b.txt", "sub/c.txt"}));
    EXPECT_EQ(readFile(target / "a.txt"), "two");
    EXPECT_EQ(readFile(target / "sub/b.txt"), "one");
}

TEST_F(ZipExtractTest, MissingTargetIsCreatedAndRemovedAgainOnFailure)
{
    writeDamagedArchive(archive);
    ASSERT_FALSE(zip.extract(archive, root / "new" / "game").ok());
    // Both new levels are gone, while root, which existed before the call, remains.
    EXPECT_FALSE(fs::exists(root / "new"));

    writeArchive(archive, {{"a.txt", "x"}});
    ASSERT_TRUE(zip.extract(archive, root / "new" / "game").ok());
    EXPECT_EQ(readFile(root / "new/game/a.txt"), "x");
}

TEST_F(ZipExtractTest, CreateFromFolderRoundTrips)
{
    const fs::path source = base / "content";
    // The empty folder has no file to imply it, so it survives the round trip only if the archive
    // records folders themselves.
    fs::create_directories(source / "arbooks" / "empty");
    fs::create_directories(source / "media");
    writeFile(source / "infojogo.json", "{\"id\": 7}");
    writeFile(source / "media" / "clip.mp3", randomBytes(70 * 1024));

    ASSERT_TRUE(LibzipZip::createFromFolder(source, archive).ok());
    const auto result = zip.extract(archive, root / "copy");
    ASSERT_TRUE(result.ok()) << result.message();
    // Just the two files count; the tree comparison below covers the folders too.
    EXPECT_EQ(result->files, 2u);
    EXPECT_EQ(listTree(root / "copy"), listTree(source));
    EXPECT_EQ(readFile(root / "copy/media/clip.mp3"), readFile(source / "media/clip.mp3"));

    // Packing must refuse a link instead of storing what it points to, and a refusal must leave no
    // partial archive behind.
    fs::create_symlink("/etc/passwd", source / "media" / "link");
    const auto refused = LibzipZip::createFromFolder(source, base / "other.zip");
    ASSERT_FALSE(refused.ok());
    EXPECT_THAT(refused.message(), HasSubstr("symbolic link"));
    EXPECT_FALSE(fs::exists(base / "other.zip"));
}

} // namespace

TEST_F(ZipExtractTest, ReadEntryGivesOneFileWithoutWriting)
{
    writeArchive(archive, {{"infojogo.json", "{\"id\":7}"}, {"media/a.txt", "x"}});
    // The last argument caps the entry's size in bytes. The content is 8 bytes long, so it passes
    // with 1000 and is refused with 3 below.
    auto info = zip.readEntry(archive, "infojogo.json", 1000);
    ASSERT_TRUE(info.ok()) << info.message();
    EXPECT_EQ(*info, "{\"id\":7}");
    EXPECT_THAT(zip.readEntry(archive, "missing.json", 1000).message(), HasSubstr("holds no \"missing.json\""));
    EXPECT_THAT(zip.readEntry(archive, "infojogo.json", 3).message(), HasSubstr("larger than 3 bytes"));
    // One successful and two failed reads have to leave the target, and the folders around it,
    // exactly as SetUp made them.
    expectNothingChanged();
}
