// The editor's reading of games, history strings, media names and kinds.

#include "editor/game_document.h"
#include "editor/media.h"
#include "editor/results.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vilmora::webplatform::editor {
namespace {

using nlohmann::json;
using namespace std::string_view_literals;

// Feeds small in-memory inputs to the editor's readers and compares the results, without a server
// or a database. History strings go through readHistory, games are built as JSON and passed
// through readGame to contentFaults, and media are judged by name with validMediaName and by
// leading bytes with kindOf. The helpers question and faultsOf build a playable game around one
// question, so that a case needs to state just its difference.
TEST(EditorHistory, AnswersAreReadQuestionByQuestion)
{
    // Answers are parted by '|' and the id from the chosen options by ':'. The closing colon may
    // be missing, as in "7:2", and an id that is not a number reads as 0 instead of dropping the
    // answer.
    static const struct {
        const char* text;
        std::vector<std::pair<int, std::string>> answers;
    } cases[] = {
        {"", {}},
        {"12:3:|15:1,4:", {{12, "3"}, {15, "1,4"}}},
        {"20::", {{20, ""}}},
        {"7:2", {{7, "2"}}},
        {"x:1:|9:", {{0, "1"}, {9, ""}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<int, std::string>> read;
        for (const auto& answer : readHistory(c.text))
            read.emplace_back(answer.questao_id, answer.resp_id);
        EXPECT_EQ(read, c.answers) << c.text;
    }
}

json question(json fields)
{
    // A playable question in both languages with two options, the first one right.
    json q = {{"questao_pt", "Q"}, {"questao_en", "Q"}, {"opcao_1_pt", "a"}, {"opcao_1_en", "a"}, {"opcao_2_pt", "b"},
        {"opcao_2_en", "b"}, {"isOpc1_correta", true}};
    // Replaces the fields given by the case and keeps the rest, so an empty object leaves the
    // question playable.
    q.update(fields);
    return q;
}

std::vector<std::string> faultsOf(const json& q)
{
    // Both names are filled in for the game and its marker, so the faults returned can be put down
    // to the question.
    json game = {{"info", {{"nome_pt", "J"}, {"nome_en", "G"}}},
        {"marcadores", {{{"nome_pt", "P"}, {"nome_en", "P"}, {"questoes", {q}}}}}};
    std::vector<std::string> faults;
    for (const auto& fault : contentFaults(*readGame(game.dump(), 9)))
        faults.push_back(fault.what);
    return faults;
}

TEST(EditorGame, QuestionsNeedTwoToFourOptionsAndARightOne)
{
    static const struct {
        json change;
        const char* fault; // nullptr: playable
    } cases[] = {
        {json::object(), nullptr},
        {{{"opcao_2_pt", ""}, {"opcao_2_en", ""}}, "has fewer than two options"},
        {{{"isOpc1_correta", false}}, "has no right option"},
        {{{"isOpc3_correta", true}}, "marks option 3 right, which has no text"},
        {{{"ra_intro", "8"}, {"ra_tipo", "raedu"}}, "names an AR presentation that does not exist (\"8\")"},
        {{{"ra_intro", "27"}, {"ra_tipo", "raedu"}}, nullptr},
        {{{"questao_en", ""}}, "has no question text in every language the game is offered in"},
    };
    for (const auto& c : cases) {
        const auto faults = faultsOf(question(c.change));
        if (!c.fault)
            EXPECT_TRUE(faults.empty()) << c.change.dump() << ": " << (faults.empty() ? "" : faults[0]);
        else
            EXPECT_EQ(faults, std::vector<std::string>{c.fault}) << c.change.dump();
    }
}

TEST(EditorGame, IdsAreUniqueAndCountsFollowTheLists)
{
    // Holds a wrong total, two questions sharing id 5, and zeros for the ids still to be given.
    const json document = {{"info", {{"id", 1}, {"total_questoes", 99}}},
        {"marcadores", {{{"id", 0}, {"questoes", {{{"id", 5}}, {{"id", 5}}}}}, {{"id", 0}, {"questoes", {{{"id", 0}}}}}}}};
    const auto game = readGame(document.dump(), 12);
    ASSERT_TRUE(game) << game.message();
    // The id passed to readGame wins over the 1 in the document.
    EXPECT_EQ(game->info.id, 12);
    EXPECT_EQ(game->info.total_marcadores, 2);
    EXPECT_EQ(game->info.total_questoes, 3);
    // New marker ids are built from the game's id: game 12 gives 12001 and then 12002.
    EXPECT_EQ(game->marcadores[0].id, 12001);
    EXPECT_EQ(game->marcadores[1].id, 12002);
    // The first holder of a repeated id keeps it and the later one gets another, so existing
    // references to 5 still find a question.
    EXPECT_EQ(game->marcadores[0].questoes[0].id, 5);
    EXPECT_NE(game->marcadores[0].questoes[1].id, 5);
    EXPECT_NE(game->marcadores[1].questoes[0].id, game->marcadores[0].questoes[1].id);
    // A number where text belongs and an array in place of the object are both reported as
    // failures.
    EXPECT_FALSE(readGame(R"({"info": {"nome_pt": 3}})", 1));
    EXPECT_FALSE(readGame(R"([1])", 1));
    EXPECT_EQ(json::parse(marcadoresText(*game))["total_pergs"], 3);
}

TEST(EditorMedia, NamesArePlainAndKindsComeFromTheContent)
{
    for (const char* name : {"capa.png", "Som_1-final.wav", "a"})
        EXPECT_TRUE(validMediaName(name)) << name;
    for (const char* name : {"", "..", "../x.png", "a/b.png", ".hidden", "a\\b", "espaço.png", "a b"})
        EXPECT_FALSE(validMediaName(name)) << name;
    const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    // The MP4 entry starts with zero bytes, so it needs the sv suffix: converted from a plain
    // literal, the view would end at the first zero and be empty. Its literal is split so that the
    // f of "ftyp" is not taken as another hexadecimal digit of \x18.
    static const struct {
        std::string_view head;
        std::optional<MediaKind> kind;
    } cases[] = {
        {"\x89PNG\r\n\x1a\n....", MediaKind::Picture},
        {"\xff\xd8\xff\xe0", MediaKind::Picture},
        {"RIFF....WAVEfmt ", MediaKind::Sound},
        {"OggS", MediaKind::Sound},
        {"ID3\x04", MediaKind::Sound},
        {"\0\0\0\x18" "ftypmp42"sv, MediaKind::Video},
        {"\x1a\x45\xdf\xa3", MediaKind::Video},
        {"<html>", std::nullopt},
        {"GIF89a", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kindOf(bytes(c.head)), c.kind) << c.head;
}

} // namespace
} // namespace vilmora::webplatform::editor
