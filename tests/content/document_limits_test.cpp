// Size limits of server and package documents, and cutting texts to what a row can show.
#include "content/document_limits.h"
#include "content/jogodata.h"
#include "content/jogopronto.h"
#include "content/json_mapping.h"
#include "content/marcadores.h"
#include "content/text_cut.h"

#include <gtest/gtest.h>

#include <string>

namespace vilmora {
namespace {

// A catalogue whose one title makes the document `bytes` long.
std::string catalogueOf(std::size_t bytes)
{
    const std::string head = R"({"data":[{"id":1,"nome_pt":")";
    const std::string tail = R"("}]})";
    return head + std::string(bytes - head.size() - tail.size(), 'a') + tail;
}

TEST(DocumentLimits, EveryKindRefusesADocumentJustPastItsLimitBeforeParsing)
{
    static const struct {
        DocumentKind kind;
        const char* name;
    } kinds[] = {
        {DocumentKind::Catalogue, "catálogo"},
        {DocumentKind::PrivateGame, "jogo privado"},
        {DocumentKind::GameInformation, "informação do jogo"},
        {DocumentKind::InfoJogo, "infojogo.json"},
        {DocumentKind::Marcadores, "marcadoresfromjogo.json"},
        {DocumentKind::InitialInfo, "InitialInfo.json"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        const std::size_t limit = documentLimit(k.kind).maxBytes;
        EXPECT_GE(limit, 64u * 1024) << "well above any real document";
        EXPECT_TRUE(checkDocumentSize(k.kind, std::string(limit, ' ')).ok());
        const auto over = checkDocumentSize(k.kind, std::string(limit + 1, ' '));
        ASSERT_FALSE(over.ok());
        EXPECT_EQ(over.message(), "documento demasiado grande: " + std::string(k.name) + " com "
                                      + std::to_string(limit + 1) + " bytes (máximo " + std::to_string(limit) + ")");
    }
}

TEST(DocumentLimits, RecordsFromTheServerApplyTheirKindsLimit)
{
    const std::size_t limit = documentLimit(DocumentKind::Catalogue).maxBytes;
    const auto fits = JogoprontoLista::CreateFromJSON(catalogueOf(limit));
    ASSERT_TRUE(fits.ok()) << fits.message();
    EXPECT_EQ(fits->data.at(0).nome_pt.size(), limit - 32);

    // A 10 MB title; past the limit even a document that is not JSON is refused for its size.
    const auto huge = JogoprontoLista::CreateFromJSON(catalogueOf(10 * 1024 * 1024));
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.message().rfind("JogoprontoLista: documento demasiado grande: catálogo com 10485760 bytes", 0), 0u)
        << huge.message();
    EXPECT_NE(JogoprontoLista::CreateFromJSON(std::string(limit + 1, '[')).message().find("demasiado grande"),
              std::string::npos);
    EXPECT_EQ(huge.kind(), platform::Error::Kind::TooLarge);
    EXPECT_EQ(JogoprontoLista::CreateFromJSON("{\"data\": [").kind(), platform::Error::Kind::Corrupt);
    EXPECT_EQ(JogoprontoLista::CreateFromJSON("{\"data\": 3}").kind(), platform::Error::Kind::Corrupt);

    const std::string bigRecord = R"({"id":7,"nome_pt":")" + std::string(300 * 1024, 'x') + R"("})";
    EXPECT_FALSE(fromJson<Jogopronto>(bigRecord).ok()) << "a private answer is one small record";
    EXPECT_FALSE(fromJsonOrNull<Jogopronto>(bigRecord).ok());
    EXPECT_FALSE(fromJson<Jogodata>(bigRecord).ok()) << "infojogo.json";
    EXPECT_TRUE(Marcadorlista::CreateFromJSON(R"({"data":[]})").ok());
    // A record read as another kind takes that kind's limit.
    const std::string info = R"({"id":7,"nome_pt":")" + std::string(200 * 1024, 'x') + R"("})";
    EXPECT_TRUE(fromJson<Jogodata>(info, DocumentKind::GameInformation).ok());
    EXPECT_FALSE(fromJson<Jogodata>(bigRecord, DocumentKind::GameInformation).ok());
}

TEST(TextCut, CutsAtACodePointWithAnEllipsis)
{
    static const struct {
        std::string text;
        std::size_t max;
        std::string cut;
    } cases[] = {
        {"Porto", 5, "Porto"},
        {"Porto", 4, "Por\u2026"},
        {"Porto", 1, "\u2026"},
        {"Porto", 0, ""},
        {"", 0, ""},
        {"Clérigos", 4, "Clé\u2026"},           // two-byte é kept whole
        {"Clérigos", 3, "Cl\u2026"},            // é would not leave room for the ellipsis
        {"a\u20ACb\U0001F600cd", 4, "a\u20ACb\u2026"}, // three- and four-byte code points
        {"a\U0001F600b", 3, "a\U0001F600b"},
        {"ab\xC3", 2, "a\u2026"},               // a lead byte without its continuation: one unit
        {"\x80\x80\x80\x80", 3, "\x80\x80\u2026"}, // stray continuation bytes: one unit each
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutText(c.text, c.max), c.cut) << c.text << " / " << c.max;

    const std::string title(10 * 1024 * 1024, 'a');
    EXPECT_EQ(cutText(title, kRowTitleMaxCodePoints), std::string(kRowTitleMaxCodePoints - 1, 'a') + "\u2026");
    EXPECT_EQ(cutText("Porto: from Clérigos to the Luís I bridge", kRowTitleMaxCodePoints),
              "Porto: from Clérigos to the Luís I bridge")
        << "real titles fit a row";
}

} // namespace
} // namespace vilmora
