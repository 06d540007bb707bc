// Checks that the sample content is what the app expects: complete records in field order, totals
// that match the markers, media and AR files that exist, and language keys defined in both files.

#include "catalogue.h"
#include "files.h"

#include <gtest/gtest.h>

#include <set>

namespace vilmora::webplatform {
namespace {

const std::filesystem::path kContent = VILMORA_WEBPLATFORM_CONTENT;

std::vector<std::string> keysOf(const nlohmann::ordered_json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

nlohmann::ordered_json readJson(const std::filesystem::path& file)
{
    auto text = readFile(file);
    EXPECT_TRUE(text) << file;
    return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
}

// Every slot whose kind is set names a file of the folder.
void expectMediaExist(const nlohmann::ordered_json& record, const std::filesystem::path& folder)
{
    for (const auto& [key, value] : record.items()) {
        if (!key.ends_with("_tipo") || key == "ra_tipo" || value.get<std::string>().empty())
            continue;
        EXPECT_TRUE(value == "imagem" || value == "audio") << key;
        const auto file = record.at(key.substr(0, key.size() - 5)).get<std::string>();
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / file)) << folder / file;
    }
}

std::set<std::string> languageKeys(const std::filesystem::path& file)
{
    std::set<std::string> keys;
    auto text = readFile(file);
    EXPECT_TRUE(text) << file;
    std::size_t start = 0;
    while (text && start < text->size()) {
        const auto end = text->find('\n', start);
        const auto line = text->substr(start, end - start);
        if (const auto separator = line.find("»»"); separator != std::string::npos)
            keys.insert(line.substr(0, separator));
        start = end == std::string::npos ? text->size() : end + 1;
    }
    return keys;
}

// Answers the references of the folder's books.
std::set<std::string> expectBookFolderComplete(const std::filesystem::path& folder)
{
    const auto english = languageKeys(folder / "English.txt");
    const auto portuguese = languageKeys(folder / "Portuguese.txt");
    EXPECT_EQ(english, portuguese) << folder;
    std::set<std::string> references;
    const auto descriptor = readJson(folder / "InitialInfo.json");
    for (const auto& book : descriptor.at("info")) {
        const auto reference = book.at("referencia").get<std::string>();
        EXPECT_TRUE(references.insert(reference).second) << reference;
        EXPECT_EQ(reference.find('_'), std::string::npos) << reference;
        EXPECT_EQ(book.at("titlePanel").size(), 8u);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / book.at("urlImageTargetZarvek").get<std::string>()));
        for (const char* key : {"headerDefaultCommonName", "headerDefaultCientificName", "textButtonBack"})
            EXPECT_TRUE(english.contains(book.at(key).get<std::string>())) << reference << " " << key;
        for (const auto& [key, value] : book.items()) {
            if (!key.starts_with("arrayPanel"))
                continue;
            const auto prefix = book.at("textGameObjectPanel" + key.substr(10)).get<std::string>();
            for (std::size_t n = 0; n < value.size(); ++n) {
                EXPECT_TRUE(english.contains(prefix + std::to_string(n))) << prefix << n;
                const auto page = value[n].get<std::string>();
                EXPECT_TRUE(page.empty() || std::filesystem::is_regular_file(folder / page)) << page;
            }
        }
    }
    return references;
}

TEST(SampleContent, GamesAreCompleteAndConsistent)
{
    auto catalogue = loadCatalogue(kContent);
    ASSERT_TRUE(catalogue) << catalogue.message();
    ASSERT_EQ(catalogue->games.size(), 4u);
    const auto infoKeys = keysOf(catalogue->games.front().info);
    ASSERT_EQ(infoKeys.size(), 32u);
    std::vector<std::string> questionKeys;

    for (const auto& game : catalogue->games) {
        SCOPED_TRACE(game.folder.filename().string());
        EXPECT_EQ(keysOf(game.info), infoKeys);
        expectMediaExist(game.info, game.folder);

        const auto markers = readJson(game.folder / "marcadoresfromjogo.json");
        EXPECT_EQ(markers.at("total"), markers.at("data").size());
        EXPECT_EQ(game.info.at("total_marcadores"), markers.at("data").size());
        std::set<std::string> books;
        if (std::filesystem::exists(game.folder / "arbooks"))
            books = expectBookFolderComplete(game.folder / "arbooks");
        int questions = 0;
        int withAr = 0;
        for (const auto& marker : markers.at("data")) {
            EXPECT_NE(marker.at("lat").get<double>(), 0.0);
            for (const auto& question : marker.at("questoes")) {
                if (questionKeys.empty())
                    questionKeys = keysOf(question);
                EXPECT_EQ(keysOf(question), questionKeys);
                expectMediaExist(question, game.folder);
                ++questions;
                const auto arContent = question.at("ra_intro").get<std::string>();
                withAr += arContent.empty() ? 0 : 1;
                // Downloaded AR content must be in the package; "raedu" names a built-in presentation.
                if (!arContent.empty() && question.at("ra_tipo") != "raedu") {
                    EXPECT_TRUE(books.contains(arContent)) << arContent;
                }
            }
        }
        EXPECT_EQ(markers.at("total_pergs"), questions);
        EXPECT_EQ(game.info.at("total_questoes"), questions);
        EXPECT_EQ(game.info.at("total_questoes_com_ra"), withAr);
    }
    EXPECT_EQ(questionKeys.size(), 47u);
}

TEST(SampleContent, ArBookPackIsComplete)
{
    EXPECT_EQ(expectBookFolderComplete(kContent / "os33arbooks").size(), 3u);
}

} // namespace
} // namespace vilmora::webplatform
