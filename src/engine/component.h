#pragma once
// Component: a part attached to one node (a text, a picture, a button, a controller...). The node
// owns its components and destroys them with itself.

#include "engine/object.h"

namespace engine {

class Engine;
class Node;
class Scene;

class Component : public Object {
public:
    ~Component() override = default;

    Node* node() const { return m_node; }
    Scene* scene() const;
    Engine* engine() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Enabled and its node active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Component() = default;
    // Called after the enabled flag changed.
    virtual void enabledChanged() {}

private:
    friend class Node;
    Node* m_node = nullptr;
    bool m_enabled = true;
};

} // namespace engine
