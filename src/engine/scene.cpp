/*
 * Holds a tree of nodes under an unnamed root and runs the behaviours in it. Attached trees have
 * their behaviours awoken and recorded in m_behaviours, from which the start, update and late
 * update passes draw; the updates skip a behaviour until it has started. Queued tree changes are
 * applied when the outermost walk ends or at endOfFrame, which then carries out the queued
 * destruction. Hooks can alter the tree, so the loops that call them hold handles and check them
 * again before the call. Layout is redone when the layout revision has moved on.
 */
#include "engine/scene.h"

#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/layout_group.h"
#include "engine/layout_revision.h"
#include "engine/node_path.h"

#include <algorithm>

namespace engine {

namespace {

// The first match in tree order whose names are consecutive, else the first that skips levels.
Node* findIn(const Node& root, std::string_view nameOrPath, IncludeInactive include)
{
    const auto matches = findMatches(root, NodePath::parse(nameOrPath), include);
    // Matches come in tree order, so a later one with consecutive names still wins over an earlier
    // one that skips levels.
    for (const NodeMatch& m : matches)
        if (m.match.skipped == 0)
            return m.node;
    return matches.empty() ? nullptr : matches.front().node;
}

} // namespace

Scene::Scene(Engine* engine) : m_engine(engine), m_root(std::make_unique<Node>(""))
{
    // Attached nodes take their scene from the parent, and attach awakens behaviours only if that
    // scene is this one, so the root has to carry it first.
    m_root->m_scene = this;
}

Scene::~Scene()
{
    // Everything still alive is destroyed with the scene; behaviours get their onDestroy.
    for (Node* top : m_root->children())
        destroyNow(*top);
}

Node* Scene::findActive(std::string_view nameOrPath) const
{
    return findIn(*m_root, nameOrPath, IncludeInactive::No);
}

Node* Scene::find(std::string_view nameOrPath) const
{
    return findIn(*m_root, nameOrPath, IncludeInactive::Yes);
}

std::vector<Node*> Scene::findWithTag(std::string_view tag, IncludeInactive include) const
{
    std::vector<Node*> found;
    std::function<void(Node&)> visit = [&](Node& n) {
        for (Node* c : n.children()) {
            // Skipping here also leaves out what lies below a hidden node, even if it is active
            // itself.
            if (include == IncludeInactive::No && !c->activeSelf())
                continue;
            if (c->tag() == tag)
                found.push_back(c);
            visit(*c);
        }
    };
    visit(*m_root);
    return found;
}

void Scene::forEachNode(const std::function<void(Node&)>& visit)
{
    beginWalk();
    for (std::size_t i = 0; i < m_root->childCount(); ++i)
        m_root->childAt(i)->walk(visit);
    endWalk();
}

void Scene::endWalk()
{
    // A walk nested inside another brings the depth down but not to zero, so its queued changes
    // wait for the outer walk to end.
    if (--m_walkDepth == 0)
        applyTreeChanges();
}

void Scene::applyTreeChanges()
{
    // Each change runs outside any walk, so it happens at once; what it sets off (an awake that
    // walks and asks for more) is queued anew and runs at the end of that walk.
    auto pending = std::move(m_pendingChanges);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the
    // changes below can queue new ones.
    m_pendingChanges.clear();
    for (TreeChange& change : pending) {
        switch (change.kind) {
        case TreeChange::Kind::Reparent:
            // Both handles are checked because an earlier change or a hook may have destroyed the
            // node or its new parent since the request; the move is then dropped.
            if (change.node && change.parent)
                change.node->reparentNow(change.parent.get(), change.keep);
            break;
        // A tree that is not added, because its parent is gone or its destruction was requested,
        // is still owned by the change and is freed with the pending list.
        case TreeChange::Kind::Add:
            if (change.parent && !change.tree->destroyRequested())
                change.parent->addChild(std::move(change.tree));
            break;
        case TreeChange::Kind::Reorder:
            if (change.node)
                change.node->setSiblingIndex(change.index);
            break;
        }
    }
}

Camera* Scene::mainCamera() const
{
    Camera* first = nullptr;
    Camera* main = nullptr;
    static_cast<const Node&>(*m_root).walk([&](const Node& n) {
        // The visitor cannot stop the walk, so once a main camera is found it returns at once for
        // the remaining nodes.
        if (main || !n.activeInHierarchy())
            return;
        for (Camera* c : n.components<Camera>()) {
            if (!c->enabled())
                continue;
            if (!first)
                first = c;
            if (c->isMain && !main)
                main = c;
        }
    });
    // If no active, enabled camera is marked as main, the first such camera in tree order serves,
    // or null if there is none.
    return main ? main : first;
}

std::vector<Canvas*> Scene::canvases() const
{
    std::vector<Canvas*> found;
    std::function<void(Node&)> visit = [&](Node& n) {
        for (auto& child : n.m_children) {
            Node* c = child.get();
            if (!c->activeSelf())
                continue;
            Canvas* canvas = c->component<Canvas>();
            // A disabled canvas does not end the descent, so an enabled one nested below it is
            // still found.
            if (canvas && canvas->enabled())
                found.push_back(canvas); // nested canvases belong to this one
            else
                visit(*c);
        }
    };
    visit(*m_root);
    // The stable sort keeps canvases with equal sortOrder in tree order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return found;
}

std::vector<Node*> Scene::attach(std::vector<std::unique_ptr<Node>> trees, Node& parent)
{
    std::vector<Node*> added;
    markLayoutChanged();
    // The whole batch is linked into the tree before the first awake runs, so an awake can already
    // find the other trees attached with it.
    for (auto& tree : trees) {
        Node* raw = tree.get();
        raw->m_parent = &parent;
        parent.m_children.push_back(std::move(tree));
        raw->setSceneRecursive(parent.m_scene);
        added.push_back(raw);
    }
    // Under a parent outside this scene the trees are linked but their behaviours are not awoken.
    if (parent.m_scene != this)
        return added;
    std::vector<Behaviour*> behaviours;
    for (Node* n : added)
        n->collectBehaviours(behaviours);
    std::vector<Handle<Behaviour>> handles(behaviours.begin(), behaviours.end());
    for (auto& h : handles)
        if (Behaviour* b = h.get(); b && !b->m_awoken) {
            // Set before the hook, so that a nested attach or registerBehaviour during awake does
            // not awaken the same behaviour twice.
            b->m_awoken = true;
            m_behaviours.emplace_back(b);
            callHook(*b, "awake", [b] { b->awake(); });
        }
    // A second pass, so that enabled states are synced after the awakes of the whole batch.
    for (auto& h : handles)
        if (Behaviour* b = h.get())
            b->syncEnabled();
    return added;
}

void Scene::registerBehaviour(Behaviour& b)
{
    if (b.m_awoken)
        return;
    b.m_awoken = true;
    // The handle tells afterwards whether the behaviour survived its own awake, since the
    // reference alone cannot.
    Handle<Behaviour> h(&b);
    m_behaviours.push_back(h);
    callHook(b, "awake", [&b] { b.awake(); });
    if (Behaviour* alive = h.get())
        alive->syncEnabled();
}

std::vector<Behaviour*> Scene::liveBehaviours()
{
    std::vector<Behaviour*> out;
    out.reserve(m_behaviours.size());
    // A behaviour whose onDestroy has been called can still exist until its node is erased, so the
    // flag is tested as well as the handle.
    for (auto& h : m_behaviours)
        if (Behaviour* b = h.get(); b && !b->m_destroyed)
            out.push_back(b);
    return out;
}

void Scene::startNewBehaviours()
{
    // Works on a snapshot, because hooks may append to m_behaviours. A behaviour added by a start
    // hook waits for the next call.
    std::vector<Handle<Behaviour>> handles;
    for (Behaviour* b : liveBehaviours())
        if (!b->m_started)
            handles.emplace_back(b);
    // A behaviour that is inactive or disabled stays unstarted and is considered again on the next
    // call.
    for (auto& h : handles)
        if (Behaviour* b = h.get(); b && !b->m_started && b->node()->scene() == this && b->isActiveAndEnabled()) {
            b->m_started = true;
            callHook(*b, "start", [b] { b->start(); });
        }
}

void Scene::updateBehaviours()
{
    std::vector<Handle<Behaviour>> handles;
    for (Behaviour* b : liveBehaviours())
        handles.emplace_back(b);
    // The conditions are tested just before each call, so a behaviour that an earlier update
    // disabled or moved to another scene is skipped in this same pass.
    for (auto& h : handles)
        if (Behaviour* b = h.get(); b && b->m_started && b->node()->scene() == this && b->isActiveAndEnabled())
            callHook(*b, "update", [b] { b->update(); });
}

void Scene::lateUpdateBehaviours()
{
    std::vector<Handle<Behaviour>> handles;
    for (Behaviour* b : liveBehaviours())
        handles.emplace_back(b);
    for (auto& h : handles)
        if (Behaviour* b = h.get(); b && b->m_started && b->node()->scene() == this && b->isActiveAndEnabled())
            callHook(*b, "lateUpdate", [b] { b->lateUpdate(); });
}

void Scene::requestDestroy(Node& node)
{
    m_pendingDestroy.emplace_back(&node);
}

void Scene::requestReparent(Node& node, Node* newParent, KeepWorld keep)
{
    m_pendingChanges.push_back({TreeChange::Kind::Reparent, Handle<Node>(&node), Handle<Node>(newParent), nullptr, keep});
}

void Scene::requestAdd(std::unique_ptr<Node> tree, Node& parent)
{
    m_pendingChanges.push_back({TreeChange::Kind::Add, {}, Handle<Node>(&parent), std::move(tree)});
}

void Scene::requestReorder(Node& node, int index)
{
    m_pendingChanges.push_back({TreeChange::Kind::Reorder, Handle<Node>(&node), {}, nullptr, KeepWorld::No, index});
}

void Scene::endOfFrame()
{
    // Tree changes go first, so a node moved under a parent that is due for destruction goes down
    // with it.
    applyTreeChanges();

    // onDestroy may ask for more destruction; keep going until nothing is left.
    while (!m_pendingDestroy.empty()) {
        // Taking the list out lets hooks queue more requests while it is traversed. A node
        // requested twice, or freed with its ancestor, shows up as an empty handle and is skipped.
        auto pending = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        for (auto& h : pending)
            if (Node* n = h.get())
                destroyNow(*n);
    }
    std::erase_if(m_behaviours, [](const Handle<Behaviour>& h) { return h.expired(); });
}

void Scene::destroyNow(Node& node)
{
    std::vector<Behaviour*> behaviours;
    node.collectBehaviours(behaviours);
    std::vector<Handle<Behaviour>> handles(behaviours.begin(), behaviours.end());
    // onDisable runs over the whole subtree before the first onDestroy, and only where
    // m_enabledCalled is set. The flags are cleared or set before the hooks, so a nested call does
    // not repeat them.
    for (auto& h : handles)
        if (Behaviour* b = h.get(); b && b->m_enabledCalled) {
            b->m_enabledCalled = false;
            callHook(*b, "onDisable", [b] { b->onDisable(); });
        }
    for (auto& h : handles)
        if (Behaviour* b = h.get(); b && b->m_awoken && !b->m_destroyed) {
            b->m_destroyed = true;
            callHook(*b, "onDestroy", [b] { b->onDestroy(); });
        }
    Node* parent = node.parent();
    // A node without a parent has no owner here to release it, so just the hooks run.
    if (!parent)
        return;
    auto& siblings = parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &node; });
    if (it != siblings.end())
        siblings.erase(it);
    markLayoutChanged();
}

void Scene::applyLayout()
{
    // Nothing that places rects changed since the last pass: the layout stands as it is.
    if (m_laidOutRevision == layoutRevision())
        return;
    std::vector<LayoutGroup*> groups;
    std::function<void(Node&)> visit = [&](Node& n) {
        for (auto& c : n.m_children)
            if (c->m_active)
                visit(*c);
        // Groups are added after the children have been visited, which puts deeper ones ahead of
        // those that contain them; the reverse order is therefore top-down.
        for (auto& c : n.m_components)
            if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->enabled())
                groups.push_back(g);
    };
    visit(*m_root);
    // Deepest first, so fitted sizes are known; then again top-down, so stretched children settle.
    for (LayoutGroup* g : groups)
        g->apply();
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        (*it)->apply();
    // Read after both passes, so revisions caused by the passes themselves do not trigger another
    // layout next time.
    m_laidOutRevision = layoutRevision();
}

} // namespace engine
