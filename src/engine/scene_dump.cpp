#include "engine/scene_dump.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/toggle.h"

namespace engine {

nlohmann::ordered_json dumpNode(const Node& node)
{
    nlohmann::ordered_json j;
    j["name"] = node.name();
    j["active"] = node.activeSelf();
    j["activeInHierarchy"] = node.activeInHierarchy();
    if (const Text* t = node.component<Text>())
        j["text"] = t->text;
    if (const Image* i = node.component<Image>())
        j["picture"] = i->texture && i->picture.empty() ? std::string("(texture)") : i->picture;
    if (const Button* b = node.component<Button>())
        j["interactable"] = b->interactable;
    if (const Toggle* t = node.component<Toggle>())
        j["isOn"] = t->isOn();
    if (const InputField* f = node.component<InputField>())
        j["input"] = f->text();
    if (node.childCount() > 0) {
        nlohmann::ordered_json children = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < node.childCount(); ++i)
            children.push_back(dumpNode(*node.childAt(i)));
        j["children"] = std::move(children);
    }
    return j;
}

nlohmann::ordered_json dumpScene(const Scene& scene)
{
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    const Node& root = scene.root();
    for (std::size_t i = 0; i < root.childCount(); ++i)
        nodes.push_back(dumpNode(*root.childAt(i)));
    nlohmann::ordered_json j;
    j["nodes"] = std::move(nodes);
    return j;
}

} // namespace engine
