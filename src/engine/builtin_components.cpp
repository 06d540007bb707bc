/*
 * Builds the engine's own components on a node from their JSON properties. addBuiltinComponent
 * picks a reader by type name; the reader adds the component, fills its plain fields through a
 * describe overload and handles the rest itself. References to other nodes are queued as fixups,
 * to be run with the file's root once the tree exists. Errors take two ways: a bad plain property
 * is recorded in the PropertyReader passed in, where it stays until finish is called on it, while
 * an unknown type or a bad nested entry is returned at once.
 */
#include "engine/component_reader.h"

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/collider.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/layout_group.h"
#include "engine/light.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/toggle.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace engine {

using platform::Error;
using platform::Result;

namespace {

// What a component reader needs beside its node and properties.
struct ReadContext {
    // Both members are references, good only while the component is being read; whatever a fixup
    // needs later must be copied out.
    const std::string& where; // "file: node path"
    std::vector<NodeFixup>& fixups;
    Error fail(const std::string& type, const std::string& why) const { return Error{where + ": " + type + ": " + why}; }
};

// The plain fields of each component as the screen files name them, in the `describe` style of
// the records: one list, read through the property reader as a visitor.
template <typename Visit> void describe(Image& c, Visit& v)
{
    // The first argument is the key in the file, the second the member it fills. A key that is
    // neither listed here nor read elsewhere is reported as unknown by finish.
    v("picture", c.picture);
    v("color", c.color);
    v("raycastTarget", c.raycastTarget);
    v("preserveAspect", c.preserveAspect);
}
template <typename Visit> void describe(Text& c, Visit& v)
{
    v("text", c.text);
    v("fontSize", c.fontSize);
    v("color", c.color);
    v("wordWrap", c.wordWrap);
    v("raycastTarget", c.raycastTarget);
}
// onClick is not listed because its entries refer to other nodes; readButton handles it.
template <typename Visit> void describe(Button& c, Visit& v) { v("interactable", c.interactable); }
template <typename Visit> void describe(Toggle& c, Visit& v) { v("interactable", c.interactable); }
template <typename Visit> void describe(InputField& c, Visit& v)
{
    v("placeholder", c.placeholder);
    v("characterLimit", c.characterLimit);
    v("interactable", c.interactable);
}
// content and viewport are node references, so readScrollRect queues them as fixups.
template <typename Visit> void describe(ScrollRect& c, Visit& v)
{
    v("horizontal", c.horizontal);
    v("vertical", c.vertical);
}
template <typename Visit> void describe(Canvas& c, Visit& v)
{
    v("referenceSize", c.referenceSize);
    v("sortOrder", c.sortOrder);
}
template <typename Visit> void describe(CanvasGroup& c, Visit& v)
{
    v("alpha", c.alpha);
    v("interactable", c.interactable);
    v("blocksRaycasts", c.blocksRaycasts);
}
template <typename Visit> void describe(LayoutGroup& c, Visit& v)
{
    v("spacing", c.spacing);
    v("controlChildWidth", c.controlChildWidth);
    v("controlChildHeight", c.controlChildHeight);
    v("fitContent", c.fitContent);
}
template <typename Visit> void describe(MeshRenderer& c, Visit& v) { v("mesh", c.mesh); }
// Material is a part of MeshRenderer, not a component, so it has no entry in kReaders and is read
// with a PropertyReader of its own.
template <typename Visit> void describe(Material& c, Visit& v)
{
    v("shader", c.shader);
    v("color", c.color);
    v("picture", c.picture);
}
template <typename Visit> void describe(Light& c, Visit& v)
{
    v("color", c.color);
    v("intensity", c.intensity);
}
// size and radius are both accepted whatever the shape, so a sphere may carry a size without an
// error.
template <typename Visit> void describe(Collider& c, Visit& v)
{
    v("centre", c.centre);
    v("size", c.size);
    v("radius", c.radius);
}
template <typename Visit> void describe(Animator& c, Visit& v) { v("controller", c.controller); }
template <typename Visit> void describe(AudioSource& c, Visit& v)
{
    v("clip", c.clip);
    v("loop", c.loop);
    v("volume", c.volume);
}
template <typename Visit> void describe(Camera& c, Visit& v)
{
    // Three keys differ from their members: "main", "near" and "far" fill isMain, nearPlane and
    // farPlane. screenSize is left out, so a file cannot set it.
    v("main", c.isMain);
    v("fieldOfView", c.fieldOfView);
    v("near", c.nearPlane);
    v("far", c.farPlane);
}

// A property that names one of a few choices; absent keeps the default.
template <typename Enum>
void readChoice(PropertyReader& props, const char* key, Enum& out,
                std::initializer_list<std::pair<std::string_view, Enum>> choices, const char* expected)
{
    std::string name;
    props.read(key, name);
    // Empty covers an absent key, an explicit "" and a value that is not text; for the last, read
    // has already recorded the failure.
    if (name.empty())
        return;
    // The match is exact, so "Left" is refused where "left" is listed.
    for (const auto& [choice, value] : choices)
        if (choice == name) {
            out = value;
            return;
        }
    props.fail(std::string(key) + " must be " + expected);
}

// Looks up a node by a path from the file's root; "." is the root.
Result<Node*> nodeAt(Node& root, const std::string& path)
{
    // An empty path is an error here rather than a name for the root.
    Node* n = path.empty() ? nullptr : root.find(path);
    if (!n)
        return Error{"no node at '" + path + "'"};
    return n;
}

// Resolves `path` once the tree exists and hands the node to `use`, unless the component is gone.
template <typename C, typename Use>
void fixNode(const ReadContext& context, C& component, std::string what, std::string path, Use use)
{
    // An empty path means the property was not given: nothing is queued and the member keeps its
    // default.
    if (path.empty())
        return;
    // The fixup runs later, when the component may already be destroyed; the handle notices that
    // where a plain pointer or the reference would dangle.
    Handle<C> handle(&component);
    std::string at = context.where + ": " + what;
    // Everything is captured by value because context, what and the reader's local variables are
    // gone by the time this runs.
    context.fixups.push_back([handle, path, at, use](Node& root) -> Result<void> {
        auto n = nodeAt(root, path);
        // The path is checked before the component, so a wrong path fails the load even if the
        // component is gone.
        if (!n)
            return Error{at + ": " + n.message()};
        if (C* c = handle.get())
            return use(*c, **n, at);
        return platform::success();
    });
}

using Reader = Result<Component*> (*)(Node&, PropertyReader&, const ReadContext&);

// The component with its plain fields, and `extra` for what a field list cannot say.
template <typename C>
Result<Component*> readPlain(Node& node, PropertyReader& props, const ReadContext&)
{
    // The component joins the node before its properties are read, so it is still attached when a
    // property turns out bad.
    auto& c = node.addComponent<C>();
    describe(c, props);
    return &c;
}

Result<Component*> readText(Node& node, PropertyReader& props, const ReadContext&)
{
    auto& c = node.addComponent<Text>();
    describe(c, props);
    // Both spellings, "centre" and "center", give the same alignment.
    readChoice(props, "alignment", c.alignment,
               {{"topLeft", TextAlignment::TopLeft}, {"top", TextAlignment::Top}, {"topRight", TextAlignment::TopRight},
                {"left", TextAlignment::Left}, {"centre", TextAlignment::Centre}, {"center", TextAlignment::Centre},
                {"right", TextAlignment::Right}, {"bottomLeft", TextAlignment::BottomLeft},
                {"bottom", TextAlignment::Bottom}, {"bottomRight", TextAlignment::BottomRight}},
               "a text alignment");
    return &c;
}

// Each onClick entry sends a message to a node of the same file when the button is clicked.
Result<Component*> readButton(Node& node, PropertyReader& props, const ReadContext& context)
{
    auto& c = node.addComponent<Button>();
    describe(c, props);
    const nlohmann::json* clicks = props.raw("onClick");
    // A button without actions is valid; any other value than a list, null included, is refused
    // below.
    if (!clicks)
        return &c;
    if (!clicks->is_array())
        return context.fail("Button", "'onClick' must be a list");
    for (const auto& click : *clicks) {
        // Each entry has its own reader, so a misspelt key inside it is reported with the onClick
        // context. This reader is finished here because it is local and its errors would otherwise
        // be lost.
        PropertyReader r(click, context.where + ": Button: onClick");
        std::string send, to, argument;
        r.read("send", send);
        r.read("to", to);
        r.read("argument", argument);
        if (auto e = r.finish())
            return Error{*e};
        // "argument" may be left out; the message is then sent with an empty text.
        if (send.empty() || to.empty())
            return context.fail("Button", "an onClick entry needs \"send\" and \"to\"");
        // The action is added only when the fixup runs, so onClick stays empty until then. Entries
        // are queued in file order.
        fixNode(context, c, "Button: onClick", to, [send, argument](Button& b, Node& target, const std::string&) {
            // The action can outlive its target. The handle is asked on each click, and a click
            // after the target is gone sends nothing for this entry.
            Handle<Node> receiver(&target);
            b.onClick.add([receiver, send, argument] {
                if (Node* n = receiver.get())
                    n->sendMessage(send, argument);
            });
            return platform::success();
        });
    }
    return &c;
}

Result<Component*> readToggle(Node& node, PropertyReader& props, const ReadContext&)
{
    auto& c = node.addComponent<Toggle>();
    describe(c, props);
    // The state goes through the setter rather than describe. An absent "isOn" means off, and
    // Notify::No keeps loading the file from counting as a change made by the user.
    bool on = false;
    props.read("isOn", on);
    c.setIsOn(on, Notify::No);
    return &c;
}

Result<Component*> readInputField(Node& node, PropertyReader& props, const ReadContext&)
{
    auto& c = node.addComponent<InputField>();
    describe(c, props);
    std::string text;
    props.read("text", text);
    // Comes after describe, so characterLimit from the file is already set when the starting text
    // arrives. An absent "text" sets an empty one.
    c.setText(text);
    return &c;
}

Result<Component*> readScrollRect(Node& node, PropertyReader& props, const ReadContext& context)
{
    auto& c = node.addComponent<ScrollRect>();
    describe(c, props);
    std::string content, viewport;
    props.read("content", content);
    props.read("viewport", viewport);
    // Content and viewport are often children of this node and may not have been read yet, hence
    // fixups instead of a direct lookup.
    fixNode(context, c, "ScrollRect: content", content, [](ScrollRect& s, Node& n, const std::string&) {
        s.content = &n;
        return platform::success();
    });
    fixNode(context, c, "ScrollRect: viewport", viewport, [](ScrollRect& s, Node& n, const std::string&) {
        s.viewport = &n;
        return platform::success();
    });
    return &c;
}

Result<Component*> readCanvas(Node& node, PropertyReader& props, const ReadContext& context)
{
    auto& c = node.addComponent<Canvas>();
    describe(c, props);
    readChoice(props, "renderMode", c.renderMode,
               {{"screen", RenderMode::ScreenSpace}, {"world", RenderMode::WorldSpace}}, "\"screen\" or \"world\"");
    std::string camera;
    props.read("camera", camera);
    // The path names a node, but the canvas needs the Camera on it, so a node that exists without
    // a Camera is also an error. The path is captured again for that message. Without "camera" the
    // handle stays unset, even for a world-space canvas.
    fixNode(context, c, "Canvas: camera", camera, [camera](Canvas& canvas, Node& n, const std::string& at) -> Result<void> {
        Camera* cam = n.component<Camera>();
        if (!cam)
            return Error{at + ": no Camera on '" + camera + "'"};
        canvas.camera = cam;
        return platform::success();
    });
    return &c;
}

Result<Component*> readLayoutGroup(Node& node, PropertyReader& props, const ReadContext&)
{
    auto& c = node.addComponent<LayoutGroup>();
    describe(c, props);
    readChoice(props, "direction", c.direction,
               {{"vertical", LayoutDirection::Vertical}, {"horizontal", LayoutDirection::Horizontal}},
               "\"vertical\" or \"horizontal\"");
    if (const nlohmann::json* p = props.raw("padding")) {
        // Each item is checked before conversion because get<float> throws on a text. The order is
        // left, right, top, bottom: [10, 20, 5, 0] gives 10 on the left, 20 on the right, 5 on top
        // and 0 below.
        if (!p->is_array() || p->size() != 4 || !std::all_of(p->begin(), p->end(), [](auto& x) { return x.is_number(); }))
            props.fail("padding must be [left, right, top, bottom]");
        else
            c.padding = {(*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>(), (*p)[3].get<float>()};
    }
    return &c;
}

Result<Component*> readMeshRenderer(Node& node, PropertyReader& props, const ReadContext& context)
{
    auto& c = node.addComponent<MeshRenderer>();
    describe(c, props);
    // Without "material" the renderer keeps its default one. The nested reader must be finished
    // here, since the outer one knows only that the key "material" was read.
    if (const nlohmann::json* m = props.raw("material")) {
        PropertyReader r(*m, context.where + ": MeshRenderer: material");
        describe(c.material, r);
        if (auto e = r.finish())
            return Error{*e};
    }
    return &c;
}

Result<Component*> readCollider(Node& node, PropertyReader& props, const ReadContext&)
{
    auto& c = node.addComponent<Collider>();
    describe(c, props);
    readChoice(props, "shape", c.shape, {{"box", ColliderShape::Box}, {"sphere", ColliderShape::Sphere}},
               "\"box\" or \"sphere\"");
    return &c;
}

// The keys are the type names used in the files, matched exactly. A new component needs an entry
// here and, if readPlain serves it, a describe overload.
const std::map<std::string, Reader, std::less<>> kReaders = {
    {"Image", &readPlain<Image>},
    {"Text", &readText},
    {"Button", &readButton},
    {"Toggle", &readToggle},
    {"InputField", &readInputField},
    {"ScrollRect", &readScrollRect},
    {"Canvas", &readCanvas},
    {"CanvasGroup", &readPlain<CanvasGroup>},
    {"LayoutGroup", &readLayoutGroup},
    {"MeshRenderer", &readMeshRenderer},
    {"Light", &readPlain<Light>},
    {"Collider", &readCollider},
    {"Animator", &readPlain<Animator>},
    {"AudioSource", &readPlain<AudioSource>},
    {"Camera", &readPlain<Camera>},
};

} // namespace

// An unknown type is refused before the node is touched. props collects property errors without
// returning them, so success here does not mean that the properties were good; finish on props
// tells.
Result<Component*> addBuiltinComponent(Node& node, const std::string& type, PropertyReader& props,
                                       const std::string& where, std::vector<NodeFixup>& fixups)
{
    const auto reader = kReaders.find(type);
    if (reader == kReaders.end())
        return Error{where + ": unknown component type '" + type + "'"};
    return reader->second(node, props, ReadContext{where, fixups});
}

} // namespace engine
