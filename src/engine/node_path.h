#pragma once
// NodePath: a node named by names from an ancestor down to the node, as scripts and lookups write
// them: "bt_voltar", "header/bt_voltar", or "creditos_panel/bt_voltar" with levels skipped between
// two names. A leading '/' puts the first name at the top level of the tree. This is the one
// matcher behind the scene's find and the script runner's PATH.

#include "engine/node.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct NodePath {
    std::vector<std::string> names; // empty names ("a//b", "a/") are left out
    bool anchored = false;
    bool hasEmptyName = false;

    static NodePath parse(std::string_view reference);
};

// How a node matches: `skipped` counts the levels passed over between its names (0: the names are
// consecutive, a trailing path); `whole` says the names run from the top level down, none skipped.
struct PathMatch {
    std::size_t skipped = 0;
    bool whole = false;
};

// Whether `node` ends `path`, matching each name at the nearest ancestor that carries it (which
// skips the fewest levels). `root` is the tree's root: it carries no name and ends every climb.
std::optional<PathMatch> matchPath(const Node& node, const NodePath& path, const Node& root);

struct NodeMatch {
    Node* node = nullptr;
    PathMatch match;
};

// Every node below `root` that matches, in tree order; with IncludeInactive::No the walk does not
// enter hidden nodes.
std::vector<NodeMatch> findMatches(const Node& root, const NodePath& path, IncludeInactive include);

} // namespace engine
