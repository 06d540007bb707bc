#pragma once
// Scene dump: the tree as JSON for tests and the script runner. Per node, in this order: name,
// active (own flag), activeInHierarchy, drawn (active in the hierarchy, and every mesh renderer and
// collider on it and every canvas on it or above it enabled), size and position (a node with a rect
// part: [width, height] and the top-left corner [x, y] in its canvas's layout units, as of the last
// layout pass) or screen (a 3D object: the [x, y] at which the main camera draws its origin, when in
// front of it), then
// text (Text), picture and pixels (Image: the resource path and the [width, height] of the picture
// in pixels, when known), interactable (Button), isOn (Toggle), input (InputField) when present,
// then children (only when there are any).

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class Node;
class Scene;

// The size in pixels of a picture by resource path, or nothing when it cannot be read.
using PictureSize = std::function<std::optional<glm::ivec2>(std::string_view resourcePath)>;

// {"nodes": [top-level nodes...]}. Without `pictureSize` only textures made at run time tell their
// pixel size.
nlohmann::ordered_json dumpScene(const Scene& scene, const PictureSize& pictureSize = {});
nlohmann::ordered_json dumpNode(const Node& node, const PictureSize& pictureSize = {});

} // namespace engine
