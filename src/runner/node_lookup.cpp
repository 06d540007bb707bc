#include "runner/node_lookup.h"

#include "engine/node.h"
#include "engine/scene.h"

#include <string>
#include <vector>

namespace vilmora {

namespace {

std::vector<std::string_view> splitPath(std::string_view path)
{
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos)
            return parts;
        path.remove_prefix(slash + 1);
    }
}

enum class Match { None, Suffix, Whole };

Match matches(const engine::Node& node, const engine::Scene& scene, const std::vector<std::string_view>& names)
{
    const engine::Node* n = &node;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!n || n == &scene.root() || n->name() != *name)
            return Match::None;
        n = n->parent();
    }
    return (!n || n == &scene.root()) ? Match::Whole : Match::Suffix;
}

} // namespace

platform::Result<engine::Node*> resolveNode(engine::Scene& scene, std::string_view reference)
{
    const bool anchored = reference.starts_with('/');
    if (anchored)
        reference.remove_prefix(1);
    const auto names = splitPath(reference);
    for (std::string_view name : names)
        if (name.empty())
            return platform::Error{"'" + std::string(reference) + "' has an empty name in it"};

    std::vector<engine::Node*> whole;
    std::vector<engine::Node*> suffix;
    scene.forEachNode([&](engine::Node& node) {
        switch (matches(node, scene, names)) {
        case Match::Whole:
            whole.push_back(&node);
            break;
        case Match::Suffix:
            if (!anchored)
                suffix.push_back(&node);
            break;
        case Match::None:
            break;
        }
    });

    // A path from a top-level node picks that node even when longer paths end the same way; a bare
    // name must be unique on the screen ("/name" picks a top-level node by path).
    if (whole.size() == 1 && names.size() > 1)
        return whole.front();
    std::vector<engine::Node*> candidates = whole;
    candidates.insert(candidates.end(), suffix.begin(), suffix.end());
    if (candidates.empty())
        return platform::Error{"no node '" + std::string(reference) + "' on the screen"};
    if (candidates.size() == 1)
        return candidates.front();

    std::string list;
    for (const engine::Node* node : candidates)
        list += (list.empty() ? "" : ", ") + node->path() + (node->activeInHierarchy() ? " (shown)" : " (hidden)");
    return platform::Error{"'" + std::string(reference) + "' is not unique, give a path: " + list};
}

} // namespace vilmora
