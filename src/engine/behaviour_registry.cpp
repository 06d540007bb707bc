/*
 * Finds a registered behaviour by name through the map, or its name by type through a scan
 * returning the first in name order.
 */
#include "engine/behaviour_registry.h"

namespace engine {

const BehaviourRegistry::Entry* BehaviourRegistry::find(std::string_view name) const
{
    auto it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : &it->second;
}

std::string BehaviourRegistry::nameOf(std::type_index type) const
{
    for (auto& [name, entry] : m_entries)
        if (entry.type == type)
            return name;
    return {};
}

} // namespace engine
