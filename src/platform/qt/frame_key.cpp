/*
 * Boils a frame down to one 64-bit number by walking the scene depth first. Walk::node() describes
 * a canvas's tree, and Walk::world() describes models and lights and calls node() for world-space
 * canvases; both feed the same running Digest. The public functions each start a new Walk and
 * differ in which parts they fold in. The order of the steps is part of the result, and the caret
 * comes last because it depends on a flag the walk raises.
 */
#include "platform/qt/frame_key.h"

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/camera.h"
#include "engine/input_field.h"
#include "engine/light.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "platform/qt/scene_renderer.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <typeinfo>

namespace platform::qt {

namespace {

// Mixes values with the FNV-1a step on whole 64-bit words: xor, then multiply, wrapping on
// overflow. The multiplication makes order count, so 1 then 2 gives another digest than 2 then 1.
// Keys hold addresses and std::hash results, so they can be compared within one run of the program
// but not stored for the next.
class Digest {
public:
    void add(std::uint64_t v) { m_value = (m_value ^ v) * 0x100000001B3ull; }
    // Goes by the bits, not by value: 0.0 and -0.0 differ, which costs a repaint at worst, and an
    // unchanged NaN stays equal to itself.
    void add(float v)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        add(static_cast<std::uint64_t>(bits));
    }
    void add(bool v) { add(static_cast<std::uint64_t>(v ? 0x9E37 : 0x51ED)); }
    // Adds the identity and not the contents: an object changed in place keeps its address, so its
    // changing fields must be added on their own.
    void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void add(std::string_view s) { add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(s))); }
    void add(glm::vec4 v)
    {
        for (int i = 0; i < 4; ++i)
            add(v[i]);
    }
    void add(const engine::Rect& r)
    {
        add(r.x);
        add(r.y);
        add(r.width);
        add(r.height);
    }
    void add(const glm::mat4& m)
    {
        for (int c = 0; c < 4; ++c)
            add(m[c]);
    }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xCBF29CE484222325ull;
};

struct Walk {
    Digest digest;
    // Raised by component() for a focused input field and not lowered again; caret() reads it
    // after the walk.
    bool anyFocused = false;

    // An inactive node adds nothing and hides its subtree. Hiding a node still changes the key,
    // because its address and end marker drop out.
    void node(const engine::Node& n)
    {
        if (!n.activeSelf())
            return;
        digest.add(static_cast<const void*>(&n));
        digest.add(n.canvasRect());
        const glm::vec3 scale = n.localScale();
        const glm::quat turn = n.localRotation();
        // Scale and rotation are seven numbers, packed into two vectors; the closing 0 is filler.
        digest.add(glm::vec4(scale, turn.w));
        digest.add(glm::vec4(turn.x, turn.y, turn.z, 0.0f));
        if (const auto* part = n.rectPart())
            digest.add(glm::vec4(part->pivot, 0.0f, 0.0f));
        for (const auto& c : n.allComponents()) {
            // A disabled component's fields are folded in along with the flag, so a change to one
            // may cost a needless repaint but cannot be missed.
            digest.add(c->enabled());
            component(*c);
        }
        for (std::size_t i = 0; i < n.childCount(); ++i)
            node(*n.childAt(i));
        // Keeps the tree's shape in the key. Without it, A holding B holding C would read A B C
        // just like A holding both B and C; with it the first has no marker between B and C, and
        // the second has one.
        digest.add(static_cast<std::uint64_t>(0xE0D)); // end of children
    }

    // Exact types, not dynamic_cast: this runs every frame over every shown component.
    template <typename T>
    static const T* as(const engine::Component& c, const std::type_info& type)
    {
        // A class derived from T does not match here, so it would add no more than its enabled
        // flag.
        return type == typeid(T) ? static_cast<const T*>(&c) : nullptr;
    }

    // A component type without a branch here adds just the enabled flag from node(). If the
    // renderer starts to draw a new type or field, it needs a line here, or changes to it will not
    // reach the screen.
    void component(const engine::Component& c)
    {
        const std::type_info& type = typeid(c);
        if (const auto* image = as<engine::Image>(c, type)) {
            digest.add(image->picture);
            digest.add(static_cast<const void*>(image->texture.get()));
            digest.add(image->color);
            digest.add(image->preserveAspect);
        } else if (const auto* text = as<engine::Text>(c, type)) {
            digest.add(text->text);
            digest.add(text->fontSize);
            digest.add(text->color);
            digest.add(static_cast<std::uint64_t>(text->alignment));
            digest.add(text->wordWrap);
        } else if (const auto* button = as<engine::Button>(c, type)) {
            // The pressed node is not asked for here; screenPart() adds it once for the whole
            // screen.
            digest.add(button->interactable);
        } else if (const auto* toggle = as<engine::Toggle>(c, type)) {
            digest.add(toggle->interactable);
            digest.add(toggle->isOn());
        } else if (const auto* field = as<engine::InputField>(c, type)) {
            digest.add(field->interactable);
            digest.add(field->text());
            digest.add(field->placeholder);
            digest.add(field->focused());
            anyFocused = anyFocused || field->focused();
        } else if (const auto* group = as<engine::CanvasGroup>(c, type)) {
            digest.add(group->alpha);
        } else if (const auto* scroll = as<engine::ScrollRect>(c, type)) {
            digest.add(scroll->viewportRect());
        } else if (const auto* canvas = as<engine::Canvas>(c, type)) {
            digest.add(static_cast<std::uint64_t>(canvas->renderMode));
            digest.add(static_cast<std::uint64_t>(canvas->sortOrder));
        }
    }

    // The AR view: every shown model with its world placement and material, every world-space
    // canvas with its placement and contents. Screen-space canvases are walked on their own.
    void world(const engine::Node& n)
    {
        if (!n.activeSelf())
            return;
        // Returning here leaves out the node's whole subtree, including a mesh or light nested
        // under the canvas.
        for (const engine::Canvas* c : n.components<engine::Canvas>())
            if (c->enabled() && c->renderMode == engine::RenderMode::ScreenSpace)
                return;
        // The world matrix is added at most once a node, and just when something on it is shown.
        // An empty group that moves is noticed through the world matrices of the shown nodes below
        // it.
        bool placed = false;
        const auto placement = [&] {
            if (!placed)
                digest.add(n.worldMatrix());
            placed = true;
        };
        for (const engine::MeshRenderer* r : n.components<engine::MeshRenderer>()) {
            if (!r->enabled())
                continue;
            placement();
            digest.add(r->mesh);
            digest.add(static_cast<const void*>(r->meshData.get()));
            digest.add(r->material.color);
        }
        for (const engine::Canvas* c : n.components<engine::Canvas>()) {
            if (!c->enabled() || c->renderMode != engine::RenderMode::WorldSpace)
                continue;
            placement();
            // Covers the canvas's subtree as panels. The loop over the children below goes through
            // the same nodes again for meshes, lights and nested world-space canvases, of which
            // node() notes little more than the enabled flag.
            node(n);
        }
        for (const engine::Light* light : n.components<engine::Light>()) {
            if (!light->enabled())
                continue;
            placement();
            digest.add(light->color);
            digest.add(light->intensity);
        }
        for (std::size_t i = 0; i < n.childCount(); ++i)
            world(*n.childAt(i));
        // Differs from node()'s end marker, so the two kinds of walk stay apart in the digest.
        digest.add(static_cast<std::uint64_t>(0xE0E));
    }
};

} // namespace

// Has no RenderState to draw on, so neither the pressed node nor the caret's phase is part of this
// key.
std::uint64_t nodeKey(const engine::Node& node)
{
    Walk walk;
    walk.node(node);
    return walk.digest.value();
}

namespace {

// The screen-space canvases' part of a frame, as screenKey describes it.
void screenPart(Walk& walk, const engine::Scene& scene, const RenderState& state)
{
    // A disabled canvas is walked too; its enabled flag is in the digest, so switching it on or
    // off changes the key.
    for (engine::Canvas* c : scene.canvases())
        if (c->renderMode == engine::RenderMode::ScreenSpace && c->node())
            walk.node(*c->node());
    walk.digest.add(static_cast<const void*>(state.pressed));
    walk.digest.add(state.arView);
}

// Must follow the walk that sets anyFocused. Times 1.2 and 1.4 both give 2, and 1.5 gives 3.
// Without a focused field time stays out of the key, so an idle screen keeps the same one.
void caret(Walk& walk, const RenderState& state)
{
    // The caret blinks twice a second while a field has the focus: each half second is a new frame.
    if (walk.anyFocused)
        walk.digest.add(static_cast<std::uint64_t>(std::floor(state.time * 2)));
}

} // namespace

std::uint64_t screenKey(const engine::Scene& scene, const RenderState& state)
{
    Walk walk;
    screenPart(walk, scene, state);
    caret(walk, state);
    return walk.digest.value();
}

std::uint64_t frameKey(const engine::Scene& scene, const RenderState& state)
{
    Walk walk;
    screenPart(walk, scene, state);
    // With the view off the world is skipped, so a model that moves unseen causes no repaint.
    if (state.arView) {
        walk.digest.add(state.arPicture);
        if (const engine::Camera* camera = scene.mainCamera()) {
            walk.digest.add(camera->viewMatrix());
            walk.digest.add(camera->projectionMatrix());
        }
        walk.world(scene.root());
    }
    // Comes after world(), since the focused field may sit in a world-space canvas.
    caret(walk, state);
    return walk.digest.value();
}

} // namespace platform::qt
