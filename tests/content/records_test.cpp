// JSON mapping of the game records: key order, round trips, the reading rules and their errors.
#include "content/ar_versions.h"
#include "content/jogopronto.h"
#include "content/marcadores.h"
#include "filled_records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vilmora {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// A file that cannot be opened gives an empty string, which the parser then rejects as not a JSON
// document.
std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(VILMORA_TEST_FIXTURES) + "/content/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes a default record and joins its top-level keys with spaces. Empty optionals still write
// their key, which is why nivel_ensino is expected from an empty Jogodata.
template <typename T>
std::string writtenKeys()
{
    // ordered_json keeps the keys as written, whereas plain nlohmann::json would sort them and
    // hide a change of order.
    const auto written = nlohmann::ordered_json::parse(toJson(T{}));
    std::string keys;
    for (const auto& [key, value] : written.items())
        keys += (keys.empty() ? "" : " ") + key;
    return keys;
}

TEST(RecordMapping, WritesEveryFieldInItsOrder)
{
    static const struct {
        std::string written;
        const char* expected;
    } cases[] = {
        {writtenKeys<Jogopronto>(), "id nome_pt nome_en lg lgs versao_n tamanhoMB"},
        {writtenKeys<JogoprontoLista>(), "data"},
        {writtenKeys<Jogodata>(),
         "id lg lgs nome_pt nome_en msg_inicial_pt msg_inicial_en msg_final_pt msg_final_en media_inicial_1 "
         "media_inicial_2 media_final_1 media_final_2 media_inicial_1_tipo media_inicial_2_tipo media_final_1_tipo "
         "media_final_2_tipo media_inicial_1_en media_inicial_2_en media_final_1_en media_final_2_en "
         "media_inicial_1_en_tipo media_inicial_2_en_tipo media_final_1_en_tipo media_final_2_en_tipo name "
         "nivel_ensino areadisciplinar total_marcadores total_questoes total_questoes_com_ra tamanhoMB"},
        {writtenKeys<Marcadorlista>(), "total total_pergs data"},
        {writtenKeys<Marcadordata>(), "id questao_id nome_pt nome_en direcoes_pt direcoes_en lat lng questoes"},
        {writtenKeys<Questaodata>(),
         "id intro_pt intro_en questao_pt questao_en opcao_1_pt opcao_1_en opcao_2_pt opcao_2_en opcao_3_pt "
         "opcao_3_en opcao_4_pt opcao_4_en isOpc1_correta isOpc2_correta isOpc3_correta isOpc4_correta "
         "feedcorreta_pt feedcorreta_en feederrada_pt feederrada_en rec_intro_1 rec_intro_2 rec_correta_1 "
         "rec_correta_2 rec_errada_1 rec_errada_2 rec_intro_1_en rec_intro_2_en rec_correta_1_en rec_correta_2_en "
         "rec_errada_1_en rec_errada_2_en rec_intro_1_tipo rec_intro_2_tipo rec_correta_1_tipo rec_correta_2_tipo "
         "rec_errada_1_tipo rec_errada_2_tipo rec_intro_1_en_tipo rec_intro_2_en_tipo rec_correta_1_en_tipo "
         "rec_correta_2_en_tipo rec_errada_1_en_tipo rec_errada_2_en_tipo ra_intro ra_tipo"},
        {writtenKeys<ArbooksVersaoatualizacao>(), "arbversao_num"},
        {writtenKeys<MaterialParaDownload>(), "arbversao_num maumversao_num obj3dversao_num"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.expected);
}

// The fixture holds nothing. It lets the test below run once for each type in AllRecords, so a new
// record type joins the round trip by being added to that list.
template <typename T>
class RecordRoundTrip : public ::testing::Test {};
using AllRecords = ::testing::Types<Jogopronto, JogoprontoLista, Jogodata, Marcadorlista, Marcadordata, Questaodata,
                                    ArbooksVersaoatualizacao, MaterialParaDownload>;
TYPED_TEST_SUITE(RecordRoundTrip, AllRecords);

TYPED_TEST(RecordRoundTrip, ReadsBackEveryValueInBothStyles)
{
    // Inside vilmora the name testing means vilmora::testing, hence the leading :: wherever
    // GoogleTest's namespace is meant. The filled numbers and texts carry a running counter, so
    // two of them swapped on the way would break the equality.
    const TypeParam original = testing::filled<TypeParam>();
    for (const JsonStyle style : {JsonStyle::Compact, JsonStyle::Pretty}) {
        const std::string text = toJson(original, style);
        const auto back = fromJson<TypeParam>(text);
        ASSERT_TRUE(back.ok()) << back.message();
        EXPECT_EQ(*back, original) << text;
        EXPECT_EQ(toJson(*back, style), text);
    }
}

// The list holds values without an exact binary form, a very small one and the largest finite
// float. 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already 16777216
// before it is written.
TEST(RecordMapping, FloatsAndDoublesReadBackExactly)
{
    for (const float size : {0.1f, 4.7f, 12.3f, 1e-7f, 3.4028235e38f, 16777217.0f, -0.0f}) {
        Jogopronto entry;
        entry.tamanhoMB = size;
        const auto back = fromJson<Jogopronto>(toJson(entry));
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back->tamanhoMB, size);
    }
    Jogopronto entry;
    entry.tamanhoMB = 12.3f;
    // The float is written with its own shortest digits. Widened to a double it would appear as
    // 12.300000190734863, and the closing brace in the pattern rules out such extra digits.
    EXPECT_THAT(toJson(entry), HasSubstr("\"tamanhoMB\":12.3}"));

    Marcadordata marker;
    // Coordinates are doubles. A float keeps about seven significant digits, so passing through
    // one would change these values and fail the exact comparison.
    marker.lat = 41.140610000000001;
    marker.lng = -8.6109912345678;
    const auto back = fromJson<Marcadordata>(toJson(marker));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->lat, marker.lat);
    EXPECT_EQ(back->lng, marker.lng);
}

// A null acts like a missing key for numbers, texts and lists alike, and an unknown key is ignored
// with its contents. Number forms may differ where nothing is lost: 3.0 is read as the integer 3,
// and 2 as the float 2.0.
TEST(RecordMapping, AbsentUnknownAndNullKeysLeaveDefaults)
{
    const auto entry = fromJson<Jogopronto>(
        R"({"id": 3.0, "nome_pt": null, "lgs": null, "lg": null, "extra": {"deep": [1, {"x": 2}]}, "tamanhoMB": 2})");
    ASSERT_TRUE(entry.ok()) << entry.message();
    EXPECT_EQ(entry->id, 3);
    EXPECT_EQ(entry->nome_pt, "");
    EXPECT_TRUE(entry->lgs.empty());
    EXPECT_EQ(entry->lg, 0);
    EXPECT_EQ(entry->versao_n, 0);
    EXPECT_EQ(entry->tamanhoMB, 2.0f);
}

// Types are not converted: "2" and true are not integers, and 1 is not a flag. The key in the
// message is a path with indexes from zero, so data[1].nome_pt belongs to the second marker.
// 4294967296 is 2^32, past the 32-bit range.
TEST(RecordMapping, WrongTypesAreErrorsNamingTheKey)
{
    static const struct {
        const char* document; // a Marcadorlista
        const char* error;
    } cases[] = {
        {R"({"total": "2"})", R"(key "total": expected an integer, got string)"},
        {R"({"total": 2.5})", R"(key "total": 2.5 is not a 32-bit integer)"},
        {R"({"total": 4294967296})", R"(key "total": 4294967296 is not a 32-bit integer)"},
        {R"({"total": true})", R"(key "total": expected an integer, got boolean)"},
        {R"({"data": {}})", R"(key "data": expected an array, got object)"},
        {R"({"data": [1]})", R"(key "data[0]": expected an object, got number)"},
        {R"({"data": [{}, {"nome_pt": 5}]})", R"(key "data[1].nome_pt": expected a text, got number)"},
        {R"({"data": [{"lat": "41.1"}]})", R"(key "data[0].lat": expected a number, got string)"},
        {R"({"data": [{"questoes": [{"isOpc1_correta": 1}]}]})",
         R"(key "data[0].questoes[0].isOpc1_correta": expected true or false, got number)"},
    };
    for (const auto& c : cases) {
        const auto list = Marcadorlista::CreateFromJSON(c.document);
        ASSERT_FALSE(list.ok()) << c.document;
        EXPECT_EQ(list.message(), std::string("Marcadorlista: ") + c.error);
    }
    // This element has two wrong values, but the message names just the first one met, the text in
    // lgs. The oversized tamanhoMB comes later in the record.
    const auto list = JogoprontoLista::CreateFromJSON(R"({"data": [{"lgs": [0, "1"], "tamanhoMB": 1e39}]})");
    ASSERT_FALSE(list.ok());
    EXPECT_EQ(list.message(), R"(JogoprontoLista: key "data[0].lgs[1]": expected an integer, got string)");
    // On its own 1e39 is an error and does not become infinity, as the largest float is about
    // 3.4e38.
    EXPECT_THAT(fromJson<Jogopronto>(R"({"tamanhoMB": 1e39})").message(), HasSubstr("too large for a 32-bit float"));
}

// Two failures are told apart: text that does not parse, including an empty body, a cut-off
// document or text after the closing brace, and valid JSON whose root is not an object. StartsWith
// leaves room for further detail in the message.
TEST(RecordMapping, DocumentsThatAreNotRecordsAreErrors)
{
    static const struct {
        const char* document;
        const char* error;
    } cases[] = {
        {"", "not a JSON document"},
        {"<html>502</html>", "not a JSON document"},
        {R"({"data": [)", "not a JSON document"},
        {R"({"data": []} trailing)", "not a JSON document"},
        {"[1, 2]", "the document: expected an object, got array"},
        {R"("text")", "the document: expected an object, got string"},
        {"null", "the document: expected an object, got null"},
    };
    for (const auto& c : cases) {
        const auto lista = JogoprontoLista::CreateFromJSON(c.document);
        const auto marcadores = Marcadorlista::CreateFromJSON(c.document);
        const auto jogo = fromJson<Jogodata>(c.document);
        ASSERT_FALSE(lista.ok() || marcadores.ok() || jogo.ok()) << c.document;
        EXPECT_THAT(lista.message(), StartsWith(std::string("JogoprontoLista: ") + c.error));
        EXPECT_THAT(marcadores.message(), StartsWith(std::string("Marcadorlista: ") + c.error));
        EXPECT_THAT(jogo.message(), StartsWith(std::string("Jogodata: ") + c.error));
    }
}

// fromJsonOrNull has three outcomes: an error, a success holding no game when the document is
// null, and a success holding one. Whitespace around null does not matter. fromJson cannot express
// the second outcome and refuses null.
TEST(RecordMapping, NullPrivateAnswerMeansNoGame)
{
    const auto none = fromJsonOrNull<Jogopronto>(" null\n");
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());
    EXPECT_FALSE(fromJson<Jogopronto>("null").ok());

    const auto game = fromJsonOrNull<Jogopronto>(R"({"id": 9, "lgs": [1]})");
    ASSERT_TRUE(game.ok());
    ASSERT_TRUE(game->has_value());
    EXPECT_EQ((*game)->id, 9);

    // None of these may pass for "no game": an empty or cut-off answer, a null inside a list, and
    // a record with a wrong type.
    for (const char* notAnAnswer : {"", "nul", "[null]", R"({"id": "x"})"})
        EXPECT_FALSE(fromJsonOrNull<Jogopronto>(notAnAnswer).ok()) << notAnAnswer;
}

TEST(RecordMapping, PackageDocumentsParse)
{
    const auto jogo = fromJson<Jogodata>(fixture("infojogo.json"));
    ASSERT_TRUE(jogo.ok()) << jogo.message();
    EXPECT_EQ(jogo->id, 12);
    EXPECT_EQ(jogo->lgs, (std::vector<int>{0, 1}));
    EXPECT_EQ(jogo->msg_inicial_pt, "Bem-vindos à rota!");
    EXPECT_EQ(jogo->media_inicial_1_en_tipo, "Imagem");
    EXPECT_EQ(jogo->media_final_2_tipo, "");
    EXPECT_FALSE(jogo->nivel_ensino.has_value());
    EXPECT_FALSE(jogo->areadisciplinar.has_value());
    EXPECT_EQ(jogo->tamanhoMB, 4.7f);

    const auto lista = Marcadorlista::CreateFromJSON(fixture("marcadoresfromjogo.json"));
    ASSERT_TRUE(lista.ok()) << lista.message();
    // Asserted before the checks below index data[0] and data[1].
    ASSERT_EQ(lista->data.size(), 2u);
    EXPECT_EQ(lista->total_pergs, 3);
    EXPECT_EQ(lista->data[0].questoes.size(), 2u);
    EXPECT_TRUE(lista->data[0].questoes[0].isOpc2_correta);
    EXPECT_EQ(lista->data[0].questoes[0].ra_tipo, "raedu");
    EXPECT_EQ(lista->data[1].questao_id, 5);
    EXPECT_EQ(lista->data[1].lat, 41.0);
}

// Game 4 has an empty lgs and appears in none of the results. The code 2 selects the same games as
// EN, and the games keep the order of the list.
TEST(GameLists, LanguageFilterKeepsOnlyGamesOfferedInTheLanguage)
{
    JogoprontoLista list;
    for (const auto& [id, lgs] : std::vector<std::pair<int, std::vector<int>>>{{1, {0}}, {2, {1}}, {3, {0, 1}}, {4, {}}})
        list.data.push_back(Jogopronto{.id = id, .lgs = lgs});

    static const struct {
        int lg;
        std::vector<int> ids;
    } cases[] = {{PT, {1, 3}}, {EN, {2, 3}}, {2, {2, 3}}};
    for (const auto& c : cases) {
        std::vector<int> ids;
        for (const auto& entry : filterByLanguage(list.data, c.lg))
            ids.push_back(entry.id);
        EXPECT_EQ(ids, c.ids) << "lg " << c.lg;
    }
    EXPECT_FALSE(offersLanguage(list.data[3], PT));
}

// Two entries share id 5. Removal takes the first alone and leaves the others in their order. A
// missing id gives nullptr from the lookup and false from the removal.
TEST(GameLists, LookupAndRemovalUseTheFirstMatchingId)
{
    std::vector<Jogopronto> entries{{.id = 5, .nome_pt = "a"}, {.id = 7, .nome_pt = "b"}, {.id = 5, .nome_pt = "c"}};
    ASSERT_NE(findById(entries, 5), nullptr);
    EXPECT_EQ(findById(entries, 5)->nome_pt, "a");
    EXPECT_EQ(findById(entries, 8), nullptr);

    EXPECT_TRUE(removeFirstById(entries, 5));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].nome_pt, "b");
    EXPECT_EQ(entries[1].nome_pt, "c");
    EXPECT_FALSE(removeFirstById(entries, 8));
}

// The added entry is made from a Jogodata, which has no versao_n field, so its version is 0. The
// stored entries keep theirs, as the 3 in the first one shows.
TEST(GameLists, DeviceWrittenListReadsBackWithVersionZero)
{
    auto list = JogoprontoLista::CreateFromJSON(fixture("listajogosprontos.json"));
    ASSERT_TRUE(list.ok()) << list.message();
    const auto jogo = fromJson<Jogodata>(fixture("infojogo.json"));
    ASSERT_TRUE(jogo.ok());
    list->data.push_back(installedEntry(*jogo));

    const std::string written = toJson(*list, JsonStyle::Pretty);
    const auto back = JogoprontoLista::CreateFromJSON(written);
    ASSERT_TRUE(back.ok()) << back.message();
    EXPECT_EQ(*back, *list);
    ASSERT_EQ(back->data.size(), 3u);
    EXPECT_EQ(back->data[0].versao_n, 3);
    EXPECT_EQ(back->data[2], (Jogopronto{12, "Rota das Pontes", "Bridges Route", 0, {0, 1}, 0, 4.7f}));
    // The root object has a single member, data.
    EXPECT_EQ(nlohmann::json::parse(written).size(), 1u);
}

// The information panel shows the level and subject rows only for lists the document carries.
TEST(RecordMapping, OptionalListsTellAbsentFromEmpty)
{
    // An absent key and a null both give an empty optional, while [] gives a list that is present
    // without elements. Code that tests has_value relies on this difference.
    static const struct {
        const char* document;
        std::optional<std::vector<std::string>> nivel;
    } cases[] = {
        {R"({})", std::nullopt},
        {R"({"nivel_ensino": null})", std::nullopt},
        {R"({"nivel_ensino": []})", std::vector<std::string>{}},
        {R"({"nivel_ensino": ["1.º ciclo", "2.º ciclo"]})", std::vector<std::string>{"1.º ciclo", "2.º ciclo"}},
    };
    for (const auto& c : cases) {
        const auto jogo = fromJson<Jogodata>(c.document);
        ASSERT_TRUE(jogo.ok()) << c.document;
        EXPECT_EQ(jogo->nivel_ensino, c.nivel) << c.document;
        EXPECT_FALSE(jogo->areadisciplinar.has_value()) << c.document;
        // The difference has to survive writing: an empty optional must not come back as an empty
        // list, nor the reverse.
        const auto relido = fromJson<Jogodata>(toJson(*jogo));
        ASSERT_TRUE(relido.ok());
        EXPECT_EQ(relido->nivel_ensino, c.nivel) << c.document;
    }
    // A single text is not taken as a list of one.
    EXPECT_FALSE(fromJson<Jogodata>(R"({"areadisciplinar": "Geografia"})").ok());
}

} // namespace
} // namespace vilmora
