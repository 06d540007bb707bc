#pragma once
// Writes a small model as a binary glTF 2.0 file: one mesh of triangle primitives, each with
// positions, normals and a plain base colour.

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace arshots {

struct Primitive {
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 3>> normals;
    std::vector<std::uint32_t> indices;
    std::array<float, 4> colour{1, 1, 1, 1};
};

// False when the file cannot be written.
bool writeGlb(const std::filesystem::path& file, const std::vector<Primitive>& primitives);

} // namespace arshots
