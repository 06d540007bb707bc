/*
 * Finds nodes by name, tolerating a null start, and cuts references from names: "ImageTarget_12"
 * gives "12".
 */
#include "ar/object_lookup.h"

#include "engine/node.h"

namespace vilmora {

engine::Node* GetChildWithName(const engine::Node* obj, std::string_view name)
{
    return obj ? obj->find(name) : nullptr;
}

std::string referenceOf(std::string_view name)
{
    const std::size_t at = name.rfind('_');
    return std::string(at == std::string_view::npos ? name : name.substr(at + 1));
}

} // namespace vilmora
