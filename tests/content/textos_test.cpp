// The text table: malformed files are refused naming the entry, texts are picked by language, and a
// gap shows as its key.

#include "content/textos.h"

#include <gtest/gtest.h>

namespace {

TEST(Textos, MalformedTablesAreRefusedNamingTheEntry)
{
    // The rows go one level deeper at a time, and the place in the message grows with them: the
    // file, then menu, then menu.sair. An entry must hold exactly pt and en, both as text, so a
    // third language is refused just like a number.
    static const struct {
        const char* document;
        const char* message;
    } cases[] = {
        {R"([])", "t.json: expected an object of sections"},
        {R"({"menu": "x"})", "t.json: menu: expected an object of texts"},
        {R"({"menu": {"sair": {"pt": "Sair"}}})", "t.json: menu.sair: expected {\"pt\": text, \"en\": text}"},
        {R"({"menu": {"sair": {"pt": "Sair", "en": 3}}})", "t.json: menu.sair: expected {\"pt\": text, \"en\": text}"},
        {R"({"menu": {"sair": {"pt": "Sair", "en": "Exit", "es": "Salir"}}})",
         "t.json: menu.sair: expected {\"pt\": text, \"en\": text}"},
    };
    for (const auto& c : cases) {
        // All of these are valid JSON, so the parse succeeds and the refusal comes from fromJson.
        // The second argument is only the name that opens the message.
        auto lidos = vilmora::Textos::fromJson(nlohmann::json::parse(c.document), "t.json");
        ASSERT_FALSE(lidos) << c.document;
        EXPECT_EQ(lidos.message(), c.message);
    }
}

TEST(Textos, EntriesArePickedByLanguageAndAGapShowsItsKey)
{
    auto lidos = vilmora::Textos::fromJson(
        nlohmann::json::parse(R"({"menu": {"sair": {"pt": "Sair", "en": "Exit"},
                                           "voltar": {"pt": "Voltar", "en": "Back"}},
                                  "menu_b": {"sair": {"pt": "Fim", "en": "End"}}})"),
        "t.json");
    ASSERT_TRUE(lidos) << lidos.message();
    // secao fixes the section and the language once, so the calls below need only the key; get
    // takes all three each time and must agree with it.
    const auto menu = lidos->secao("menu", vilmora::EN);
    EXPECT_EQ(menu("sair"), "Exit");
    EXPECT_EQ(menu("entrar"), "<menu.entrar>");
    EXPECT_EQ(lidos->get("menu", "sair", vilmora::PT), "Sair");
    EXPECT_EQ(lidos->get("menu", "entrar", vilmora::PT), "<menu.entrar>");
    // One section name begins another here, menu and menu_b, and "men" begins both. Keys must be
    // found by the whole section name, not by a shared beginning.
    EXPECT_EQ(lidos->keys("menu"), (std::vector<std::string>{"sair", "voltar"})) << "not the keys of menu_b";
    EXPECT_TRUE(lidos->keys("men").empty());
}

} // namespace
