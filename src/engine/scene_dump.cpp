/*
 * Writes nodes and their descendants as JSON by recursion. dumpScene() calls dumpNode() for each
 * top-level node; dumpNode() climbs the ancestors once to learn whether their canvases are
 * enabled, and dumpWith() then carries that answer down, so no deeper node has to climb again. The
 * tree is only read, and sizes and positions are reported as they stand.
 */
#include "engine/scene_dump.h"

#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "platform/image.h"

#include <cmath>

namespace engine {

namespace {

// Layout units to a hundredth, so that dumps read alike across float rounding.
nlohmann::ordered_json pair(glm::vec2 v)
{
    // Rounding in double keeps the printed number short: 33.333332 becomes 3333.3332, then 3333,
    // then 33.33.
    auto round = [](float f) { return std::round(static_cast<double>(f) * 100.0) / 100.0; };
    return nlohmann::ordered_json::array({round(v.x), round(v.y)});
}

std::optional<glm::ivec2> pixelSize(const Image& image, const PictureSize& pictureSize)
{
    // A texture already on the image decides the size; the callback is asked only when there is
    // none, the image has a path and a callback was given.
    if (image.texture)
        return glm::ivec2(image.texture->width, image.texture->height);
    if (!image.picture.empty() && pictureSize)
        return pictureSize(image.picture);
    return std::nullopt;
}

template <typename C>
bool allEnabled(const Node& node)
{
    // A node without any C passes, so a plain node is not reported as undrawn for lacking a
    // component.
    for (const C* c : node.components<C>())
        if (!c->enabled())
            return false;
    return true;
}

// Whether every canvas on the node's ancestors (not the node itself) is enabled.
bool canvasesAboveEnabled(const Node& node)
{
    // The climb starts at the parent because dumpWith() tests the node's own canvases itself.
    for (const Node* n = node.parent(); n; n = n->parent())
        if (!allEnabled<Canvas>(*n))
            return false;
    return true;
}

// A 3D object (a mesh renderer or a collider, on no canvas): where the main camera draws its origin,
// when that is in front of the camera.
std::optional<glm::vec2> onCameraScreen(const Node& node)
{
    if (!node.component<MeshRenderer>() && !node.component<Collider>())
        return std::nullopt;
    // A node that belongs to no scene has no camera to ask and gets no screen position.
    const Camera* camera = node.scene() ? node.scene()->mainCamera() : nullptr;
    if (!camera || !camera->node() || node.componentInParent<Canvas>())
        return std::nullopt;
    const glm::vec3 at = camera->worldToScreenPoint(node.worldPosition());
    // The z of the screen point serves as depth: at 0 or below the origin is not in front of the
    // camera, and the position is left out.
    if (at.z <= 0)
        return std::nullopt;
    return glm::vec2(at);
}

// Declared ahead because dumpNode() calls it before its definition.
nlohmann::ordered_json dumpWith(const Node& node, const PictureSize& pictureSize, bool canvasesAbove);

} // namespace

nlohmann::ordered_json dumpNode(const Node& node, const PictureSize& pictureSize)
{
    return dumpWith(node, pictureSize, canvasesAboveEnabled(node));
}

namespace {

nlohmann::ordered_json dumpWith(const Node& node, const PictureSize& pictureSize, bool canvasesAbove)
{
    // Tracking hides a lost target's content by disabling its renderers, colliders and canvases while
    // the nodes stay active, so being shown takes both.
    const bool canvases = canvasesAbove && allEnabled<Canvas>(node);
    // An ordered_json keeps keys in insertion order, so the order of the assignments below is the
    // order in the output.
    nlohmann::ordered_json j;
    j["name"] = node.name();
    j["active"] = node.activeSelf();
    j["activeInHierarchy"] = node.activeInHierarchy();
    j["drawn"] = node.activeInHierarchy() && canvases && allEnabled<MeshRenderer>(node) && allEnabled<Collider>(node);
    // The rect takes precedence: a node that has one gets no "screen", even with a mesh renderer
    // or collider.
    if (node.hasRect()) {
        const Rect rect = node.canvasRect();
        j["size"] = pair(rect.size());
        j["position"] = pair(rect.position());
    } else if (const auto at = onCameraScreen(node)) {
        j["screen"] = pair(*at);
    }
    if (const Text* t = node.component<Text>())
        j["text"] = t->text;
    if (const Image* i = node.component<Image>()) {
        // A path is shown even when a texture is set too; "(texture)" stands for a texture without
        // a path, and an image with neither gives an empty string.
        j["picture"] = i->texture && i->picture.empty() ? std::string("(texture)") : i->picture;
        if (const auto pixels = pixelSize(*i, pictureSize))
            j["pixels"] = nlohmann::ordered_json::array({pixels->x, pixels->y});
    }
    if (const Button* b = node.component<Button>())
        j["interactable"] = b->interactable;
    if (const Toggle* t = node.component<Toggle>())
        j["isOn"] = t->isOn();
    if (const InputField* f = node.component<InputField>())
        j["input"] = f->text();
    if (node.childCount() > 0) {
        nlohmann::ordered_json children = nlohmann::ordered_json::array();
        // Children receive the flag with this node's canvases included, so one disabled canvas
        // marks everything below it as not drawn. A disabled mesh renderer or collider affects
        // only its own node.
        for (std::size_t i = 0; i < node.childCount(); ++i)
            children.push_back(dumpWith(*node.childAt(i), pictureSize, canvases));
        j["children"] = std::move(children);
    }
    return j;
}

} // namespace

nlohmann::ordered_json dumpScene(const Scene& scene, const PictureSize& pictureSize)
{
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    const Node& root = scene.root();
    // The root itself is not written, only its children.
    for (std::size_t i = 0; i < root.childCount(); ++i)
        nodes.push_back(dumpNode(*root.childAt(i), pictureSize));
    nlohmann::ordered_json j;
    j["nodes"] = std::move(nodes);
    return j;
}

} // namespace engine
