/*
 * Reaches the scene and engine through the owning node, so both are null while the component is
 * unattached.
 */
#include "engine/component.h"

#include "engine/node.h"
#include "engine/scene.h"

namespace engine {

Scene* Component::scene() const
{
    return m_node ? m_node->scene() : nullptr;
}

Engine* Component::engine() const
{
    Scene* s = scene();
    return s ? s->engine() : nullptr;
}

void Component::setEnabled(bool enabled)
{
    // Setting the same value again must not trigger enabledChanged.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    enabledChanged();
}

bool Component::isActiveAndEnabled() const
{
    return m_enabled && m_node && m_node->activeInHierarchy();
}

} // namespace engine
