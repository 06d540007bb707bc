/*
 * Turns a written path into a list of names and tests nodes against it from the bottom up: the
 * last name must be the node's own, and the earlier ones are sought among its ancestors.
 * findMatches runs that test over the tree below the root, and the skipped count it reports lets a
 * caller prefer consecutive names.
 */
#include "engine/node_path.h"

namespace engine {

NodePath NodePath::parse(std::string_view reference)
{
    NodePath path;
    if (reference.starts_with('/')) {
        path.anchored = true;
        reference.remove_prefix(1);
    }
    while (true) {
        const std::size_t slash = reference.find('/');
        const std::string_view name = reference.substr(0, slash);
        // An empty piece is recorded but not stored: "a//b" gives the names a and b with
        // hasEmptyName set, as do "a/" and an empty reference.
        if (name.empty())
            path.hasEmptyName = true;
        else
            path.names.emplace_back(name);
        if (slash == std::string_view::npos)
            return path;
        reference.remove_prefix(slash + 1);
    }
}

std::optional<PathMatch> matchPath(const Node& node, const NodePath& path, const Node& root)
{
    const auto& names = path.names;
    if (names.empty() || &node == &root || node.name() != names.back())
        return std::nullopt;
    auto isTop = [&root](const Node* n) { return !n->parent() || n->parent() == &root; };

    PathMatch match;
    const Node* at = &node;
    // Anchored, the first name is the top-level node itself, not merely the nearest one so named.
    const std::size_t firstClimbed = path.anchored ? 1 : 0;
    // The last name is already matched, so the climb starts at the one before it. For "a/b" on a
    // node b inside x inside a, x adds one to skipped and a is accepted.
    for (std::size_t i = names.size() - 1; i-- > firstClimbed;) {
        const Node* up = at->parent();
        while (up && up != &root && up->name() != names[i]) {
            ++match.skipped;
            up = up->parent();
        }
        if (!up || up == &root)
            return std::nullopt;
        at = up;
    }
    if (path.anchored && names.size() > 1) {
        const Node* top = at;
        while (!isTop(top)) {
            top = top->parent();
            ++match.skipped;
        }
        // If the climb never moved, the last matched node is itself at the top level, leaving no
        // ancestor for the first name.
        if (top == at || top->name() != names.front())
            return std::nullopt;
        --match.skipped; // the climb counted the top-level node itself
        at = top;
    }
    if (path.anchored && !isTop(at))
        return std::nullopt;
    match.whole = match.skipped == 0 && isTop(at);
    return match;
}

std::vector<NodeMatch> findMatches(const Node& root, const NodePath& path, IncludeInactive include)
{
    std::vector<NodeMatch> found;
    if (path.names.empty())
        return found;
    // An explicit stack keeps the tree order without a walk's callbacks.
    std::vector<const Node*> stack;
    // Children are pushed last to first so that the first one is popped first, which gives tree
    // order.
    for (std::size_t i = root.childCount(); i-- > 0;)
        stack.push_back(root.childAt(i));
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        // Leaving before the children are pushed drops the hidden node's whole subtree.
        if (include == IncludeInactive::No && !n->activeSelf())
            continue;
        if (auto match = matchPath(*n, path, root))
            found.push_back({const_cast<Node*>(n), *match});
        for (std::size_t i = n->childCount(); i-- > 0;)
            stack.push_back(n->childAt(i));
    }
    return found;
}

} // namespace engine
