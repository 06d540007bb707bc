/*
 * Compares the JSON dump of a scene with complete expected documents, so an added, missing or
 * altered key fails a test. The first test covers the states of nodes and their components; the
 * second covers geometry and image sizes. Sizes of named pictures come from a callback passed to
 * the dump, while an image holding a texture supplies its own. Geometry is read from laid-out
 * rects, so the second test runs a layout pass before dumping.
 */
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/input_field.h"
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
    // Hiding the panel leaves its children's own active flag true while their activeInHierarchy
    // turns false, and they are dumped all the same.
    panel->setActive(false);
    Node* msg = panel->createChild("msn_text");
    msg->addComponent<Text>().text = "A carregar...";
    Node* bt = panel->createChild("bt_voltar");
    bt->addComponent<Image>().picture = "Images/voltar";
    bt->addComponent<Button>().interactable = false;
    Node* options = f.scene().createNode("options");
    options->addComponent<Toggle>().setIsOn(true);
    options->addComponent<InputField>().setText("ABC123");

    // A key appears when the node has something to report: "interactable" comes from the button,
    // "isOn" from the toggle, "input" from the input field. These nodes have no rect, hence no
    // size or position.
    const auto expected = nlohmann::ordered_json::parse(R"({"nodes": [
        {"name": "window_panel", "active": false, "activeInHierarchy": false, "children": [
            {"name": "msn_text", "active": true, "activeInHierarchy": false, "text": "A carregar..."},
            {"name": "bt_voltar", "active": true, "activeInHierarchy": false, "picture": "Images/voltar",
             "interactable": false}]},
        {"name": "options", "active": true, "activeInHierarchy": true, "isOn": true, "input": "ABC123"}]})");
    const auto dump = dumpScene(f.scene());
    EXPECT_EQ(dump, expected) << dump.dump(2);
    // The serialised text depends on the order of keys, so comparing it also pins down that order.
    EXPECT_EQ(dump.dump(), expected.dump()) << "keys keep their order";
}

TEST(SceneDumpTest, RectNodesGiveSizeAndPositionAndImagesTheirPixelSize)
{
    enginetest::EngineFixture f;
    Node* canvas = f.scene().createNode("Canvas");
    canvas->addComponent<Canvas>();
    Node* card = canvas->createChild("card");
    // Centring gives x = (1080 - 600.25) / 2 = 239.875, which the dump rounds to 239.88, and y =
    // (1920 - 300) / 2 = 810.
    card->rect().sizeDelta = {600.25f, 300.0f}; // centred in 1080 x 1920
    auto& picture = card->addComponent<Image>();
    picture.picture = "Images/card";
    Node* icon = card->createChild("icon");
    // Stretched over the card, the icon reports the card's size and position. The position is on
    // the canvas; relative to the card it would be 0, 0.
    icon->rect().stretchToParent();
    auto texture = std::make_shared<platform::DecodedImage>();
    texture->width = 16;
    texture->height = 8;
    icon->addComponent<Image>().texture = texture;
    Node* missing = card->createChild("missing"); // no rect: neither size nor position
    missing->addComponent<Image>().picture = "Images/nowhere";
    f.scene().applyLayout();

    std::vector<std::string> asked;
    // Captures the list by reference to log which paths the dump asks for. The path arrives as a
    // view, so its characters are copied into the list to outlast the call.
    const PictureSize sizes = [&asked](std::string_view path) -> std::optional<glm::ivec2> {
        asked.emplace_back(path);
        if (path == "Images/card")
            return glm::ivec2(64, 32);
        // An unknown size is not an error: the entry keeps its picture name and goes without
        // "pixels".
        return std::nullopt;
    };
    const auto expected = nlohmann::ordered_json::parse(R"json({"nodes": [
        {"name": "Canvas", "active": true, "activeInHierarchy": true, "children": [
            {"name": "card", "active": true, "activeInHierarchy": true, "size": [600.25, 300.0],
             "position": [239.88, 810.0], "picture": "Images/card", "pixels": [64, 32], "children": [
                {"name": "icon", "active": true, "activeInHierarchy": true, "size": [600.25, 300.0],
                 "position": [239.88, 810.0], "picture": "(texture)", "pixels": [16, 8]},
                {"name": "missing", "active": true, "activeInHierarchy": true, "picture": "Images/nowhere"}]}]}]})json");
    const auto dump = dumpScene(f.scene(), sizes);
    EXPECT_EQ(dump, expected) << dump.dump(2);
    EXPECT_EQ(asked, (std::vector<std::string>{"Images/card", "Images/nowhere"})); // textures need no look-up
    // Without a callback, a picture known by name gets no "pixels" key at all.
    EXPECT_FALSE(dumpScene(f.scene())["nodes"][0]["children"][0].contains("pixels"));
}
