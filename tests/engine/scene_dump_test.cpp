/*
 * Checks the JSON picture of a scene that dumpScene gives for the whole tree and dumpNode for one
 * node. Each test builds nodes with a few components and compares the result with the expected
 * document or with single keys of it. A key appears only when it applies to the node, so an absent
 * key is as much a part of the result as a value. Places on the screen assume 1080 by 1920 pixels.
 */
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/mesh_renderer.h"
#include "engine/scene_dump.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "platform/image.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

TEST(SceneDumpTest, TheDumpCarriesStatesOfEveryNodeInTreeOrder)
{
    enginetest::EngineFixture f;
    Node* panel = f.scene().createNode("window_panel");
    // Only the parent is switched off. Its children keep "active": true in the expected text,
    // while activeInHierarchy and drawn turn false for them too.
    panel->setActive(false);
    Node* msg = panel->createChild("msn_text");
    msg->addComponent<Text>().text = "A carregar...";
    Node* bt = panel->createChild("bt_voltar");
    bt->addComponent<Image>().picture = "Images/voltar";
    bt->addComponent<Button>().interactable = false;
    Node* options = f.scene().createNode("options");
    options->addComponent<Toggle>().setIsOn(true);
    options->addComponent<InputField>().setText("ABC123");

    // Parsed into ordered_json because plain nlohmann::json sorts its keys and would lose the
    // order being checked.
    const auto expected = nlohmann::ordered_json::parse(R"({"nodes": [
        {"name": "window_panel", "active": false, "activeInHierarchy": false, "drawn": false, "children": [
            {"name": "msn_text", "active": true, "activeInHierarchy": false, "drawn": false, "text": "A carregar..."},
            {"name": "bt_voltar", "active": true, "activeInHierarchy": false, "drawn": false, "picture": "Images/voltar",
             "interactable": false}]},
        {"name": "options", "active": true, "activeInHierarchy": true, "drawn": true, "isOn": true, "input": "ABC123"}]})");
    const auto dump = dumpScene(f.scene());
    EXPECT_EQ(dump, expected) << dump.dump(2);
    EXPECT_EQ(dump.dump(), expected.dump()) << "keys keep their order";
}

TEST(SceneDumpTest, RectNodesGiveSizeAndPositionAndImagesTheirPixelSize)
{
    enginetest::EngineFixture f;
    Node* canvas = f.scene().createNode("Canvas");
    canvas->addComponent<Canvas>();
    Node* card = canvas->createChild("card");
    // Centring leaves (1080 - 600.25) / 2 = 239.875 on the left, which the dump rounds to 239.88,
    // and (1920 - 300) / 2 = 810 above.
    card->rect().sizeDelta = {600.25f, 300.0f}; // centred in 1080 x 1920
    auto& picture = card->addComponent<Image>();
    picture.picture = "Images/card";
    Node* icon = card->createChild("icon");
    // Stretched over the card, so the icon must report the card's size and position as its own.
    icon->rect().stretchToParent();
    // An image with a texture and no picture path: the dump writes "(texture)" as its picture and
    // takes the 16 by 8 pixels from the texture itself.
    auto texture = std::make_shared<platform::DecodedImage>();
    texture->width = 16;
    texture->height = 8;
    icon->addComponent<Image>().texture = texture;
    Node* missing = card->createChild("missing"); // no rect: neither size nor position
    missing->addComponent<Image>().picture = "Images/nowhere";
    // No frame is run in this test, so the layout is worked out here; the dump reports the rects
    // that result from it.
    f.scene().applyLayout();

    std::vector<std::string> asked;
    // Stands in for the look-up of picture sizes and notes each path it is asked for. No value
    // means that the size is unknown, and the dump then leaves "pixels" out, as for
    // Images/nowhere.
    const PictureSize sizes = [&asked](std::string_view path) -> std::optional<glm::ivec2> {
        asked.emplace_back(path);
        if (path == "Images/card")
            return glm::ivec2(64, 32);
        return std::nullopt;
    };
    const auto expected = nlohmann::ordered_json::parse(R"json({"nodes": [
        {"name": "Canvas", "active": true, "activeInHierarchy": true, "drawn": true, "children": [
            {"name": "card", "active": true, "activeInHierarchy": true, "drawn": true, "size": [600.25, 300.0],
             "position": [239.88, 810.0], "picture": "Images/card", "pixels": [64, 32], "children": [
                {"name": "icon", "active": true, "activeInHierarchy": true, "drawn": true, "size": [600.25, 300.0],
                 "position": [239.88, 810.0], "picture": "(texture)", "pixels": [16, 8]},
                {"name": "missing", "active": true, "activeInHierarchy": true, "drawn": true, "picture": "Images/nowhere"}]}]}]})json");
    const auto dump = dumpScene(f.scene(), sizes);
    EXPECT_EQ(dump, expected) << dump.dump(2);
    EXPECT_EQ(asked, (std::vector<std::string>{"Images/card", "Images/nowhere"})); // textures need no look-up
    // The look-up is optional. Without it the card still names its picture but has no pixel size.
    EXPECT_FALSE(dumpScene(f.scene())["nodes"][0]["children"][0].contains("pixels"));
}

// A lost target keeps its nodes active and stops drawing them by disabling their renderers, colliders
// and canvases: "drawn" tells the two apart, for the canvas and for everything on it.
TEST(SceneDumpTest, DrawnFollowsTheRenderersCollidersAndCanvasesThatDrawANode)
{
    enginetest::EngineFixture f;
    // This node has no renderer, collider or canvas of its own, so nothing that is disabled below
    // may change its "drawn".
    Node* target = f.scene().createNode("ImageTarget_livro");
    Node* book = target->createChild("livro");
    auto& canvas = book->addComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    Node* page = book->createChild("pagina");
    page->addComponent<Text>().text = "1";
    Node* model = target->createChild("modelo");
    auto& renderer = model->addComponent<MeshRenderer>();
    auto& collider = model->addComponent<Collider>();

    // Dumps one node by itself, away from its parents' dump. The state of the canvas above must
    // still be found, as the page depends on it.
    const auto drawn = [](const Node& n) { return dumpNode(n)["drawn"].get<bool>(); };
    for (const Node* n : {target, book, page, model})
        EXPECT_TRUE(drawn(*n)) << n->name();

    // The first three values are what gets enabled, the last three what must then be drawn.
    // Disabling the canvas takes the page with it but leaves the model alone, and for the model
    // either the renderer or the collider being off is enough.
    static const struct {
        bool canvas, renderer, collider;
        bool book, page, model;
    } cases[] = {
        {false, true, true, false, false, true},
        {true, false, true, true, true, false},
        {true, true, false, true, true, false},
        {false, false, false, false, false, false}, // lost
    };
    for (const auto& c : cases) {
        // All three are set in each case, so no state is carried over from the row before.
        canvas.setEnabled(c.canvas);
        renderer.setEnabled(c.renderer);
        collider.setEnabled(c.collider);
        EXPECT_TRUE(drawn(*target));
        EXPECT_EQ(drawn(*book), c.book);
        EXPECT_EQ(drawn(*page), c.page);
        EXPECT_EQ(drawn(*model), c.model);
        const auto tree = dumpScene(f.scene())["nodes"][0]["children"];
        // Follows the order of creation: the first child of the target is the book, and the first
        // child of the book is the page.
        EXPECT_EQ(tree[0]["children"][0]["drawn"].get<bool>(), c.page) << "the whole dump agrees";
        // Even with everything disabled the book stays active, which is what lets a reader of the
        // dump tell a lost target from a hidden node.
        EXPECT_TRUE(tree[0]["activeInHierarchy"].get<bool>());
    }
}

// A 3D object tells where the camera draws it, so that a script can see it move.
TEST(SceneDumpTest, AnObjectInFrontOfTheMainCameraGivesItsScreenPoint)
{
    enginetest::EngineFixture f;
    f.scene().createNode("ARCamera")->addComponent<Camera>().isMain = true;
    Node* model = f.scene().createNode("modelo");
    model->addComponent<Collider>();
    model->setLocalPosition({0, 0, -5});
    // The model lies straight ahead, since the camera looks along -Z from the origin, so its point
    // is the middle of the screen: 1080 / 2 and 1920 / 2.
    EXPECT_EQ(dumpNode(*model)["screen"], nlohmann::ordered_json::parse("[540.0, 960.0]"));
    model->setLocalPosition({0, 0, 5});
    // The model is still on the camera's axis, now behind it. Projecting it anyway could give a
    // believable point on the screen, so the key has to be absent.
    EXPECT_FALSE(dumpNode(*model).contains("screen")) << "behind the camera";
}
