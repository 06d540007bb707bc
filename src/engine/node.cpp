/*
 * Implements the node tree: ownership and links, transforms, rect placement and the passing of
 * state changes to behaviours. Each node owns its children and components, while its parent and
 * scene links are plain pointers that the moving functions keep in step. During a scene walk,
 * adding, re-parenting and reordering are handed to the scene as requests; outside one they happen
 * at once. World transforms are worked out up the parent chain on each call, but canvas rects are
 * cached until the layout revision moves, so code that edits m_rect directly must mark the layout
 * changed.
 */
#include "engine/node.h"

#include "engine/behaviour.h"
#include "engine/canvas.h"
#include "engine/layout_revision.h"
#include "engine/node_path.h"
#include "engine/scene.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node()
{
    // Children go before components, so a child's behaviours never see a half-destroyed parent.
    m_children.clear();
    m_components.clear();
}

bool Node::activeInHierarchy() const
{
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_active)
            return false;
    return true;
}

void Node::setActive(bool active)
{
    if (active == m_active)
        return;
    // Only this node's flag changes; descendants keep theirs, so showing it again does not reveal
    // a child that was hidden on its own. The layout is marked before the hooks run, so they do
    // not read stale rects.
    m_active = active;
    markLayoutChanged();
    refreshEnabledState();
}

Node* Node::childAt(std::size_t index) const
{
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

std::vector<Node*> Node::children() const
{
    std::vector<Node*> out;
    out.reserve(m_children.size());
    for (auto& c : m_children)
        out.push_back(c.get());
    return out;
}

Node* Node::createChild(std::string name)
{
    return addChild(std::make_unique<Node>(std::move(name)));
}

Node* Node::addChild(std::unique_ptr<Node> child)
{
    if (!child)
        return nullptr;
    if (m_scene && m_scene->walking()) {
        // Taken before the move, so the caller gets the node now although it joins the tree later.
        Node* raw = child.get();
        m_scene->requestAdd(std::move(child), *this);
        return raw;
    }
    if (m_scene) {
        std::vector<std::unique_ptr<Node>> trees;
        trees.push_back(std::move(child));
        return m_scene->attach(std::move(trees), *this).front();
    }
    Node* raw = child.get();
    raw->m_parent = this;
    m_children.push_back(std::move(child));
    markLayoutChanged();
    return raw;
}

std::unique_ptr<Node> Node::detach()
{
    // The walk may be inside this very node; the caller could not own it safely before it ends.
    if (!m_parent || (m_scene && m_scene->walking()))
        return nullptr;
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    // Both links are cut before the enabled state is refreshed, so a hook that runs then sees the
    // node already detached.
    m_parent = nullptr;
    markLayoutChanged();
    if (m_scene) {
        setSceneRecursive(nullptr);
        refreshEnabledState();
    }
    return self;
}

void Node::setParent(Node* newParent, KeepWorld keep)
{
    // Moving a node under its own descendant would make a cycle cut off from the rest of the tree.
    if (!m_parent || !newParent || newParent == this || newParent->isDescendantOf(*this))
        return;
    if (m_scene && m_scene->walking()) {
        m_scene->requestReparent(*this, newParent, keep);
        return;
    }
    reparentNow(newParent, keep);
}

void Node::reparentNow(Node* newParent, KeepWorld keep)
{
    // A node without a parent is the root of a tree owned elsewhere (or the scene root): it
    // cannot be taken over here; addChild takes detached trees.
    if (!m_parent || !newParent || newParent == this || newParent->isDescendantOf(*this))
        return;
    // Taken before the node is unlinked, since the world values and the rect depend on the old
    // parent chain.
    const glm::mat4 world = worldMatrix();
    const glm::quat worldRot = worldRotation();
    const bool hadRect = m_rect.has_value();
    const Rect oldRect = canvasRect();

    std::unique_ptr<Node> self;
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    }
    Scene* oldScene = m_scene;
    m_parent = newParent;
    if (self)
        newParent->m_children.push_back(std::move(self));
    markLayoutChanged();
    // A node without a parent is owned elsewhere and cannot be moved; callers pass scene nodes.

    if (keep == KeepWorld::Yes) {
        // Solves newParent world * local = old world: a node at world x 12 under an unrotated,
        // unscaled parent at x 10 gets local x 2.
        const glm::mat4 local = glm::inverse(newParent->worldMatrix()) * world;
        m_position = glm::vec3(local[3]);
        // The rotation composes as worldRotation() does; the scale is what the local matrix keeps
        // once that rotation is taken out, so a mirrored axis keeps its sign. When that leaves
        // more than a scale (a mirror higher up in the old chain), rotation and scale come from
        // one decomposition instead: mixing the two would turn the node over.
        const glm::quat rotation = glm::normalize(glm::inverse(newParent->worldRotation()) * worldRot);
        const glm::mat3 rest = glm::mat3_cast(glm::inverse(rotation)) * glm::mat3(local);
        // Off-diagonal entries show that more than a scale is left. The tolerance grows with the
        // largest entry but is at least 1e-4. An unrotated local scale of (-2, 1, 1) leaves a
        // diagonal matrix, so the -2 is kept.
        float largest = 0.0f, offDiagonal = 0.0f;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) {
                largest = std::max(largest, std::abs(rest[c][r]));
                if (c != r)
                    offDiagonal = std::max(offDiagonal, std::abs(rest[c][r]));
            }
        glm::vec3 scale, translation, skew;
        glm::vec4 perspective;
        glm::quat decomposed;
        if (offDiagonal <= 1e-4f * std::max(largest, 1.0f)) {
            m_rotation = rotation;
            m_scale = {rest[0][0], rest[1][1], rest[2][2]};
        } else if (glm::decompose(local, scale, decomposed, translation, skew, perspective)) {
            m_rotation = glm::normalize(decomposed);
            m_scale = scale;
        }
        // The size is corrected first and the rect placed again, so the position correction also
        // covers any shift the resize caused. An old width of 200 against 150 now adds 50 to
        // sizeDelta.x. Without the marks canvasRect() would return its cached value.
        if (hadRect) {
            Rect now = canvasRect();
            m_rect->sizeDelta += oldRect.size() - now.size();
            markLayoutChanged();
            now = canvasRect();
            m_rect->anchoredPosition += oldRect.position() - now.position();
            markLayoutChanged();
        }
    }

    if (newParent->m_scene != oldScene) {
        if (oldScene) {
            setSceneRecursive(nullptr);
            refreshEnabledState();
        }
        if (newParent->m_scene) {
            // Re-attach through the scene so that new behaviours wake up.
            auto& siblings = newParent->m_children;
            // The link made above is undone, because attach takes ownership of the tree and places
            // it under the parent itself.
            std::unique_ptr<Node> me = std::move(siblings.back());
            siblings.pop_back();
            m_parent = nullptr;
            std::vector<std::unique_ptr<Node>> trees;
            trees.push_back(std::move(me));
            newParent->m_scene->attach(std::move(trees), *newParent);
            return;
        }
    }
    refreshEnabledState();
}

int Node::siblingIndex() const
{
    if (!m_parent)
        return 0;
    auto& siblings = m_parent->m_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void Node::setSiblingIndex(int index)
{
    if (!m_parent)
        return;
    if (m_scene && m_scene->walking()) {
        m_scene->requestReorder(*this, index);
        return;
    }
    auto& siblings = m_parent->m_children;
    const int count = static_cast<int>(siblings.size());
    // This node is among its siblings, so count is at least 1 and the clamp range is valid.
    index = std::clamp(index, 0, count - 1);
    const int from = siblingIndex();
    if (from == index)
        return;
    std::unique_ptr<Node> self = std::move(siblings[from]);
    // The index means the final place, counted with the node taken out: moving A in A B C D to 2
    // leaves B C D, then gives B C A D.
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
    markLayoutChanged();
}

void Node::setAsLastSibling()
{
    // Clamped to the last place when it runs, which may be after a walk has added children.
    setSiblingIndex(std::numeric_limits<int>::max());
}

bool Node::isDescendantOf(const Node& ancestor) const
{
    for (const Node* n = m_parent; n; n = n->m_parent)
        if (n == &ancestor)
            return true;
    return false;
}

void Node::destroy()
{
    // A second call does nothing, and the scene root cannot be destroyed this way.
    if (m_destroyRequested || (m_scene && this == &m_scene->root()))
        return;
    m_destroyRequested = true;
    if (m_scene) {
        m_scene->requestDestroy(*this);
        return;
    }
    // A detached tree has no frame to wait for: it goes at once (when it has a parent to own it).
    if (m_parent) {
        // Only behaviours that have awoken get onDestroy, and each is marked before its hook runs,
        // so the same test would skip it if reached again.
        std::vector<Behaviour*> behaviours;
        collectBehaviours(behaviours);
        for (Behaviour* b : behaviours)
            if (b->m_awoken && !b->m_destroyed) {
                b->m_destroyed = true;
                callHook(*b, "onDestroy", [b] { b->onDestroy(); });
            }
        auto& siblings = m_parent->m_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        siblings.erase(it); // deletes this
    }
}

void Node::destroyChildren()
{
    // Goes through the copy made by children(), because without a scene destroy() erases the child
    // from m_children at once.
    for (Node* c : children())
        c->destroy();
}

Node* Node::child(std::string_view name) const
{
    for (auto& c : m_children)
        if (c->m_name == name)
            return c.get();
    return nullptr;
}

Node* Node::find(std::string_view path) const
{
    const Node* current = this;
    // Each name is looked up among the direct children of the node reached so far. The first match
    // is taken, with no going back to try a sibling of the same name.
    for (const std::string& name : NodePath::parse(path).names) {
        if (name == ".")
            continue;
        current = current->child(name);
        if (!current)
            return nullptr;
    }
    return const_cast<Node*>(current);
}

void Node::walk(const std::function<void(Node&)>& visit)
{
    // Kept in a local so that beginWalk and endWalk reach the same scene. Each nested call opens
    // and closes its own pair.
    Scene* scene = m_scene;
    if (scene)
        scene->beginWalk();
    visit(*this);
    // Uses an index and reads the size at each step, because in a tree without a scene the
    // visitor's addChild takes effect at once and can reallocate the vector.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->walk(visit);
    if (scene)
        scene->endWalk();
}

void Node::walk(const std::function<void(const Node&)>& visit) const
{
    // This walk is not announced to the scene, so changes to the tree would not be deferred; the
    // visitor must leave its structure alone.
    visit(*this);
    for (std::size_t i = 0; i < m_children.size(); ++i)
        static_cast<const Node&>(*m_children[i]).walk(visit);
}

std::string Node::path() const
{
    std::string out = m_name;
    for (const Node* n = m_parent; n; n = n->m_parent) {
        // The scene root's name is left out, giving "Menu/Row" for a Row in a top-level Menu. A
        // detached tree includes its topmost name.
        if (m_scene && n == &m_scene->root())
            break;
        out = n->m_name + "/" + out;
    }
    return out;
}

glm::mat4 Node::localMatrix() const
{
    // Translation * rotation * scale: a point is scaled first, then rotated, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_position);
    m *= glm::mat4_cast(m_rotation);
    return glm::scale(m, m_scale);
}

glm::mat4 Node::worldMatrix() const
{
    return m_parent ? m_parent->worldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Node::worldPosition() const
{
    return glm::vec3(worldMatrix()[3]);
}

glm::quat Node::worldRotation() const
{
    // Composed from rotations alone, so scales and mirrors in the chain play no part; reparentNow
    // relies on the same composition.
    return m_parent ? m_parent->worldRotation() * m_rotation : m_rotation;
}

glm::vec3 Node::worldScale() const
{
    glm::vec3 scale, translation, skew;
    glm::vec4 perspective;
    glm::quat rotation;
    // Decomposition fails for a singular matrix, such as one with a zero scale on an axis; the
    // result is then zero on all axes.
    if (!glm::decompose(worldMatrix(), scale, rotation, translation, skew, perspective))
        return glm::vec3(0.0f);
    return scale;
}

void Node::setWorldPosition(glm::vec3 position)
{
    const glm::mat4 parentWorld = m_parent ? m_parent->worldMatrix() : glm::mat4(1.0f);
    // The parent's matrix must be invertible, so no ancestor may have a zero scale. The w of 1
    // makes the parent's translation count.
    m_position = glm::vec3(glm::inverse(parentWorld) * glm::vec4(position, 1.0f));
}

void Node::setWorldRotation(glm::quat rotation)
{
    const glm::quat parentRot = m_parent ? m_parent->worldRotation() : glm::quat(1, 0, 0, 0);
    m_rotation = glm::normalize(glm::inverse(parentRot) * rotation);
}

RectTransform& Node::rect()
{
    // Even a call that only reads makes all cached rects stale; rectPart() reads without that
    // cost.
    if (!m_rect)
        m_rect.emplace();
    markLayoutChanged(); // handed out for change
    return *m_rect;
}

Rect Node::parentRect() const
{
    // Top-level nodes are placed in the reference size, without asking the scene root for a rect.
    if (!m_parent || (m_scene && m_parent == &m_scene->root()))
        return {0.0f, 0.0f, Canvas::kReferenceSize.x, Canvas::kReferenceSize.y};
    return m_parent->canvasRect();
}

Rect Node::canvasRect() const
{
    const std::uint64_t revision = layoutRevision();
    // The counter starts at 1 and m_rectRevision at 0, so a new node is placed on its first call.
    // Going up through parentRect() fills the ancestors' caches too, which siblings then reuse.
    if (m_rectRevision == revision)
        return m_placedRect;
    Rect placed;
    // A screen-space canvas ignores both its parent and its own rect part.
    if (const Canvas* canvas = component<Canvas>(); canvas && canvas->renderMode == RenderMode::ScreenSpace)
        placed = {0.0f, 0.0f, canvas->referenceSize.x, canvas->referenceSize.y};
    else
        placed = m_rect ? m_rect->placeIn(parentRect()) : parentRect();
    m_placedRect = placed;
    m_rectRevision = revision;
    return placed;
}

void Node::attachComponent(std::unique_ptr<Component> component)
{
    // Set before registration, so the scene receives a behaviour that knows its node. In a
    // detached tree nothing is registered here.
    component->m_node = this;
    Component* raw = component.get();
    m_components.push_back(std::move(component));
    markLayoutChanged(); // a canvas places its node anew
    if (m_scene)
        if (auto* b = dynamic_cast<Behaviour*>(raw))
            m_scene->registerBehaviour(*b);
}

void Node::setSceneRecursive(Scene* scene)
{
    m_scene = scene;
    for (auto& c : m_children)
        c->setSceneRecursive(scene);
}

void Node::collectBehaviours(std::vector<Behaviour*>& out) const
{
    // A node's own behaviours come before those of its children, and hidden nodes are included.
    for (auto& c : m_components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            out.push_back(b);
    for (auto& c : m_children)
        c->collectBehaviours(out);
}

void Node::refreshEnabledState()
{
    std::vector<Behaviour*> behaviours;
    collectBehaviours(behaviours);
    // Hooks run by syncEnabled may destroy other behaviours in the list; a handle then gives null
    // where a raw pointer would dangle.
    std::vector<Handle<Behaviour>> handles(behaviours.begin(), behaviours.end());
    for (auto& h : handles)
        if (Behaviour* b = h.get())
            b->syncEnabled();
}

int Node::sendMessage(std::string_view name, const std::string& argument)
{
    // Collected before the first handler runs, so a behaviour added by a handler misses this
    // message and a destroyed one is skipped. Children are not reached.
    std::vector<Handle<Behaviour>> handles;
    for (auto& c : m_components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            handles.emplace_back(b);
    int count = 0;
    for (auto& h : handles)
        if (Behaviour* b = h.get())
            count += b->callHandlers(name, argument);
    return count;
}

} // namespace engine
