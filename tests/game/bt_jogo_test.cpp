// The game list's rows made from their templates: the buttons of each kind and the delete question.

#include "support/game/game_harness.h"

#include "engine/button.h"
#include "game/bt_jogo.h"

#include <algorithm>

namespace {

using gametest::GameHarness;

// Builds rows from the screen templates inside a loaded app, fills them through SetData() and
// checks buttons, rectangles and taps. SetUp loads the app and activates the panel, and row() then
// puts a template under one of the lists. The kind given to SetData() decides which buttons show,
// so the checks come after it. Those on canvas positions also need applyLayout() first.
struct Rows : ::testing::Test {
    void SetUp() override
    {
        // A fatal failure inside load() would return from load() alone. The wrapper ends SetUp as
        // well, and the test body is then skipped.
        ASSERT_NO_FATAL_FAILURE(app.load());
        app.node("Canvas/jogo_panel")->setActive(true);
    }
    // A template that does not load is recorded as a failure with its message and gives null, so
    // callers check the pointer before using it.
    vilmora::Bt_Jogo* row(const char* templ, const char* list)
    {
        auto made = app.screens.instantiate(templ, app.node(std::string("Canvas/jogo_panel/panel_slide1/myScrollRect1/content/") + list));
        EXPECT_TRUE(made) << made.message();
        return made ? (*made)->component<vilmora::Bt_Jogo>() : nullptr;
    }
    GameHarness app;
};

TEST_F(Rows, KindsShowTheirButtons)
{
    // Kinds 1 and 2 show the same buttons; kind 0 has download in place of play and delete.
    static const struct {
        const char* templ;
        int tipo;
        bool play, del, download, info;
    } cases[] = {{"Prefabs/itemModeloB", 0, false, false, true, true},
                 {"Prefabs/itemModeloA", 1, true, true, false, true},
                 {"Prefabs/itemModeloA", 2, true, true, false, true}};
    for (const auto& c : cases) {
        vilmora::Bt_Jogo* r = row(c.templ, "content_listaA");
        ASSERT_NE(r, nullptr);
        // The ids become 40, 41 and 42, so an id confused with the kind would be noticed.
        r->SetData("Jogo " + std::to_string(c.tipo), 40 + c.tipo, c.tipo, 12.5f);
        EXPECT_EQ(r->btplay->node()->activeSelf(), c.play) << c.tipo;
        EXPECT_EQ(r->btdelete->node()->activeSelf(), c.del) << c.tipo;
        EXPECT_EQ(r->btdowload->node()->activeSelf(), c.download) << c.tipo;
        EXPECT_EQ(r->btinfo->node()->activeSelf(), c.info) << c.tipo;
        EXPECT_FALSE(r->btatualizar->node()->activeSelf()) << c.tipo;
        EXPECT_FALSE(r->go_simnao->activeSelf()) << c.tipo;
        EXPECT_EQ(r->label->text, "Jogo " + std::to_string(c.tipo));
        EXPECT_EQ(r->idDB, 40 + c.tipo);
        // One handler where play shows and none where it is hidden.
        EXPECT_EQ(r->btplay->onClick.size(), c.play ? 1u : 0u) << c.tipo;
    }
}

TEST_F(Rows, DownloadRowPutsInfoWhereDeleteIs)
{
    vilmora::Bt_Jogo* installed = row("Prefabs/itemModeloA", "content_listaA");
    vilmora::Bt_Jogo* offered = row("Prefabs/itemModeloB", "content_listaB");
    installed->SetData("A", 1, 1);
    offered->SetData("B", 2, 0, 3.0f);
    app.engine.scene().applyLayout();
    const engine::RectTransform& info = offered->btinfo->node()->rect();
    const engine::RectTransform& del = offered->btdelete->node()->rect();
    EXPECT_EQ(info.anchoredPosition, del.anchoredPosition);
    // The two rows stand in different lists, so only the horizontal position is compared.
    EXPECT_FLOAT_EQ(offered->btinfo->node()->canvasRect().x, installed->btdelete->node()->canvasRect().x);
    EXPECT_FLOAT_EQ(offered->tamanhoMB, 3.0f);
}

// The title takes the row's width up to its own buttons, so a download row's title (two buttons)
// has room that an installed game's row (three) does not, and never runs under a button.
TEST_F(Rows, TitleRunsUpToTheRowsOwnButtons)
{
    static const struct {
        const char* templ;
        int tipo;
    } cases[] = {{"Prefabs/itemModeloB", 0}, {"Prefabs/itemModeloA", 1}, {"Prefabs/itemModeloA", 2}};
    for (const auto& c : cases) {
        vilmora::Bt_Jogo* r = row(c.templ, "content_listaA");
        ASSERT_NE(r, nullptr);
        r->SetData("Pelos canais de Aveiro", 1, c.tipo);
        app.engine.scene().applyLayout();
        const float titleEnd = r->label->node()->canvasRect().x + r->label->node()->canvasRect().width;
        // Starts far to the right of the row, so the first active button replaces it and the
        // leftmost one wins. Hidden buttons are passed over.
        float firstButton = 1e9f;
        for (engine::Button* b : {r->btplay, r->btdelete, r->btdowload, r->btinfo, r->btatualizar})
            if (b->node()->activeSelf())
                firstButton = std::min(firstButton, b->node()->canvasRect().x);
        EXPECT_LE(titleEnd, firstButton) << c.templ << " " << c.tipo;
        // Together with the check above this allows a gap of 0 to 30: with the first button at 300
        // the title must end between 270 and 300. The lower bound catches a title that is cut too
        // narrow.
        EXPECT_GE(titleEnd, firstButton - 30) << c.templ << " " << c.tipo;
    }
}

TEST_F(Rows, DeleteAsksInTheRowAndNoClosesIt)
{
    vilmora::Bt_Jogo* r = row("Prefabs/itemModeloA", "content_listaA");
    r->SetData("A", 7, 1);
    const std::string path = r->node()->path();
    app.tap(path + "/btdelete");
    EXPECT_TRUE(app.shown(path + "/go_simnao"));
    app.tap(path + "/go_simnao/btapagar_nao");
    EXPECT_FALSE(app.shown(path + "/go_simnao"));
    // Opening and closing the question must not add a second handler, or one tap on yes would run
    // the deletion twice.
    EXPECT_EQ(r->btapagar_sim->onClick.size(), 1u);
}

// A row reaches the panel and the shell by their names; without them it does not load.
TEST_F(Rows, ARowWithoutThePanelFailsToLoadNamingIt)
{
    vilmora::Bt_Jogo* r = row("Prefabs/itemModeloA", "content_listaA");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->jogo, app.jogo);
    EXPECT_EQ(r->manager, app.shell);

    app.node("Jogo")->destroy();
    // destroy() marks the node; the tick lets it go before its name is looked up again.
    app.tick();
    // Calls instantiate() directly because row() would record the expected error as a test
    // failure.
    auto made = app.screens.instantiate("Prefabs/itemModeloA", app.node("Canvas/jogo_panel"));
    ASSERT_FALSE(made);
    EXPECT_EQ(made.message(), "templates/Prefabs/itemModeloA.json: Bt_Jogo: field 'jogo': no screen object named 'Jogo'");
}

} // namespace
