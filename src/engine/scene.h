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

    // The first node in tree order, active in the hierarchy, whose name is `nameOrPath`, or that
    // ends the '/'-separated path (see node_path.h): one whose names are consecutive
    // ("Canvas/Manager") before one reached by skipping levels ("creditos_panel/bt_voltar").
    Node* findActive(std::string_view nameOrPath) const;
    // The same match over all nodes, hidden ones included.
    Node* find(std::string_view nameOrPath) const;
    // Nodes with the tag, in tree order; by default only those active in the hierarchy.
    std::vector<Node*> findWithTag(std::string_view tag, IncludeInactive include = IncludeInactive::No) const;
    // Visits every node (not the root) in tree order, shown or hidden. Changes to the tree asked for
    // during a walk (adding, re-parenting, reordering children) wait for the end of the outermost
    // walk and then run in the order asked; destruction waits for the end of the frame.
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
    // Runs deferred tree changes and destroys the nodes marked for destruction.
    void endOfFrame();
    bool walking() const { return m_walkDepth > 0; }

private:
    friend class Node;

    void adopt(Node& subtree);            // a tree joined the scene: awake, enable
    void registerBehaviour(Behaviour& b); // awake, then take part in updates
    void requestDestroy(Node& node);
    void requestReparent(Node& node, Node* newParent, KeepWorld keep);
    void requestAdd(std::unique_ptr<Node> tree, Node& parent);
    void requestReorder(Node& node, int index);
    void beginWalk() { ++m_walkDepth; }
    void endWalk();
    void applyTreeChanges();
    void destroyNow(Node& node);
    std::vector<Behaviour*> liveBehaviours();

    // A change to the tree that waits for the end of a walk. A change whose node or parent was
    // destroyed meanwhile is dropped.
    struct TreeChange {
        enum class Kind { Reparent, Add, Reorder };
        Kind kind;
        Handle<Node> node;          // Reparent, Reorder
        Handle<Node> parent;        // Reparent, Add
        std::unique_ptr<Node> tree; // Add: held here until then, outside the scene
        KeepWorld keep = KeepWorld::No;
        int index = 0; // Reorder
    };

    Engine* m_engine;
    std::unique_ptr<Node> m_root;
    std::vector<Handle<Behaviour>> m_behaviours;
    std::vector<Handle<Node>> m_pendingDestroy;
    int m_walkDepth = 0;
    std::vector<TreeChange> m_pendingChanges; // after m_root: goes first, so held trees never outlive it
    std::uint64_t m_laidOutRevision = 0;
};

} // namespace engine
