#pragma once
// Lookup of records by their `id` field.

#include <cstddef>
#include <optional>
#include <vector>

namespace vilmora {

// The position of the first record whose id is `id`.
template <typename T>
std::optional<std::size_t> indexOfId(const std::vector<T>& records, int id)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].id == id)
            return i;
    }
    return std::nullopt;
}

// The first record whose id is `id`, or null; the pointer is valid while the vector is unchanged.
template <typename T>
const T* findById(const std::vector<T>& records, int id)
{
    const auto index = indexOfId(records, id);
    return index ? &records[*index] : nullptr;
}

// Removes the first record whose id is `id`; false when there is none.
template <typename T>
bool removeFirstById(std::vector<T>& records, int id)
{
    const auto index = indexOfId(records, id);
    if (!index)
        return false;
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

} // namespace vilmora
