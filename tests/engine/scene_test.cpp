#include "engine/scene.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

struct SceneFixture : ::testing::Test {
    enginetest::EngineFixture f;
    Node* canvas = nullptr;
    Node* manager = nullptr;
    Node* hiddenPanel = nullptr;
    Node* hiddenAviso = nullptr;
    Node* mapAviso = nullptr;

    void SetUp() override
    {
        canvas = f.scene().createNode("Canvas");
        manager = canvas->createChild("Manager");
        hiddenPanel = canvas->createChild("jogo_panel");
        hiddenAviso = hiddenPanel->createChild("aviso");
        hiddenPanel->setActive(false);
        Node* map = f.scene().createNode("MapaOnline");
        mapAviso = map->createChild("aviso");
        manager->setTag("GameController");
        hiddenPanel->setTag("GameController");
    }
};

} // namespace

TEST_F(SceneFixture, FindActiveMatchesNamesAndTrailingPathsOfShownNodesOnly)
{
    static const struct {
        const char* query;
        const char* expectedPath; // null: nothing
    } cases[] = {
        {"Manager", "Canvas/Manager"},
        {"Canvas/Manager", "Canvas/Manager"},
        {"/Canvas/Manager", "Canvas/Manager"},
        {"/Manager", nullptr},        // anchored at the top level
        {"aviso", "MapaOnline/aviso"}, // the hidden one is skipped
        {"jogo_panel", nullptr},
        {"jogo_panel/aviso", nullptr},
        {"MapaOnline/aviso", "MapaOnline/aviso"},
        {"/MapaOnline/aviso", "MapaOnline/aviso"},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        Node* found = f.scene().findActive(c.query);
        if (!c.expectedPath) {
            EXPECT_EQ(found, nullptr) << c.query;
        } else {
            ASSERT_NE(found, nullptr) << c.query;
            EXPECT_EQ(found->path(), c.expectedPath) << c.query;
        }
    }
    EXPECT_EQ(f.scene().find("jogo_panel/aviso"), hiddenAviso);
}

TEST_F(SceneFixture, FindSkipsLevelsButPrefersConsecutiveNames)
{
    // Canvas/jogo_panel/aviso is hidden; Canvas/header/aviso shown, and a deeper one further on.
    Node* header = canvas->createChild("header");
    Node* headerAviso = header->createChild("aviso");
    Node* deep = canvas->createChild("footer")->createChild("bar")->createChild("aviso");
    EXPECT_EQ(f.scene().findActive("Canvas/aviso"), headerAviso);
    EXPECT_EQ(f.scene().find("Canvas/aviso"), hiddenAviso); // first in tree order
    EXPECT_EQ(f.scene().findActive("/Canvas/bar/aviso"), deep);
    EXPECT_EQ(f.scene().findActive("footer/aviso"), deep);
    EXPECT_EQ(f.scene().findActive("Canvas/aviso/footer"), nullptr);
    // "bar/aviso" exists consecutively, so it wins over a skipping match found earlier.
    header->createChild("bar")->createChild("x")->createChild("aviso");
    EXPECT_EQ(f.scene().findActive("bar/aviso"), deep);
}

TEST_F(SceneFixture, TagsAndTheWalkOverEveryNode)
{
    EXPECT_EQ(f.scene().findWithTag("GameController"), (std::vector<Node*>{manager}));
    EXPECT_EQ(f.scene().findWithTag("GameController", IncludeInactive::Yes), (std::vector<Node*>{manager, hiddenPanel}));

    std::string order;
    f.scene().forEachNode([&](Node& n) { order += n.name() + " "; });
    EXPECT_EQ(order, "Canvas Manager jogo_panel aviso MapaOnline aviso ");
}

TEST_F(SceneFixture, ReparentingDuringAWalkWaitsForItsEnd)
{
    int visited = 0;
    f.scene().forEachNode([&](Node& n) {
        ++visited;
        if (&n == manager)
            manager->setParent(mapAviso, KeepWorld::No);
    });
    EXPECT_EQ(visited, 6); // the walk saw the tree as it was
    EXPECT_EQ(manager->parent(), mapAviso);
}

TEST_F(SceneFixture, AddingReorderingAndDetachingDuringAWalkWaitForItsEnd)
{
    std::string order;
    Node* added = nullptr;
    f.scene().forEachNode([&](Node& n) {
        order += n.name() + " ";
        if (&n == canvas) {
            added = canvas->createChild("novo");
            EXPECT_EQ(added->parent(), nullptr); // not in the tree before the walk ends
        }
        if (&n == manager)
            manager->setAsLastSibling();
        if (&n == mapAviso) {
            EXPECT_EQ(mapAviso->detach(), nullptr); // refused: the walk is inside it
        }
    });
    EXPECT_EQ(order, "Canvas Manager jogo_panel aviso MapaOnline aviso "); // the tree as it was

    // Then in the order asked: "novo" joins last, and Manager moves behind it.
    std::string children;
    for (Node* c : canvas->children())
        children += c->name() + " ";
    EXPECT_EQ(children, "jogo_panel novo Manager ");
    EXPECT_EQ(added->scene(), &f.scene());
    EXPECT_EQ(mapAviso->parent()->name(), "MapaOnline");

    // A node made and destroyed within one walk never joins.
    Handle<Node> gone;
    f.scene().forEachNode([&](Node& n) {
        if (&n == manager) {
            Node* brief = canvas->createChild("breve");
            gone = Handle<Node>(brief);
            brief->destroy();
        }
    });
    EXPECT_FALSE(gone);
    EXPECT_EQ(canvas->child("breve"), nullptr);
}
