/*
 * Turns parsed JSON into a detached node tree in two phases. build() recurses through buildInto
 * and addComponent, which create nodes and components at once but only queue whatever may refer to
 * other nodes: component fixups in m_fixups, behaviour fields in m_pending. bind() then works
 * through both queues against the finished root, so a path can name a node that comes later in the
 * file. The queues grow across calls, so several build() calls can share one bind(). The first
 * failure ends the phase and comes back as an Error.
 */
#include "engine/template.h"

#include "engine/component_reader.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace engine {

using platform::Error;
using platform::Result;

namespace {

} // namespace

TreeBuilder::TreeBuilder(const BehaviourRegistry& registry, std::string file)
    : m_registry(registry), m_file(std::move(file))
{
}

// Joins file, node path and reason, as in "screens/main.json: Canvas/titulo: unknown key
// 'colour'".
Error TreeBuilder::error(const std::string& path, const std::string& why) const
{
    return Error{m_file + ": " + path + ": " + why};
}

Result<std::unique_ptr<Node>> TreeBuilder::build(const nlohmann::json& description)
{
    // Checked before anything else because the node is constructed with its name; there is no node
    // path yet, so the message carries the file alone.
    if (!description.is_object() || !description.contains("name") || !description["name"].is_string())
        return Error{m_file + ": a node needs an object with a \"name\" text"};
    auto node = std::make_unique<Node>(description["name"].get<std::string>());
    // The unique_ptr still owns the tree here, so an error at any depth destroys the half-built
    // nodes on return.
    VILMORA_TRY(buildInto(*node, description, node->name()));
    return node;
}

Result<void> TreeBuilder::buildInto(Node& node, const nlohmann::json& d, const std::string& path)
{
    static const char* const kKeys[] = {"name", "active", "tag", "hideFlags", "rect", "transform",
                                        "components", "children", "comment"};
    // Runs before the node is changed, so a misspelt key is reported with its name and path.
    for (const auto& item : d.items()) {
        const std::string& key = item.key();
        if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; }) == std::end(kKeys))
            return error(path, "unknown key '" + key + "'");
    }
    PropertyReader props(d, m_file + ": " + path);
    // The node already has its name; this read only marks the key as used for props.finish()
    // below.
    std::string name;
    props.read("name", name);
    bool active = true;
    props.read("active", active);
    node.setActive(active);
    // Starts from the node's own tag, so a description without "tag" leaves it as it was.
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
            // Each value is read straight into the node's rect, so an omitted key keeps what the
            // rect already holds.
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
        // Position and scale are seeded from the node, so a transform that gives only one of them
        // writes the other back unchanged.
        glm::vec3 position = node.localPosition(), scale = node.localScale(), euler{0.0f};
        r.read("position", position);
        r.read("scale", scale);
        if (const nlohmann::json* q = r.raw("rotation")) {
            if (!q->is_array() || q->size() != 4)
                return error(path, "transform: 'rotation' must be a quaternion [x, y, z, w]");
            // The file stores x, y, z, w, while glm's constructor takes w first, hence index 3 in
            // front. Normalizing lets the file hold rounded or scaled values: [0, 0, 0, 2] becomes
            // the identity with w = 1.
            node.setLocalRotation(glm::normalize(glm::quat((*q)[3].get<float>(), (*q)[0].get<float>(),
                                                           (*q)[1].get<float>(), (*q)[2].get<float>())));
        }
        // Guarded by contains() because the zero default would otherwise reset the rotation. It
        // comes after the quaternion, so "euler" wins when both are given. Degrees become radians
        // first: [0, 90, 0] turns about 1.571 around y.
        if (t->contains("euler")) {
            r.read("euler", euler);
            node.setLocalRotation(glm::quat(glm::radians(euler)));
        }
        if (auto e = r.finish())
            return Error{*e};
        node.setLocalPosition(position);
        node.setLocalScale(scale);
    }
    // A node's components are added before its children are built, so m_pending lists its
    // behaviours ahead of those below it, and bind() follows that order.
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
            // The child is attached to its parent before it is filled, and its name extends the
            // path: "Canvas" becomes "Canvas/menugeral_panel" for errors further down.
            Node* child = node.createChild(c["name"].get<std::string>());
            if (auto built = buildInto(*child, c, path + "/" + child->name()); !built)
                return built;
        }
    }
    // The value is dropped; the call counts the key as used, so that finish() accepts free
    // comments in the file.
    props.raw("comment");
    if (auto e = props.finish())
        return Error{*e};
    return platform::success();
}

// Attaches one component, taking the behaviour branch first. An entry with both "behaviour" and
// "type" fails there, since "type" is not among the keys that branch allows.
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
        // The fields are copied, so the JSON document need not live until bind(); the registry
        // must, because the entry pointer refers into it. Missing "fields" become an empty object,
        // and the behaviour is still bound.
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
    // The builtin reads its own keys through props and adds any node references to m_fixups, so
    // props.finish() can only judge leftover keys after this call.
    VILMORA_TRY(addBuiltinComponent(node, type, props, m_file + ": " + path, m_fixups))->setEnabled(enabled);
    if (auto e = props.finish())
        return Error{*e};
    return platform::success();
}

// Component references are resolved before any behaviour is bound, so a bind function meets
// components that are already wired up. Each queue is cleared once it has run through, and a later
// call handles only what was built since.
Result<void> TreeBuilder::bind(Node& root, const Config& config, std::vector<const Node*> objectRoots)
{
    for (auto& fixup : m_fixups)
        if (auto done = fixup(root); !done)
            return done;
    m_fixups.clear();
    for (Pending& p : m_pending) {
        Behaviour* b = p.behaviour.get();
        // The handle is empty when the behaviour was destroyed after it was built; there is
        // nothing left to bind.
        if (!b)
            continue;
        Binder binder(p.fields, root, config, p.context, &m_registry);
        binder.setObjectRoots(objectRoots);
        if (p.entry->bind)
            p.entry->bind(*b, binder);
        // Checked even for a type without a bind function, so the binder's verdict on its fields
        // is not lost.
        if (auto done = binder.finish(); !done)
            return done;
    }
    m_pending.clear();
    return platform::success();
}

} // namespace engine
