/*
 * Exercises the node tree: lookups by path and component, reparenting, sibling order, rect
 * placement, deferred destruction, behaviour lifecycle and messages. Tests of pure tree structure
 * use a loose root on the stack, while those that need frames or a canvas of known size take a
 * scene from the engine fixture. Lifecycle tests attach a behaviour that writes its calls to a
 * list and then compare the whole list, so a missing, extra or misplaced call fails. That list
 * must be declared before the fixture, because tearing down the engine still writes to it.
 */
#include "engine/behaviour.h"
#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "test_support.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The tolerance absorbs the float error that builds up when a placement is taken apart and rebuilt
// under another parent.
void expectNear(glm::vec3 a, glm::vec3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

void expectSameRotation(glm::quat a, glm::quat b)
{
    // A quaternion and its negative describe the same rotation, so the dot product of two equal
    // rotations may be 1 or -1; the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f);
}

// Records its lifecycle calls in a shared journal.
class Journal : public Behaviour {
public:
    Journal(std::vector<std::string>& out, std::string id) : m_out(out), m_id(std::move(id)) {}
    void awake() override { m_out.push_back(m_id + ".awake"); }
    void start() override { m_out.push_back(m_id + ".start"); }
    void onEnable() override { m_out.push_back(m_id + ".enable"); }
    void onDisable() override { m_out.push_back(m_id + ".disable"); }
    void update() override { m_out.push_back(m_id + ".update"); }
    void onDestroy() override { m_out.push_back(m_id + ".destroy"); }

private:
    // Held by reference so that the test can read the calls while the behaviour lives and after it
    // is destroyed.
    std::vector<std::string>& m_out;
    std::string m_id;
};

} // namespace

TEST(NodeTest, PathLookupsDescendThroughHiddenNodes)
{
    Node root("Canvas");
    Node* panel = root.createChild("menugeral_panel");
    Node* list = panel->createChild("lista");
    Node* row = list->createChild("row");
    panel->setActive(false);

    // Paths are relative to the node searched and leave out its own name. An empty segment, as in
    // a double slash, is skipped, "." gives the node itself, and a segment that matches no direct
    // child ends the search with null.
    static const struct {
        const char* path;
        Node* expected;
    } cases[] = {
        {"menugeral_panel", panel},
        {"menugeral_panel/lista/row", row},
        {"menugeral_panel//lista", list},
        {".", &root},
        {"lista", nullptr}, // not a direct child
        {"menugeral_panel/row", nullptr},
        {"menugeral_panel/lista/row/more", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(root.find(c.path), c.expected) << c.path;
    EXPECT_EQ(panel->child("lista"), list);
    EXPECT_EQ(panel->child("row"), nullptr);
    // Unlike the paths given to find(), the result of path() includes the root's name.
    EXPECT_EQ(row->path(), "Canvas/menugeral_panel/lista/row");
    // Hiding the panel affects what lies below it without touching the row's own flag, so the two
    // queries differ.
    EXPECT_FALSE(row->activeInHierarchy());
    EXPECT_TRUE(row->activeSelf());
}

TEST(NodeTest, WalkVisitsHiddenNodesInTreeOrder)
{
    Node root("r");
    Node* a = root.createChild("a");
    a->createChild("a1")->setActive(false);
    a->setActive(false);
    root.createChild("b");
    std::string order;
    // The walk starts with the node it is called on and takes a parent before its children; a
    // hidden node is visited and its children are still entered.
    root.walk([&](Node& n) { order += n.name() + " "; });
    EXPECT_EQ(order, "r a a1 b ");
}

TEST(NodeTest, ReparentKeepingWorldPlacementKeepsPositionRotationAndScaleOfANestedNode)
{
    enginetest::EngineFixture f;
    Node* oldParent = f.scene().createNode("old");
    oldParent->setLocalPosition({1, 2, 3});
    oldParent->setLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    // The scales along this chain are uniform, so rotating and scaling cannot produce shear and
    // the world placement can be expressed exactly as position, rotation and scale under the new
    // parent.
    oldParent->setLocalScale(glm::vec3(2.0f));
    Node* mid = oldParent->createChild("mid");
    mid->setLocalPosition({0, 1, 0});
    mid->setLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0)));
    Node* node = mid->createChild("node");
    node->setLocalPosition({1, 0, 0});
    node->setLocalScale({1.5f, 1.5f, 1.5f});

    Node* newParent = f.scene().createNode("new");
    newParent->setLocalPosition({-4, 0, 2});
    newParent->setLocalRotation(glm::angleAxis(glm::radians(-60.0f), glm::vec3(0, 0, 1)));
    newParent->setLocalScale(glm::vec3(0.5f));

    // The world values are copied before the move, since afterwards they are computed through the
    // new parent.
    const glm::vec3 position = node->worldPosition();
    const glm::quat rotation = node->worldRotation();
    const glm::vec3 scale = node->worldScale();
    node->setParent(newParent, KeepWorld::Yes);

    EXPECT_EQ(node->parent(), newParent);
    expectNear(node->worldPosition(), position);
    expectSameRotation(node->worldRotation(), rotation);
    expectNear(node->worldScale(), scale);
    // Guards against a comparison of two equally wrong values. Under the new parent's scale of
    // 0.5, the local scale has to become 6 to keep this 3.
    expectNear(scale, glm::vec3(3.0f)); // 2 x 1.5 from the old chain
}

TEST(NodeTest, ReparentKeepingWorldPlacementKeepsAMirroredNodeWhereItWas)
{
    const glm::quat tilt = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));
    static const struct {
        const char* what;
        glm::vec3 oldParentScale;
        glm::vec3 nodeScale;
    } cases[] = {
        {"the node itself is mirrored", {1, 1, 1}, {-1, 1, 1}},
        {"its old parent is mirrored", {-1, 1, 1}, {1, 2, 1}},
    };
    for (const auto& c : cases) {
        enginetest::EngineFixture f;
        Node* oldParent = f.scene().createNode("old");
        oldParent->setLocalPosition({5, 0, 0});
        oldParent->setLocalRotation(tilt);
        oldParent->setLocalScale(c.oldParentScale);
        Node* node = oldParent->createChild("node");
        node->setLocalPosition({1, 2, 3});
        node->setLocalRotation(turn);
        node->setLocalScale(c.nodeScale);
        Node* newParent = f.scene().createNode("new");
        newParent->setLocalRotation(glm::angleAxis(glm::radians(70.0f), glm::vec3(1, 0, 0)));
        newParent->setLocalScale(glm::vec3(2.0f));

        // Whole matrices are compared because a mirrored matrix splits into rotation and scale in
        // several ways: a flip along x equals a flip along y combined with a half turn about z.
        // Different parts may thus describe the same placement.
        const glm::mat4 before = node->worldMatrix();
        node->setParent(newParent, KeepWorld::Yes);
        const glm::mat4 after = node->worldMatrix();
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row)
                EXPECT_NEAR(after[col][row], before[col][row], 1e-4f) << c.what << " [" << col << "][" << row << "]";
    }
}

TEST(NodeTest, ReparentKeepingLocalValuesMovesWithTheNewParent)
{
    enginetest::EngineFixture f;
    Node* a = f.scene().createNode("a");
    a->setLocalPosition({10, 0, 0});
    Node* b = f.scene().createNode("b");
    b->setLocalPosition({0, 5, 0});
    b->setLocalScale(glm::vec3(2.0f));
    Node* node = a->createChild("node");
    node->setLocalPosition({1, 1, 0});

    node->setParent(b, KeepWorld::No);
    expectNear(node->localPosition(), {1, 1, 0});
    // The local (1, 1, 0) is doubled by b's scale and shifted by its position: (0 + 2, 5 + 2, 0).
    // Under a it was at (11, 1, 0).
    expectNear(node->worldPosition(), {2, 7, 0});
    expectNear(node->worldScale(), glm::vec3(2.0f));
}

TEST(NodeTest, ReparentKeepingWorldKeepsTheCanvasRectOfARectNode)
{
    enginetest::EngineFixture f;
    Node* canvas = f.scene().createNode("Canvas");
    canvas->addComponent<Canvas>();
    Node* left = canvas->createChild("left");
    left->rect() = {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    Node* right = canvas->createChild("right");
    // On the 1080 x 1920 canvas this is 520 wide and starts at (550, 480), while left is 540 wide
    // and starts at the origin.
    right->rect() = {{0.5f, 0.25f}, {1, 1}, {0.5f, 0.5f}, {-20, 0}, {0, 0}};
    Node* box = left->createChild("box");
    // Stretched across left, the box lies at (10, 40) and measures 540 x 100. With its values
    // unchanged under right it would move to (560, 520) and shrink to 520, so the reparenting has
    // to adjust both offset and size.
    box->rect() = {{0, 0}, {1, 0}, {0, 0}, {0, 100}, {10, 40}};

    const Rect before = box->canvasRect();
    box->setParent(right, KeepWorld::Yes);
    const Rect after = box->canvasRect();
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.y, before.y);
    EXPECT_FLOAT_EQ(after.width, before.width);
    EXPECT_FLOAT_EQ(after.height, before.height);
}

TEST(NodeTest, ReparentRefusesCycles)
{
    Node root("r");
    Node* a = root.createChild("a");
    Node* b = a->createChild("b");
    // Moving a below its own child, or below itself, would cut the pair off from the root in a
    // loop. Both calls leave the tree as it was.
    a->setParent(b, KeepWorld::No);
    a->setParent(a, KeepWorld::No);
    EXPECT_EQ(a->parent(), &root);
    EXPECT_EQ(b->parent(), a);

    // The root of a loose tree is owned by whoever holds it: it is handed over with addChild.
    enginetest::EngineFixture f;
    Node* page = f.scene().createNode("page");
    Node* row = page->createChild("row");
    Node* empty = f.scene().createNode("empty");
    auto loose = std::make_unique<Node>("loose");
    // The unique_ptr still owns the node. Attaching it here would give it a second owner, so the
    // call is refused in both KeepWorld modes and the target's children stay unchanged.
    loose->setParent(page, KeepWorld::No);
    loose->setParent(empty, KeepWorld::Yes);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(page->children(), std::vector<Node*>{row});
    EXPECT_EQ(empty->childCount(), 0u);
}

TEST(NodeTest, SiblingIndexOrdersChildren)
{
    Node root("r");
    Node* a = root.createChild("a");
    Node* b = root.createChild("b");
    Node* c = root.createChild("c");
    a->setAsLastSibling();
    EXPECT_EQ(root.children(), (std::vector<Node*>{b, c, a}));
    c->setSiblingIndex(0);
    EXPECT_EQ(root.children(), (std::vector<Node*>{c, b, a}));
    // The index is limited to the last place, giving c, a, b.
    b->setSiblingIndex(99); // clamped
    EXPECT_EQ(b->siblingIndex(), 2);
}

TEST(NodeTest, RectPlacementFollowsAnchorsPivotAndSize)
{
    const Rect parent{100, 200, 1000, 500};
    // The expected rects follow one rule per axis. The size is the anchor span times the parent's
    // size plus the size delta. The pivot sits at its fraction of the anchor span plus the
    // anchored position, and the start lies pivot times size before it. For the inset case in x:
    // 1000 - 40 = 960 wide, pivot at 100 + 500 = 600, start at 600 - 480 = 120.
    static const struct {
        RectTransform rect;
        Rect expected;
    } cases[] = {
        {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}}, {500, 400, 200, 100}}, // centred
        {{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {100, 200, 1000, 500}},                 // stretched
        {{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}}, {120, 210, 960, 480}},              // inset
        {{{0, 0}, {0, 0}, {0, 0}, {50, 60}, {10, 20}}, {110, 220, 50, 60}},                      // top-left
        {{{1, 1}, {1, 1}, {1, 1}, {50, 60}, {-5, -5}}, {1045, 635, 50, 60}},                     // bottom-right
        {{{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 80}, {0, 30}}, {100, 480, 1000, 80}},             // stretched row
    };
    for (const auto& c : cases) {
        const Rect r = c.rect.placeIn(parent);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

TEST(NodeTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles)
{
    std::vector<std::string> journal; // outlives the engine, whose end destroys the behaviours
    enginetest::EngineFixture f;
    Node* panel = f.scene().createNode("panel");
    Node* child = panel->createChild("child");
    child->addComponent<Journal>(journal, "j");
    Handle<Node> panelHandle(panel);
    Handle<Node> childHandle(child);
    Handle<Journal> journalHandle(child->component<Journal>());

    // Destroying the panel takes its whole subtree along, so the child and its behaviour go too.
    panel->destroy();
    EXPECT_TRUE(panelHandle); // still there until the frame ends
    EXPECT_EQ(f.scene().find("panel/child"), child);
    // From here on the raw panel and child pointers must not be followed; the handles turn empty
    // and can still be tested.
    f.scene().endOfFrame();
    EXPECT_FALSE(panelHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(journalHandle);
    EXPECT_EQ(f.scene().find("panel"), nullptr);
    // No start or update appears, because no frame has run between adding the behaviour and
    // destroying it.
    EXPECT_EQ(journal, (std::vector<std::string>{"j.awake", "j.enable", "j.disable", "j.destroy"}));
}

TEST(NodeTest, BehaviourLifecycleFollowsActivation)
{
    std::vector<std::string> journal; // outlives the engine, whose end destroys the behaviours
    enginetest::EngineFixture f;
    Node* panel = f.scene().createNode("panel");
    panel->setActive(false);
    panel->addComponent<Journal>(journal, "p");
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake"})); // awoken even while hidden
    f.frame();
    EXPECT_EQ(journal.size(), 1u); // no start or update while hidden
    panel->setActive(true);
    // The first frame while shown runs start before update. Hiding the panel then adds disable,
    // and the last frame adds nothing.
    f.frame();
    panel->setActive(false);
    f.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake", "p.enable", "p.start", "p.update", "p.disable"}));
}

TEST(NodeTest, ADetachedTreeTakesNoUpdatesUntilItIsBackInTheScene)
{
    std::vector<std::string> journal; // outlives the engine, whose end destroys the behaviours
    enginetest::EngineFixture f;
    Node* page = f.scene().createNode("page");
    page->addComponent<Journal>(journal, "p");
    f.frame();
    // Ownership passes to the caller, who keeps the subtree alive outside the scene; the behaviour
    // is disabled, not destroyed.
    std::unique_ptr<Node> tree = page->detach();
    f.frame();
    f.scene().root().addChild(std::move(tree));
    f.frame();
    // Returning to the scene enables the behaviour again but does not repeat awake or start, which
    // happen once in its life.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake", "p.enable", "p.start", "p.update", "p.disable",
                                                 "p.enable", "p.update"}));
}

TEST(NodeTest, SendMessageReachesEveryHandlerOfThatNameOnTheNode)
{
    enginetest::EngineFixture f;
    struct Tapper : Behaviour {
        std::vector<std::string> got;
        Tapper()
        {
            // The handlers capture this, so they depend on the component staying at its address.
            // The references a and b below rely on that as well, as a is still read after b has
            // been added.
            handle("OnTap", [this] { got.push_back("tap"); });
            handle("changePanel", [this](const std::string& key) { got.push_back("panel:" + key); });
        }
    };
    Node* n = f.scene().createNode("n");
    auto& a = n->addComponent<Tapper>();
    auto& b = n->addComponent<Tapper>();
    // The result counts the handlers that ran: two components with one matching handler each give
    // 2, and an unknown name gives 0 without failing.
    EXPECT_EQ(n->sendMessage("OnTap"), 2);
    EXPECT_EQ(n->sendMessage("changePanel", "novojg"), 2);
    EXPECT_EQ(n->sendMessage("Unknown"), 0);
    EXPECT_EQ(a.got, (std::vector<std::string>{"tap", "panel:novojg"}));
    EXPECT_EQ(b.got, a.got);
}

TEST(NodeTest, ComponentLookupsInChildrenRespectHiddenNodes)
{
    Node root("r");
    Node* hidden = root.createChild("hidden");
    hidden->setActive(false);
    auto& hiddenCanvas = hidden->addComponent<Canvas>();
    Node* shown = root.createChild("shown");
    auto& shownCanvas = shown->addComponent<Canvas>();

    EXPECT_EQ(root.componentInChildren<Canvas>(), &shownCanvas);
    // The hidden node comes first in tree order, so it wins as soon as inactive nodes count;
    // without the flag it is passed over.
    EXPECT_EQ(root.componentInChildren<Canvas>(IncludeInactive::Yes), &hiddenCanvas);
    EXPECT_EQ(root.componentsInChildren<Canvas>(IncludeInactive::Yes).size(), 2u);
    EXPECT_EQ(root.componentsInChildren<Canvas>().size(), 1u);
    // The search upwards finds a canvas on a hidden ancestor without being asked to include
    // inactive nodes.
    EXPECT_EQ(hidden->createChild("deep")->componentInParent<Canvas>(), &hiddenCanvas);
}
