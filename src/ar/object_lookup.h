#pragma once
// Look-ups by name shared by the AR content: a descendant by name or path, and the reference a
// target or container name ends with.

#include <string>
#include <string_view>

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

// A direct child for a plain name, a descendant for a path with "/"; null when `obj` is null.
engine::Node* GetChildWithName(const engine::Node* obj, std::string_view name);
// The part of a name after its last "_" (the whole name when it has none).
std::string referenceOf(std::string_view name);

} // namespace vilmora
