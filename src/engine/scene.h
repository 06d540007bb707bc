#pragma once
// Scene: the tree of everything on screen under an unnamed root, with the scene-wide lookups, the
// behaviours' lifecycle and the changes deferred to the end of the frame.

#include "engine/node.h"
#include "engine/object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Camera;
class Canvas;
class Engine;

class Scene {
public:
    explicit Scene(Engine* engine = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine* engine() const { return m_engine; }
    // The root holds the top-level nodes; it is not itself part of any path.
    Node& root() { return *m_root; }
    const Node& root() const { return *m_root; }
    Node* createNode(std::string name) { return m_root->createChild(std::move(name)); }

    // The first node in tree order, active in the hierarchy, whose name is `nameOrPath`, or whose
    // trailing names match the '/'-separated path ("Canvas/Manager"); a leading '/' anchors the path
    // at the top level.
    Node* findActive(std::string_view nameOrPath) const;
    // The same match over all nodes, hidden ones included.
    Node* find(std::string_view nameOrPath) const;
    // Nodes with the tag, in tree order; by default only those active in the hierarchy.
    std::vector<Node*> findWithTag(std::string_view tag, IncludeInactive include = IncludeInactive::No) const;
    // Visits every node (not the root) in tree order, shown or hidden. Re-parenting requested during
    // the walk waits for its end.
    void forEachNode(const std::function<void(Node&)>& visit);

    // The active camera marked main (else the first active camera), or null.
    Camera* mainCamera() const;
    // Enabled canvases on active nodes, in drawing order (sort order, then tree order).
    std::vector<Canvas*> canvases() const;

    // Attaches detached trees under `parent` as its last children, then awakes their behaviours
    // in tree order (all trees first, so each awake sees the others) and enables them.
    std::vector<Node*> attach(std::vector<std::unique_ptr<Node>> trees, Node& parent);

    // Positions the children of every layout group and fits content sizes (deepest first); does
    // nothing while the layout revision stands where the last pass left it.
    void applyLayout();

    // --- lifecycle, used by the frame loop ---
    void startNewBehaviours();
    void updateBehaviours();
    void lateUpdateBehaviours();
    // Runs deferred re-parenting and destroys the nodes marked for destruction.
    void endOfFrame();
    bool walking() const { return m_walkDepth > 0; }

private:
    friend class Node;

    void adopt(Node& subtree);            // a tree joined the scene: awake, enable
    void registerBehaviour(Behaviour& b); // awake, then take part in updates
    void requestDestroy(Node& node);
    void requestReparent(Node& node, Node* newParent, KeepWorld keep);
    void destroyNow(Node& node);
    std::vector<Behaviour*> liveBehaviours();

    struct Reparent {
        Handle<Node> node;
        Handle<Node> parent;
        KeepWorld keep;
    };

    Engine* m_engine;
    std::unique_ptr<Node> m_root;
    std::vector<Handle<Behaviour>> m_behaviours;
    std::vector<Handle<Node>> m_pendingDestroy;
    std::vector<Reparent> m_pendingReparent;
    int m_walkDepth = 0;
    std::uint64_t m_laidOutRevision = 0;
};

} // namespace engine
