#pragma once
// Node: one screen object with its name, tag, active flag, place in the tree, transform, optional
// rect part and components. Parents own their children; destroying a node is deferred to the end
// of the frame when it belongs to a scene.

#include "engine/component.h"
#include "engine/object.h"
#include "engine/rect.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Scene;

// Re-parenting keeps either the world placement (the node stays where it is on screen) or the
// local values (the node moves with its new parent).
enum class KeepWorld { No, Yes };
enum class IncludeInactive { No, Yes };

enum class HideFlags : unsigned {
    None = 0,
    HideInHierarchy = 1,
    DontSave = 2,
    NotEditable = 4,
};

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    HideFlags hideFlags() const { return m_hideFlags; }
    void setHideFlags(HideFlags flags) { m_hideFlags = flags; }

    // --- active state ---
    bool activeSelf() const { return m_active; }
    bool activeInHierarchy() const;
    // Shows or hides the node with everything below it; behaviours get onEnable / onDisable.
    void setActive(bool active);

    // --- hierarchy ---
    Node* parent() const { return m_parent; }
    // The scene the node belongs to, or null for a detached tree.
    Scene* scene() const { return m_scene; }
    std::size_t childCount() const { return m_children.size(); }
    Node* childAt(std::size_t index) const;
    std::vector<Node*> children() const;

    Node* createChild(std::string name);
    // Takes ownership of a detached tree and appends it as the last child. Inside a scene walk the
    // tree joins at the walk's end (it is dropped if this node is gone by then); until then it has
    // no parent and no scene.
    Node* addChild(std::unique_ptr<Node> child);
    // Moves the node under a new parent as its last child. Keeping the world placement adjusts
    // the local transform (and anchored position and size of a rect node). Inside a scene walk the
    // move is deferred to the end of the frame. Null, the node itself or a descendant is refused,
    // and so is a node without a parent (a detached tree's root: hand it over with addChild);
    // the top level of a scene is under Scene::root().
    void setParent(Node* newParent, KeepWorld keep);
    // Removes the node from its parent (and scene) and hands it over. Inside a scene walk it gives
    // null and changes nothing (the walk may still be in the node): move it with setParent or
    // destroy it, which wait for the walk's end, or detach it after the walk.
    std::unique_ptr<Node> detach();

    int siblingIndex() const;
    // Moves the node to `index` among its siblings (clamped). Inside a scene walk the move waits for
    // the walk's end.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isDescendantOf(const Node& ancestor) const;

    // Marks the node for destruction at the end of the frame (at once when it has no scene).
    // Its behaviours get onDisable and onDestroy; handles to it and its components then expire.
    void destroy();
    void destroyChildren();
    bool destroyRequested() const { return m_destroyRequested; }

    // --- lookups ---
    // The first direct child with this name, shown or hidden.
    Node* child(std::string_view name) const;
    // Descends along '/'-separated names from this node, shown or hidden ("" or "." is the node).
    Node* find(std::string_view path) const;
    // Visits this node and every node below it in tree order, shown or hidden.
    void walk(const std::function<void(Node&)>& visit);
    void walk(const std::function<void(const Node&)>& visit) const;
    // Names from the top-level node down to this one, joined with '/'.
    std::string path() const;

    // --- transform ---
    glm::vec3 localPosition() const { return m_position; }
    void setLocalPosition(glm::vec3 position) { m_position = position; }
    glm::quat localRotation() const { return m_rotation; }
    void setLocalRotation(glm::quat rotation) { m_rotation = rotation; }
    glm::vec3 localScale() const { return m_scale; }
    void setLocalScale(glm::vec3 scale) { m_scale = scale; }
    glm::mat4 localMatrix() const;
    glm::mat4 worldMatrix() const;
    glm::vec3 worldPosition() const;
    glm::quat worldRotation() const;
    // Lossy under non-uniform scale combined with rotation, like any decomposition.
    glm::vec3 worldScale() const;
    void setWorldPosition(glm::vec3 position);
    void setWorldRotation(glm::quat rotation);

    // --- rect part ---
    bool hasRect() const { return m_rect.has_value(); }
    // The rect part, created with default values on first use.
    RectTransform& rect();
    const RectTransform* rectPart() const { return m_rect ? &*m_rect : nullptr; }
    // The node's rect in canvas coordinates, as of the last layout pass. A node without a rect part
    // takes its parent's rect; a screen-space canvas (or a tree without one) fills the reference size.
    Rect canvasRect() const;
    glm::vec2 centre() const { return canvasRect().centre(); }

    // --- components ---
    template <typename T, typename... Args>
    T& addComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attachComponent(std::move(component));
        return ref;
    }
    // Adds a component made elsewhere (the behaviour registry).
    Component& addComponent(std::unique_ptr<Component> component)
    {
        Component& ref = *component;
        attachComponent(std::move(component));
        return ref;
    }

    template <typename T>
    T* component() const
    {
        for (auto& c : m_components)
            if (auto* typed = dynamic_cast<T*>(c.get()))
                return typed;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> components() const
    {
        std::vector<T*> found;
        for (auto& c : m_components)
            if (auto* typed = dynamic_cast<T*>(c.get()))
                found.push_back(typed);
        return found;
    }
    // Searches this node and its descendants in tree order; hidden nodes only when asked.
    template <typename T>
    T* componentInChildren(IncludeInactive include = IncludeInactive::No) const
    {
        auto found = componentsInChildren<T>(include, 1);
        return found.empty() ? nullptr : found.front();
    }
    template <typename T>
    std::vector<T*> componentsInChildren(IncludeInactive include = IncludeInactive::No,
                                         std::size_t limit = 0) const
    {
        std::vector<T*> found;
        collect<T>(include, limit, found);
        return found;
    }
    // This node or the nearest ancestor holding a T.
    template <typename T>
    T* componentInParent() const
    {
        for (const Node* n = this; n; n = n->m_parent)
            if (auto* c = n->component<T>())
                return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& allComponents() const { return m_components; }

    // --- messages ---
    // Calls every handler registered under `name` by the behaviours of this node, with the
    // argument text; returns how many ran.
    int sendMessage(std::string_view name, const std::string& argument = {});

private:
    friend class Scene;

    void attachComponent(std::unique_ptr<Component> component);
    void setSceneRecursive(Scene* scene);
    void reparentNow(Node* newParent, KeepWorld keep);
    void collectBehaviours(std::vector<Behaviour*>& out) const;
    // Runs onEnable/onDisable where the effective state of a behaviour changed.
    void refreshEnabledState();
    Rect parentRect() const;

    template <typename T>
    void collect(IncludeInactive include, std::size_t limit, std::vector<T*>& found) const
    {
        if (include == IncludeInactive::No && !activeInHierarchy())
            return;
        for (auto& c : m_components) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                found.push_back(typed);
                if (limit && found.size() >= limit)
                    return;
            }
        }
        for (auto& child : m_children) {
            child->collect<T>(include, limit, found);
            if (limit && found.size() >= limit)
                return;
        }
    }

    std::string m_name;
    std::string m_tag = "Untagged";
    HideFlags m_hideFlags = HideFlags::None;
    bool m_active = true;
    bool m_destroyRequested = false;
    Node* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    glm::vec3 m_position{0.0f};
    glm::quat m_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_scale{1.0f};
    std::optional<RectTransform> m_rect;
    // canvasRect() as of layout revision m_rectRevision (see layout_revision.h).
    mutable Rect m_placedRect;
    mutable std::uint64_t m_rectRevision = 0;
};

} // namespace engine
