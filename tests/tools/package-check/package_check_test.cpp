// The package check on every package the stand-in packs, and on a game whose faults it must name.
#include "package_check.h"

#include "catalogue.h"
#include "publisher.h"

#include "fakes/temp_folder.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace vilmora::packagecheck {
namespace {

namespace fs = std::filesystem;

// Renders the findings as the text that print() writes, with fields parted by tabs, so the tests
// can search for part of a line.
std::string linesOf(const Report& report)
{
    std::ostringstream out;
    print(report, out);
    return out.str();
}

// Rewrites the file with only the first occurrence of `from` replaced. When `from` is absent the
// file stays as it was and the test is marked failed, but the ASSERT leaves just this helper: the
// calling test carries on.
void replaceIn(const fs::path& file, const std::string& from, const std::string& to)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    const auto at = content.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    content.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

TEST(PackageCheck, EveryPackageTheStandInPacksIsPlayable)
{
    fakes::TempFolder temp;
    auto catalogue = webplatform::loadCatalogue(VILMORA_WEBPLATFORM_CONTENT);
    ASSERT_TRUE(catalogue.ok()) << catalogue.message();
    auto published = webplatform::publishContent(std::move(*catalogue), temp.path());
    ASSERT_TRUE(published.ok()) << published.message();
    // Without a lower bound, an empty list of packages would skip the loop and the test would pass
    // having checked nothing.
    ASSERT_GE(published->packages.size(), 4u);
    for (const auto& [key, zip] : published->packages) {
        const auto report = checkPackage(zip);
        EXPECT_TRUE(report.playable()) << zip << "\n" << linesOf(report);
        EXPECT_NE(report.kind, "unknown") << zip;
    }
}

TEST(PackageCheck, NamesEveryFaultOfABrokenGame)
{
    fakes::TempFolder temp;
    const fs::path game = temp / "jogo";
    fs::copy(fs::path(VILMORA_WEBPLATFORM_CONTENT) / "aveiro-sal-arte-nova", game, fs::copy_options::recursive);
    // The untouched copy must be playable first, so that the findings below can only come from the
    // damage done here.
    ASSERT_TRUE(checkPackage(game).playable()) << linesOf(checkPackage(game));

    fs::remove(game / "capa.png");
    // The entry's new name is also the one that later findings about this entry quote, which is
    // why the expected marker line says "sali_cornia".
    replaceIn(game / "arbooks/InitialInfo.json", "\"referencia\": \"salicornia\"", "\"referencia\": \"sali_cornia\"");
    // One grey value in every pixel leaves the picture no edges or detail. The buffer holds 256 *
    // 256 * 3 = 196608 bytes, and each row is 256 * 3 = 768 bytes long.
    std::vector<std::uint8_t> plain(256 * 256 * 3, 200);
    ASSERT_NE(stbi_write_png((game / "arbooks/imagens/salicornia_marcador.png").c_str(), 256, 256, 3, plain.data(), 256 * 3), 0);
    // Puts a 1 in front of the digits already there, so a count of 6 would become 16. The expected
    // text ends at that 1 and so matches whatever digits follow.
    replaceIn(game / "marcadoresfromjogo.json", "\"total_pergs\": ", "\"total_pergs\": 1");
    fs::remove(game / "arbooks/English.txt");

    const auto report = checkPackage(game);
    const std::string lines = linesOf(report);
    EXPECT_FALSE(report.playable());
    static const struct {
        const char* fault;
        const char* line;
    } expected[] = {
        {"missing picture", "error\tinfojogo.json media_inicial_1\tnames \"capa.png\", which is missing"},
        {"reference with _", "the reference \"sali_cornia\" holds \"_\""},
        {"plain marker", "warning\tarbooks/InitialInfo.json entry 0 (\"sali_cornia\") urlImageTargetZarvek\tmarker picture"},
        {"plain marker's rating", "too plain to be tracked"},
        {"count", "error\tmarcadoresfromjogo.json\t\"total_pergs\" says 1"},
        {"language file", "error\tarbooks/English.txt\tthe language file is missing"},
        {"verdict", "result\tnot playable\t"},
    };
    // EXPECT rather than ASSERT, so one run lists all the faults that went unnamed. The order of
    // the findings doesn't matter, nor do extra ones.
    for (const auto& e : expected)
        EXPECT_NE(lines.find(e.line), std::string::npos) << e.fault << " not named in:\n" << lines;
}

// Rewrites a GLB file's JSON chunk (the binary chunk kept as it is).
void editGlbJson(const fs::path& file, const std::string& from, const std::string& to)
{
    // A GLB file starts with a 12-byte header (magic, version, total length), then the JSON
    // chunk's length at byte 12, its type at 16 and its text from 20.
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Copies the four bytes instead of casting the pointer, as the address may not be aligned. GLB
    // numbers are little-endian, so this and put() rely on a little-endian host.
    const auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    const std::uint32_t jsonLength = word(12);
    std::string json(bytes.data() + 20, jsonLength);
    const auto at = json.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    json.replace(at, from.size(), to);
    // GLB chunks must end on a 4-byte boundary, and JSON is padded with spaces: 101 bytes become
    // 104.
    while (json.size() % 4)
        json += ' ';
    // Starts from the old JSON length, since these offsets belong to the file as it was read. The
    // bytes kept include the binary chunk's own header.
    const std::vector<char> rest(bytes.begin() + 20 + jsonLength, bytes.end());
    const auto put = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    put(out, word(0));
    put(out, word(4));
    // The total covers the 12-byte header, the 8-byte JSON chunk header, the new text and the
    // rest, so it has to be worked out after padding.
    put(out, static_cast<std::uint32_t>(12 + 8 + json.size() + rest.size()));
    put(out, static_cast<std::uint32_t>(json.size()));
    put(out, word(16));
    out.write(json.data(), static_cast<std::streamsize>(json.size()));
    out.write(rest.data(), static_cast<std::streamsize>(rest.size()));
}

// The edit turns the embedded image into one named by a file. The old index becomes the value of a
// spare key "x", which keeps the JSON valid: {"bufferView":3 turns into
// {"uri":"azulejo.png","x":3.
TEST(PackageCheck, AModelsMissingTextureIsAFinding)
{
    fakes::TempFolder temp;
    const fs::path game = temp / "jogo";
    fs::copy(fs::path(VILMORA_WEBPLATFORM_CONTENT) / "aveiro-sal-arte-nova", game, fs::copy_options::recursive);
    // The plinth's tiles in a file beside the model rather than inside it, and that file not there.
    editGlbJson(game / "objectos3d/piramide/piramide.glb", "\"images\":[{\"bufferView\":", "\"images\":[{\"uri\":\"azulejo.png\",\"x\":");

    const std::string lines = linesOf(checkPackage(game));
    EXPECT_NE(lines.find("warning\tobjectos3d/InitialInfo.json entry 0 (\"piramide\") urlficheiro_3d\tmodel "
                         "\"objectos3d/piramide/piramide.glb\" names the texture \"azulejo.png\", which is missing"),
              std::string::npos)
        << lines;
}

TEST(PackageCheck, ReferencesMustBeUniqueAcrossTheFoldersOfAPackage)
{
    fakes::TempFolder temp;
    const fs::path game = temp / "jogo";
    fs::copy(fs::path(VILMORA_WEBPLATFORM_CONTENT) / "aveiro-sal-arte-nova", game, fs::copy_options::recursive);
    // The name "salicornia" is already taken by an entry in arbooks, so the clash is between two
    // folders and not within one list.
    replaceIn(game / "objectos3d/InitialInfo.json", "\"referencia\": \"piramide\"", "\"referencia\": \"salicornia\"");

    const std::string lines = linesOf(checkPackage(game));
    EXPECT_NE(lines.find("error\tobjectos3d/InitialInfo.json entry 0 (\"salicornia\")\tthe reference \"salicornia\" is "
                         "also used in arbooks/InitialInfo.json"),
              std::string::npos)
        << lines;
}

TEST(PackageCheck, AnArchiveTheAppWouldRefuseIsNotPlayable)
{
    fakes::TempFolder temp;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // checkPackage opens the file.
    std::ofstream(temp / "jogoid9.zip", std::ios::binary) << "not a zip at all";
    const auto report = checkPackage(temp / "jogoid9.zip");
    EXPECT_FALSE(report.playable());
    EXPECT_NE(linesOf(report).find("the app would refuse this archive"), std::string::npos);
}

} // namespace
} // namespace vilmora::packagecheck
