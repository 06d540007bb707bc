#include "engine/button.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/scene_dump.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(SceneDumpTest, TheDumpCarriesStatesOfEveryNodeInTreeOrder)
{
    enginetest::EngineFixture f;
    Node* panel = f.scene().createNode("window_panel");
    panel->setActive(false);
    Node* msg = panel->createChild("msn_text");
    msg->addComponent<Text>().text = "A carregar...";
    Node* bt = panel->createChild("bt_voltar");
    bt->addComponent<Image>().picture = "Images/voltar";
    bt->addComponent<Button>().interactable = false;
    Node* options = f.scene().createNode("options");
    options->addComponent<Toggle>().setIsOn(true);
    options->addComponent<InputField>().setText("ABC123");

    const auto expected = nlohmann::ordered_json::parse(R"({"nodes": [
        {"name": "window_panel", "active": false, "activeInHierarchy": false, "children": [
            {"name": "msn_text", "active": true, "activeInHierarchy": false, "text": "A carregar..."},
            {"name": "bt_voltar", "active": true, "activeInHierarchy": false, "picture": "Images/voltar",
             "interactable": false}]},
        {"name": "options", "active": true, "activeInHierarchy": true, "isOn": true, "input": "ABC123"}]})");
    const auto dump = dumpScene(f.scene());
    EXPECT_EQ(dump, expected) << dump.dump(2);
    EXPECT_EQ(dump.dump(), expected.dump()) << "keys keep their order";
}
