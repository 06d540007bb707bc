#include "engine/template.h"

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/collider.h"
#include "engine/component_reader.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/layout_group.h"
#include "engine/mesh_renderer.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/toggle.h"

#include <glm/gtc/quaternion.hpp>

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

TreeBuilder::TreeBuilder(const BehaviourRegistry& registry, std::string file)
    : m_registry(registry), m_file(std::move(file))
{
}

Error TreeBuilder::error(const std::string& path, const std::string& why) const
{
    return Error{m_file + ": " + path + ": " + why};
}

Result<std::unique_ptr<Node>> TreeBuilder::build(const nlohmann::json& description)
{
    if (!description.is_object() || !description.contains("name") || !description["name"].is_string())
        return Error{m_file + ": a node needs an object with a \"name\" text"};
    auto node = std::make_unique<Node>(description["name"].get<std::string>());
    if (auto built = buildInto(*node, description, node->name()); !built)
        return built.error();
    return node;
}

Result<void> TreeBuilder::buildInto(Node& node, const nlohmann::json& d, const std::string& path)
{
    static const char* const kKeys[] = {"name", "active", "tag", "hideFlags", "rect", "transform",
                                        "components", "children", "comment"};
    for (auto& [key, v] : d.items()) {
        (void)v;
        if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; }) == std::end(kKeys))
            return error(path, "unknown key '" + key + "'");
    }
    PropertyReader props(d, m_file + ": " + path);
    std::string name;
    props.read("name", name);
    bool active = true;
    props.read("active", active);
    node.setActive(active);
    std::string tag = node.tag();
    props.read("tag", tag);
    node.setTag(tag);
    int hide = 0;
    props.read("hideFlags", hide);
    node.setHideFlags(static_cast<HideFlags>(hide));

    if (const nlohmann::json* rect = props.raw("rect")) {
        if (rect->is_string() && rect->get<std::string>() == "stretch") {
            node.rect().stretchToParent();
        } else if (rect->is_object()) {
            PropertyReader r(*rect, m_file + ": " + path + ": rect");
            RectTransform& rt = node.rect();
            r.read("anchorMin", rt.anchorMin);
            r.read("anchorMax", rt.anchorMax);
            r.read("pivot", rt.pivot);
            r.read("sizeDelta", rt.sizeDelta);
            r.read("anchoredPosition", rt.anchoredPosition);
            if (auto e = r.finish())
                return Error{*e};
        } else {
            return error(path, "'rect' must be \"stretch\" or an object");
        }
    }
    if (const nlohmann::json* t = props.raw("transform")) {
        if (!t->is_object())
            return error(path, "'transform' must be an object");
        PropertyReader r(*t, m_file + ": " + path + ": transform");
        glm::vec3 position = node.localPosition(), scale = node.localScale(), euler{0.0f};
        r.read("position", position);
        r.read("scale", scale);
        if (const nlohmann::json* q = r.raw("rotation")) {
            if (!q->is_array() || q->size() != 4)
                return error(path, "transform: 'rotation' must be a quaternion [x, y, z, w]");
            node.setLocalRotation(glm::normalize(glm::quat((*q)[3].get<float>(), (*q)[0].get<float>(),
                                                           (*q)[1].get<float>(), (*q)[2].get<float>())));
        }
        if (t->contains("euler")) {
            r.read("euler", euler);
            node.setLocalRotation(glm::quat(glm::radians(euler)));
        }
        if (auto e = r.finish())
            return Error{*e};
        node.setLocalPosition(position);
        node.setLocalScale(scale);
    }
    if (const nlohmann::json* components = props.raw("components")) {
        if (!components->is_array())
            return error(path, "'components' must be a list");
        for (const auto& c : *components)
            if (auto added = addComponent(node, c, path); !added)
                return added;
    }
    if (const nlohmann::json* children = props.raw("children")) {
        if (!children->is_array())
            return error(path, "'children' must be a list");
        for (const auto& c : *children) {
            if (!c.is_object() || !c.contains("name") || !c["name"].is_string())
                return error(path, "a child needs an object with a \"name\" text");
            Node* child = node.createChild(c["name"].get<std::string>());
            if (auto built = buildInto(*child, c, path + "/" + child->name()); !built)
                return built;
        }
    }
    props.raw("comment");
    if (auto e = props.finish())
        return Error{*e};
    return platform::success();
}

Result<void> TreeBuilder::addComponent(Node& node, const nlohmann::json& d, const std::string& path)
{
    if (!d.is_object())
        return error(path, "a component must be an object");
    if (d.contains("behaviour")) {
        if (!d["behaviour"].is_string())
            return error(path, "'behaviour' must be a type name");
        const std::string type = d["behaviour"].get<std::string>();
        const BehaviourRegistry::Entry* entry = m_registry.find(type);
        if (!entry)
            return error(path, "unknown behaviour type '" + type + "'");
        for (auto& [key, v] : d.items()) {
            (void)v;
            if (key != "behaviour" && key != "fields" && key != "enabled")
                return error(path, type + ": unknown key '" + key + "'");
        }
        std::unique_ptr<Behaviour> made = entry->make();
        if (!made)
            return error(path, "behaviour type '" + type + "' made nothing");
        if (d.contains("enabled") && d["enabled"].is_boolean())
            made->setEnabled(d["enabled"].get<bool>());
        Behaviour& b = static_cast<Behaviour&>(node.addComponent(std::move(made)));
        m_pending.push_back({Handle<Behaviour>(&b), entry, d.value("fields", nlohmann::json::object()),
                             m_file + ": " + path});
        return platform::success();
    }
    if (!d.contains("type") || !d["type"].is_string())
        return error(path, "a component needs a \"type\" or a \"behaviour\"");
    const std::string type = d["type"].get<std::string>();
    PropertyReader props(d, m_file + ": " + path + ": " + type);
    bool enabled = true;
    props.read("enabled", enabled);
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
                return error(path, "Button: 'onClick' must be a list");
            for (const auto& click : *clicks) {
                PropertyReader r(click, m_file + ": " + path + ": Button: onClick");
                std::string send, to, argument;
                r.read("send", send);
                r.read("to", to);
                r.read("argument", argument);
                if (auto e = r.finish())
                    return Error{*e};
                if (send.empty() || to.empty())
                    return error(path, "Button: an onClick entry needs \"send\" and \"to\"");
                Handle<Button> button(&c);
                std::string where = m_file + ": " + path;
                m_fixups.push_back([button, send, to, argument, where](Node& root) -> Result<void> {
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
        std::string where = m_file + ": " + path + ": ScrollRect";
        m_fixups.push_back([scroll, content, viewport, where](Node& root) -> Result<void> {
            ScrollRect* s = scroll.get();
            if (!s)
                return platform::success();
            if (!content.empty()) {
                auto n = nodeAt(root, content);
                if (!n)
                    return Error{where + ": content: " + n.message()};
                s->content = *n;
            }
            if (!viewport.empty()) {
                auto n = nodeAt(root, viewport);
                if (!n)
                    return Error{where + ": viewport: " + n.message()};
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
            std::string where = m_file + ": " + path + ": Canvas";
            m_fixups.push_back([canvas, camera, where](Node& root) -> Result<void> {
                auto n = nodeAt(root, camera);
                if (!n)
                    return Error{where + ": camera: " + n.message()};
                Camera* cam = (*n)->component<Camera>();
                if (!cam)
                    return Error{where + ": camera: no Camera on '" + camera + "'"};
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
            PropertyReader r(*m, m_file + ": " + path + ": MeshRenderer: material");
            r.read("shader", c.material.shader);
            r.readColor("color", c.material.color);
            r.read("picture", c.material.picture);
            if (auto e = r.finish())
                return Error{*e};
        }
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
        return error(path, "unknown component type '" + type + "'");
    }
    made->setEnabled(enabled);
    if (auto e = props.finish())
        return Error{*e};
    return platform::success();
}

Result<void> TreeBuilder::bind(Node& root, const Config& config)
{
    for (auto& fixup : m_fixups)
        if (auto done = fixup(root); !done)
            return done;
    m_fixups.clear();
    for (Pending& p : m_pending) {
        Behaviour* b = p.behaviour.get();
        if (!b)
            continue;
        Binder binder(p.fields, root, config, p.context, &m_registry);
        if (p.entry->bind)
            p.entry->bind(*b, binder);
        if (auto done = binder.finish(); !done)
            return done;
    }
    m_pending.clear();
    return platform::success();
}

} // namespace engine
