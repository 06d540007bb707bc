#include "platform/libzip/libzip_zip.h"

#include "zip_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

    void expectNothingChanged()
    {
        EXPECT_EQ(listTree(target), (std::set<std::string>{"keep.txt"}));
        EXPECT_EQ(readFile(target / "keep.txt"), "already here");
        EXPECT_TRUE(listTree(sibling).empty());
        EXPECT_EQ(listTree(root), (std::set<std::string>{"sibling", "target", "target/keep.txt"}));
        EXPECT_EQ(listTree(base).count("x"), 0u);
    }

    TempDir temp;
    fs::path base = temp.path() / "base";
    fs::path root = base / "root";
    fs::path target = root / "target";
    fs::path sibling = root / "sibling";
    fs::path archive = base / "package.zip";
    LibzipZip zip;
};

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
    writeArchive(path, {{"new/a.txt", "fine"}, {"new/deeper/b.txt", std::string(5000, 'B'), Kind::StoredFile}});
    std::string bytes = readFile(path);
    const auto at = bytes.find(std::string(100, 'B'));
    ASSERT_NE(at, std::string::npos);
    bytes[at + 50] = 'C';
    writeFile(path, bytes);
}

TEST_F(ZipExtractTest, RefusesDangerousEntriesBeforeWritingAnything)
{
    static const struct {
        const char* label;
        std::vector<Entry> bad;
        const char* message;
    } cases[] = {
        {"parent", {{"../../x", "escape"}}, "\"../../x\""},
        {"absolute", {{"/etc/x", "escape"}}, "absolute path"},
        {"drive letter", {{"C:/x", "escape"}}, "drive letter"},
        {"parent inside", {{"a/../../x", "escape"}}, "\"..\""},
        {"backslash parent", {{"..\\..\\x", "escape"}}, "backslash"},
        {"backslash root", {{"\\x", "escape"}}, "backslash"},
        {"symlink", {{"link", "/etc", Kind::Symlink}, {"link/passwd", "owned"}}, "symbolic link"},
        {"file and folder", {{"a", "file"}, {"a/b", "inside"}}, "both a file and a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<Entry> entries{{"first.txt", "good"}};
        entries.insert(entries.end(), c.bad.begin(), c.bad.end());
        entries.push_back({"last/ok.txt", "good"});
        writeArchive(archive, entries);

        const auto result = zip.extract(archive, target);
        ASSERT_FALSE(result.ok());
        EXPECT_THAT(result.message(), HasSubstr(c.message));
        expectNothingChanged();
    }
}

TEST_F(ZipExtractTest, BrokenArchivesGiveClearErrorsAndCreateNoTarget)
{
    writeArchive(base / "good.zip", {{"infojogo.json", std::string(4000, 'j')}});
    const std::string good = readFile(base / "good.zip");
    static const struct {
        const char* label;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"zero bytes", "", "empty (0 bytes)"},
        {"garbage", "this is plainly not an archive, just some text", "not a zip archive"},
        {"truncated", good.substr(0, good.size() / 2), "not a zip archive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeFile(archive, c.bytes);
        const auto result = zip.extract(archive, root / "fresh");
        ASSERT_FALSE(result.ok());
        EXPECT_THAT(result.message(), HasSubstr(c.message));
        EXPECT_FALSE(fs::exists(root / "fresh"));
    }
    const auto missing = zip.extract(base / "absent.zip", root / "fresh");
    ASSERT_FALSE(missing.ok());
    EXPECT_THAT(missing.message(), HasSubstr("not found"));
}

TEST_F(ZipExtractTest, ExtractsNestedArchiveWithContentIntact)
{
    const std::string big = randomBytes(300 * 1024); // several read chunks
    const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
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
    const std::uint64_t total = 10 + binary.size() + big.size() + 8 + 6;
    EXPECT_EQ(result->files, 6u);
    EXPECT_EQ(result->bytes, total);
    EXPECT_EQ(listTree(target), (std::set<std::string>{"infojogo.json", "media", "media/img", "media/img/pin.png",
                                                       "media/video.mp4", "arbooks", "maum", "maum/empty.txt",
                                                       "keep.txt", "objectos3d", "objectos3d/model.obj"}));
    EXPECT_EQ(readFile(target / "media/img/pin.png"), binary);
    EXPECT_EQ(readFile(target / "media/video.mp4"), big);
    EXPECT_EQ(readFile(target / "keep.txt"), "replaced");
    EXPECT_EQ(readFile(target / "objectos3d/model.obj"), "o cube");

    ASSERT_GT(calls.size(), 3u);
    EXPECT_EQ(calls.front(), std::make_pair(std::uint64_t{0}, total));
    EXPECT_EQ(calls.back(), std::make_pair(total, total));
    for (std::size_t i = 1; i < calls.size(); ++i)
        EXPECT_LE(calls[i - 1].first, calls[i].first);
}

TEST_F(ZipExtractTest, SecondExtractionReplacesSameNamesAndKeepsOthers)
{
    writeArchive(archive, {{"a.txt", "one"}, {"sub/b.txt", "one"}});
    ASSERT_TRUE(zip.extract(archive, target).ok());
    writeArchive(archive, {{"a.txt", "two"}, {"sub/c.txt", "two"}});
    ASSERT_TRUE(zip.extract(archive, target).ok());

    EXPECT_EQ(listTree(target), (std::set<std::string>{"keep.txt", "a.txt", "sub", "sub/b.txt", "sub/c.txt"}));
    EXPECT_EQ(readFile(target / "a.txt"), "two");
    EXPECT_EQ(readFile(target / "sub/b.txt"), "one");
}

// Failures that only show while writing: everything this call wrote, folders included, goes again.
TEST_F(ZipExtractTest, FailureMidwayLeavesTargetAsItWas)
{
    static const struct {
        const char* label;
        void (*prepare)(const fs::path& target, const fs::path& sibling);
        std::vector<Entry> entries; // none: the damaged archive
        const char* message;
    } cases[] = {
        {"damaged data", [](const fs::path&, const fs::path&) {}, {}, "new/deeper/b.txt"},
        {"file over an existing folder",
         [](const fs::path& target, const fs::path&) { fs::create_directory(target / "media"); },
         {{"new/a.txt", "fine"}, {"media", "a file"}},
         "is a folder"},
        {"symlink already in the target",
         [](const fs::path& target, const fs::path& sibling) { fs::create_directory_symlink(sibling, target / "out"); },
         {{"new/a.txt", "fine"}, {"out/x", "escape"}},
         "symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(target);
        fs::create_directories(target);
        writeFile(target / "keep.txt", "already here");
        c.prepare(target, sibling);
        const auto before = listTree(target);
        if (c.entries.empty())
            writeDamagedArchive(archive);
        else
            writeArchive(archive, c.entries);

        const auto result = zip.extract(archive, target);
        ASSERT_FALSE(result.ok());
        EXPECT_THAT(result.message(), HasSubstr(c.message));
        EXPECT_EQ(listTree(target), before);
        EXPECT_EQ(readFile(target / "keep.txt"), "already here");
        EXPECT_TRUE(listTree(sibling).empty());
    }
}

TEST_F(ZipExtractTest, MissingTargetIsCreatedAndRemovedAgainOnFailure)
{
    writeDamagedArchive(archive);
    ASSERT_FALSE(zip.extract(archive, root / "new" / "game").ok());
    EXPECT_FALSE(fs::exists(root / "new"));

    writeArchive(archive, {{"a.txt", "x"}});
    ASSERT_TRUE(zip.extract(archive, root / "new" / "game").ok());
    EXPECT_EQ(readFile(root / "new/game/a.txt"), "x");
}

TEST_F(ZipExtractTest, CreateFromFolderRoundTrips)
{
    const fs::path source = base / "content";
    fs::create_directories(source / "arbooks" / "empty");
    fs::create_directories(source / "media");
    writeFile(source / "infojogo.json", "{\"id\": 7}");
    writeFile(source / "media" / "clip.mp3", randomBytes(70 * 1024));

    ASSERT_TRUE(LibzipZip::createFromFolder(source, archive).ok());
    const auto result = zip.extract(archive, root / "copy");
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result->files, 2u);
    EXPECT_EQ(listTree(root / "copy"), listTree(source));
    EXPECT_EQ(readFile(root / "copy/media/clip.mp3"), readFile(source / "media/clip.mp3"));

    fs::create_symlink("/etc/passwd", source / "media" / "link");
    const auto refused = LibzipZip::createFromFolder(source, base / "other.zip");
    ASSERT_FALSE(refused.ok());
    EXPECT_THAT(refused.message(), HasSubstr("symbolic link"));
    EXPECT_FALSE(fs::exists(base / "other.zip"));
}

} // namespace

// Archives that unpack to far more than they may: refused (before or while inflating) with nothing
// written, while packed data near 1:1 passes above the ratio threshold.
TEST_F(ZipExtractTest, InflationIsCappedByRatioSizeAndEntryCount)
{
    static const struct {
        const char* label;
        platform::ExtractLimits limits;
        std::vector<Entry> entries;
        const char* message; // null: extracts
    } cases[] = {
        {"one entry of 64 MiB of zeros", {}, {{"bomb.bin", std::string(64u << 20, '\0')}}, "times its packed size"},
        {"many entries each under the threshold", {},
         {{"a.bin", std::string(6u << 20, '\0')}, {"b.bin", std::string(6u << 20, '\0')},
          {"c.bin", std::string(6u << 20, '\0')}, {"d.bin", std::string(6u << 20, '\0')}},
         "times its size"},
        {"too many entries", {.maxEntries = 2}, {{"a", "1"}, {"b", "2"}, {"c", "3"}}, "more than 2 entries"},
        {"entry over the size cap", {.maxEntryBytes = 1000}, {{"big.bin", randomBytes(2000)}}, "more than 0 MiB"},
        {"total over the size cap", {.maxTotalBytes = 3000},
         {{"a.bin", randomBytes(2000)}, {"b.bin", randomBytes(2000)}}, "the archive unpacks to more than"},
        {"20 MiB near 1:1", {}, {{"video.mp4", randomBytes(20u << 20)}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(target);
        fs::create_directories(target);
        writeFile(target / "keep.txt", "already here");
        writeArchive(archive, c.entries);
        LibzipZip limited(c.limits);
        const auto result = limited.extract(archive, target);
        if (c.message == nullptr) {
            ASSERT_TRUE(result.ok()) << result.message();
            EXPECT_EQ(fs::file_size(target / "video.mp4"), 20u << 20);
            continue;
        }
        ASSERT_FALSE(result.ok());
        EXPECT_THAT(result.message(), HasSubstr(c.message));
        expectNothingChanged();
    }
}

TEST_F(ZipExtractTest, ReadEntryGivesOneFileWithoutWriting)
{
    writeArchive(archive, {{"infojogo.json", "{\"id\":7}"}, {"media/a.txt", "x"}});
    auto info = zip.readEntry(archive, "infojogo.json", 1000);
    ASSERT_TRUE(info.ok()) << info.message();
    EXPECT_EQ(*info, "{\"id\":7}");
    EXPECT_THAT(zip.readEntry(archive, "missing.json", 1000).message(), HasSubstr("holds no \"missing.json\""));
    EXPECT_THAT(zip.readEntry(archive, "infojogo.json", 3).message(), HasSubstr("larger than 3 bytes"));
    expectNothingChanged();
}
