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

namespace engine {

using platform::Error;
using platform::Result;

namespace {

const std::map<std::string, TextAlignment, std::less<>> kAlignments = {
    {"topLeft", TextAlignment::TopLeft},       {"top", TextAlignment::Top},
    {"topRight", TextAlignment::TopRight},     {"left", TextAlignment::Left},
    {"centre", TextAlignment::Centre},         {"center", TextAlignment::Centre},
    {"right", TextAlignment::Right},           {"bottomLeft", TextAlignment::BottomLeft},
    {"bottom", TextAlignment::Bottom},         {"bottomRight", TextAlignment::BottomRight},
};

// Looks up a node by a path from the file's root; "." is the root.
Result<Node*> nodeAt(Node& root, const std::string& path)
{
    Node* n = path.empty() ? nullptr : root.find(path);
    if (!n)
        return Error{"no node at '" + path + "'"};
    return n;
}

} // namespace

Result<Component*> addBuiltinComponent(Node& node, const std::string& type, PropertyReader& props,
                                       const std::string& where, std::vector<NodeFixup>& fixups)
{
    auto fail = [&](const std::string& why) { return Error{where + ": " + why}; };
    Component* made = nullptr;
    if (type == "Image") {
        auto& c = node.addComponent<Image>();
        props.read("picture", c.picture);
        props.readColor("color", c.color);
        props.read("raycastTarget", c.raycastTarget);
        props.read("preserveAspect", c.preserveAspect);
        made = &c;
    } else if (type == "Text") {
        auto& c = node.addComponent<Text>();
        props.read("text", c.text);
        props.read("fontSize", c.fontSize);
        props.readColor("color", c.color);
        props.read("wordWrap", c.wordWrap);
        props.read("raycastTarget", c.raycastTarget);
        std::string alignment;
        props.read("alignment", alignment);
        if (!alignment.empty()) {
            auto it = kAlignments.find(alignment);
            if (it == kAlignments.end())
                props.fail("unknown alignment '" + alignment + "'");
            else
                c.alignment = it->second;
        }
        made = &c;
    } else if (type == "Button") {
        auto& c = node.addComponent<Button>();
        props.read("interactable", c.interactable);
        if (const nlohmann::json* clicks = props.raw("onClick")) {
            if (!clicks->is_array())
                return fail("Button: 'onClick' must be a list");
            for (const auto& click : *clicks) {
                PropertyReader r(click, where + ": Button: onClick");
                std::string send, to, argument;
                r.read("send", send);
                r.read("to", to);
                r.read("argument", argument);
                if (auto e = r.finish())
                    return Error{*e};
                if (send.empty() || to.empty())
                    return fail("Button: an onClick entry needs \"send\" and \"to\"");
                Handle<Button> button(&c);
                fixups.push_back([button, send, to, argument, where](Node& root) -> Result<void> {
                    auto target = nodeAt(root, to);
                    if (!target)
                        return Error{where + ": Button: onClick: " + target.message()};
                    Handle<Node> receiver(*target);
                    if (Button* b = button.get())
                        b->onClick.add([receiver, send, argument] {
                            if (Node* n = receiver.get())
                                n->sendMessage(send, argument);
                        });
                    return platform::success();
                });
            }
        }
        made = &c;
    } else if (type == "Toggle") {
        auto& c = node.addComponent<Toggle>();
        bool on = false;
        props.read("isOn", on);
        c.setIsOn(on, Notify::No);
        props.read("interactable", c.interactable);
        made = &c;
    } else if (type == "InputField") {
        auto& c = node.addComponent<InputField>();
        std::string text;
        props.read("text", text);
        props.read("placeholder", c.placeholder);
        props.read("characterLimit", c.characterLimit);
        props.read("interactable", c.interactable);
        c.setText(text);
        made = &c;
    } else if (type == "ScrollRect") {
        auto& c = node.addComponent<ScrollRect>();
        props.read("horizontal", c.horizontal);
        props.read("vertical", c.vertical);
        std::string content, viewport;
        props.read("content", content);
        props.read("viewport", viewport);
        Handle<ScrollRect> scroll(&c);
        std::string at = where + ": ScrollRect";
        fixups.push_back([scroll, content, viewport, at](Node& root) -> Result<void> {
            ScrollRect* s = scroll.get();
            if (!s)
                return platform::success();
            if (!content.empty()) {
                auto n = nodeAt(root, content);
                if (!n)
                    return Error{at + ": content: " + n.message()};
                s->content = *n;
            }
            if (!viewport.empty()) {
                auto n = nodeAt(root, viewport);
                if (!n)
                    return Error{at + ": viewport: " + n.message()};
                s->viewport = *n;
            }
            return platform::success();
        });
        made = &c;
    } else if (type == "Canvas") {
        auto& c = node.addComponent<Canvas>();
        std::string mode = "screen", camera;
        props.read("renderMode", mode);
        if (mode == "world")
            c.renderMode = RenderMode::WorldSpace;
        else if (mode != "screen")
            props.fail("renderMode must be \"screen\" or \"world\"");
        props.read("referenceSize", c.referenceSize);
        props.read("sortOrder", c.sortOrder);
        props.read("camera", camera);
        if (!camera.empty()) {
            Handle<Canvas> canvas(&c);
            std::string at = where + ": Canvas";
            fixups.push_back([canvas, camera, at](Node& root) -> Result<void> {
                auto n = nodeAt(root, camera);
                if (!n)
                    return Error{at + ": camera: " + n.message()};
                Camera* cam = (*n)->component<Camera>();
                if (!cam)
                    return Error{at + ": camera: no Camera on '" + camera + "'"};
                if (Canvas* cv = canvas.get())
                    cv->camera = cam;
                return platform::success();
            });
        }
        made = &c;
    } else if (type == "CanvasGroup") {
        auto& c = node.addComponent<CanvasGroup>();
        props.read("alpha", c.alpha);
        props.read("interactable", c.interactable);
        props.read("blocksRaycasts", c.blocksRaycasts);
        made = &c;
    } else if (type == "LayoutGroup") {
        auto& c = node.addComponent<LayoutGroup>();
        std::string direction = "vertical";
        props.read("direction", direction);
        if (direction == "horizontal")
            c.direction = LayoutDirection::Horizontal;
        else if (direction != "vertical")
            props.fail("direction must be \"vertical\" or \"horizontal\"");
        props.read("spacing", c.spacing);
        if (const nlohmann::json* p = props.raw("padding")) {
            if (!p->is_array() || p->size() != 4 || !std::all_of(p->begin(), p->end(), [](auto& x) { return x.is_number(); }))
                props.fail("padding must be [left, right, top, bottom]");
            else
                c.padding = {(*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>(), (*p)[3].get<float>()};
        }
        props.read("controlChildWidth", c.controlChildWidth);
        props.read("controlChildHeight", c.controlChildHeight);
        props.read("fitContent", c.fitContent);
        made = &c;
    } else if (type == "MeshRenderer") {
        auto& c = node.addComponent<MeshRenderer>();
        props.read("mesh", c.mesh);
        if (const nlohmann::json* m = props.raw("material")) {
            PropertyReader r(*m, where + ": MeshRenderer: material");
            r.read("shader", c.material.shader);
            r.readColor("color", c.material.color);
            r.read("picture", c.material.picture);
            if (auto e = r.finish())
                return Error{*e};
        }
        made = &c;
    } else if (type == "Light") {
        auto& c = node.addComponent<Light>();
        props.readColor("color", c.color);
        props.read("intensity", c.intensity);
        made = &c;
    } else if (type == "Collider") {
        auto& c = node.addComponent<Collider>();
        std::string shape = "box";
        props.read("shape", shape);
        if (shape == "sphere")
            c.shape = ColliderShape::Sphere;
        else if (shape != "box")
            props.fail("shape must be \"box\" or \"sphere\"");
        props.read("centre", c.centre);
        props.read("size", c.size);
        props.read("radius", c.radius);
        made = &c;
    } else if (type == "Animator") {
        auto& c = node.addComponent<Animator>();
        props.read("controller", c.controller);
        made = &c;
    } else if (type == "AudioSource") {
        auto& c = node.addComponent<AudioSource>();
        props.read("clip", c.clip);
        props.read("loop", c.loop);
        props.read("volume", c.volume);
        made = &c;
    } else if (type == "Camera") {
        auto& c = node.addComponent<Camera>();
        props.read("main", c.isMain);
        props.read("fieldOfView", c.fieldOfView);
        props.read("near", c.nearPlane);
        props.read("far", c.farPlane);
        made = &c;
    } else {
        return fail("unknown component type '" + type + "'");
    }
    return made;
}

} // namespace engine
