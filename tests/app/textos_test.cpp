// The shipped text table covers every text the panels set in both languages.

#include "app_harness.h"

namespace apptest {
namespace {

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
