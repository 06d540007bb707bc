#include "runner/node_lookup.h"

#include "test_screen.h"

#include <gtest/gtest.h>

namespace vilmora {
namespace {

TEST(NodeLookup, FindsByNameOrPathShownOrHidden)
{
    test::TestScreen screen;
    static const struct {
        const char* reference;
        const char* path;
    } cases[] = {
        {"estado", "Canvas/menu/estado"},
        {"menu/bt_ok", "Canvas/menu/bt_ok"},
        {"Canvas/menu/bt_ok", "Canvas/menu/bt_ok"},
        {"/Canvas/panelB/bt_ok", "Canvas/panelB/bt_ok"},
        {"panelB/bt_ok", "Canvas/panelB/bt_ok"}, // hidden, still found
        {"panelB/bt_ok/label", "Canvas/panelB/bt_ok/label"},
        {"panelB", "Canvas/panelB"},
        // Levels may be skipped between two names.
        {"Canvas/estado", "Canvas/menu/estado"},
        {"panelB/label", "Canvas/panelB/bt_ok/label"},
        {"Canvas/panelB/label", "Canvas/panelB/bt_ok/label"},
        {"/Canvas/campo", "Canvas/menu/campo"},
    };
    for (const auto& c : cases) {
        auto found = resolveNode(screen.engine.scene(), c.reference);
        ASSERT_TRUE(found) << c.reference << ": " << found.message();
        EXPECT_EQ((*found)->path(), c.path) << c.reference;
    }
}

TEST(NodeLookup, AmbiguousNamesListTheCandidates)
{
    test::TestScreen screen;
    auto found = resolveNode(screen.engine.scene(), "bt_ok");
    ASSERT_FALSE(found);
    EXPECT_EQ(found.message(),
              "'bt_ok' is not unique, give a path: Canvas/menu/bt_ok (shown), Canvas/panelB/bt_ok (hidden)");

    auto labels = resolveNode(screen.engine.scene(), "bt_ok/label");
    ASSERT_FALSE(labels);
    EXPECT_NE(labels.message().find("Canvas/menu/bt_ok/label"), std::string::npos);
    EXPECT_NE(labels.message().find("Canvas/panelB/bt_ok/label"), std::string::npos);
}

TEST(NodeLookup, AWholePathWinsOverLongerOnesEndingTheSame)
{
    test::TestScreen screen;
    // A top-level "menu" beside Canvas/menu: the bare name is not unique, "/menu" is the top-level
    // one, and a path from a top-level node wins over a longer one ending the same way.
    engine::Node* top = screen.engine.scene().createNode("menu");
    engine::Node* topOk = top->createChild("bt_ok");
    auto bare = resolveNode(screen.engine.scene(), "menu");
    ASSERT_FALSE(bare);
    EXPECT_EQ(bare.message(), "'menu' is not unique, give a path: menu (shown), Canvas/menu (shown)");
    auto anchored = resolveNode(screen.engine.scene(), "/menu");
    ASSERT_TRUE(anchored) << anchored.message();
    EXPECT_EQ(*anchored, top);
    auto path = resolveNode(screen.engine.scene(), "menu/bt_ok");
    ASSERT_TRUE(path) << path.message();
    EXPECT_EQ(*path, topOk);
}

TEST(NodeLookup, ConsecutiveNamesWinOverSkippedLevelsAndSkippingCanBeAmbiguous)
{
    test::TestScreen screen;
    // menu/bt_ok/label and menu/capa/bt_ok: "menu/bt_ok" names the direct child, not the deeper one.
    engine::Node* deeper = screen.menu->child("capa")->createChild("bt_ok");
    auto direct = resolveNode(screen.engine.scene(), "menu/bt_ok");
    ASSERT_TRUE(direct) << direct.message();
    EXPECT_EQ(*direct, screen.btOk);
    auto viaCapa = resolveNode(screen.engine.scene(), "menu/capa/bt_ok");
    ASSERT_TRUE(viaCapa) << viaCapa.message();
    EXPECT_EQ(*viaCapa, deeper);

    // Three bt_ok under Canvas, each reached by skipping: none is picked.
    auto buttons = resolveNode(screen.engine.scene(), "Canvas/bt_ok");
    ASSERT_FALSE(buttons);
    EXPECT_EQ(buttons.message(), "'Canvas/bt_ok' is not unique, give a path: Canvas/menu/bt_ok (shown), "
                                 "Canvas/menu/capa/bt_ok (shown), Canvas/panelB/bt_ok (hidden)");
}

TEST(NodeLookup, MissingOrMalformedReferencesAreErrors)
{
    test::TestScreen screen;
    static const struct {
        const char* reference;
        const char* error;
    } cases[] = {
        {"nada", "no node 'nada' on the screen"},
        {"panelB/estado", "no node 'panelB/estado' on the screen"},
        {"/menu/bt_ok", "no node 'menu/bt_ok' on the screen"}, // anchored: menu is not top-level
        {"menu//bt_ok", "'menu//bt_ok' has an empty name in it"},
        {"menu/", "'menu/' has an empty name in it"},
        {"bt_ok/menu", "no node 'bt_ok/menu' on the screen"}, // names go downwards
        {"/menu/estado", "no node 'menu/estado' on the screen"},
        {"estado/estado", "no node 'estado/estado' on the screen"}, // a name matches one level only
    };
    for (const auto& c : cases) {
        auto found = resolveNode(screen.engine.scene(), c.reference);
        ASSERT_FALSE(found) << c.reference;
        EXPECT_EQ(found.message(), c.error);
    }
}

} // namespace
} // namespace vilmora
