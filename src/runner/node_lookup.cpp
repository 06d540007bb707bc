#include "runner/node_lookup.h"

#include "engine/node.h"
#include "engine/node_path.h"
#include "engine/scene.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vilmora {

platform::Result<engine::Node*> resolveNode(engine::Scene& scene, std::string_view reference)
{
    const engine::NodePath path = engine::NodePath::parse(reference);
    const std::string_view shown = reference.starts_with('/') ? reference.substr(1) : reference;
    if (path.hasEmptyName)
        return platform::Error{"'" + std::string(shown) + "' has an empty name in it"};

    const auto matches = engine::findMatches(scene.root(), path, engine::IncludeInactive::Yes);
    // A path from a top-level node picks that node even when longer paths end the same way; a bare
    // name must be unique on the screen ("/name" picks a top-level node by path).
    if (path.names.size() > 1
        && std::count_if(matches.begin(), matches.end(), [](const auto& m) { return m.match.whole; }) == 1)
        return std::find_if(matches.begin(), matches.end(), [](const auto& m) { return m.match.whole; })->node;

    // Consecutive names are the tighter reference; only without one do skipped levels count. Whole
    // paths come first in the list of candidates.
    const bool consecutive =
        std::any_of(matches.begin(), matches.end(), [](const auto& m) { return m.match.skipped == 0; });
    std::vector<engine::Node*> candidates;
    for (bool whole : {true, false})
        for (const auto& m : matches)
            if (m.match.whole == whole && (!consecutive || m.match.skipped == 0))
                candidates.push_back(m.node);
    if (candidates.empty())
        return platform::Error{"no node '" + std::string(shown) + "' on the screen"};
    if (candidates.size() == 1)
        return candidates.front();

    std::string list;
    for (const engine::Node* node : candidates)
        list += (list.empty() ? "" : ", ") + node->path() + (node->activeInHierarchy() ? " (shown)" : " (hidden)");
    return platform::Error{"'" + std::string(shown) + "' is not unique, give a path: " + list};
}

} // namespace vilmora
