// The text tables: malformed files are refused naming the entry, a gap shows as its key, and the
// shipped table covers every text the panels set in both languages.

#include "app_harness.h"

#include "app/textos.h"
#include "engine/text.h"

namespace apptest {
namespace {

TEST(Textos, MalformedTablesAreRefusedNamingTheEntry)
{
    // All the documents parse as JSON; what is wrong is their shape. An entry must hold exactly
    // "pt" and "en", both strings, so a missing language, the number 3 and the extra "es" all get
    // the same message.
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
        auto lidos = vilmora::Textos::fromJson(nlohmann::json::parse(c.document), "t.json");
        ASSERT_FALSE(lidos) << c.document;
        EXPECT_EQ(lidos.message(), c.message);
    }
}

TEST(Textos, EntriesAreAppliedByLanguageAndAGapShowsItsKey)
{
    auto lidos = vilmora::Textos::fromJson(nlohmann::json::parse(R"({"menu": {"sair": {"pt": "Sair", "en": "Exit"}}})"), "t.json");
    ASSERT_TRUE(lidos) << lidos.message();
    engine::Text sair, outro;
    // Three outcomes in one call: "sair" has a text, "entrar" has none and shows its key in angle
    // brackets, and the null target for "nada" is passed over.
    lidos->apply("menu", {{"sair", &sair}, {"entrar", &outro}, {"nada", nullptr}}, vilmora::EN);
    EXPECT_EQ(sair.text, "Exit");
    EXPECT_EQ(outro.text, "<menu.entrar>");
    EXPECT_EQ(lidos->get("menu", "sair").pick(vilmora::PT), "Sair");
}

TEST(Textos, TheShippedTableCoversEveryPanelInBothLanguages)
{
    AppHarness app;
    app.installArPack();
    ASSERT_NO_FATAL_FAILURE(app.launch());
    for (vilmora::Linguas lg : {vilmora::EN, vilmora::PT}) {
        app.manager->changeLg(lg);
        // Brings the exit confirmation's texts into the dump as well.
        app.manager->confirmaSairApp();
        const std::string dump = app.dump();
        // A gap would appear as a quote followed by "<". The message is built only on failure,
        // when find() has a position; with npos substr() would throw.
        EXPECT_EQ(dump.find("\"<"), std::string::npos) << lg << ": " << dump.substr(dump.find("\"<"), 60);
    }
    // Portuguese was the loop's last language, hence "Sim".
    EXPECT_EQ(app.text(kLabelV), "Sim");
}

} // namespace
} // namespace apptest
