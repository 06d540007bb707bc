#pragma once
// Scene dump: the tree as JSON for tests and the script runner. Per node, in this order: name,
// active (own flag), activeInHierarchy, then text (Text), picture (Image), interactable (Button),
// isOn (Toggle), input (InputField) when present, then children (only when there are any).

#include <nlohmann/json.hpp>

namespace engine {

class Node;
class Scene;

// {"nodes": [top-level nodes...]}
nlohmann::ordered_json dumpScene(const Scene& scene);
nlohmann::ordered_json dumpNode(const Node& node);

} // namespace engine
