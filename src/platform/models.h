#pragma once
// 3D model loading: an OBJ file (with its material library) or a GLB file into a list of triangle
// meshes, each with one material. Texture pictures are handed over still encoded, for image.h.

#include "platform/result.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

// How a material's opacity is used: ignored, as a cut-out below `alphaCutoff`, or blended.
enum class AlphaMode { Opaque, Mask, Blend };

struct MeshMaterial {
    std::array<float, 4> colour{1.0f, 1.0f, 1.0f, 1.0f}; // base colour factor, red green blue opacity, 0..1
    AlphaMode alphaMode = AlphaMode::Opaque;
    float alphaCutoff = 0.5f;
    bool doubleSided = true; // both faces drawn and lit; a model format that says otherwise wins
    std::filesystem::path texturePath;                    // an external picture file, or empty
    std::vector<std::uint8_t> textureBytes;               // an embedded picture (GLB), encoded, or empty
};

struct Mesh {
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 3>> normals; // empty or one per position
    std::vector<std::array<float, 2>> uvs;     // empty or one per position
    std::vector<std::uint32_t> indices;        // triangles, three per face
    MeshMaterial material;
};

struct Model {
    std::vector<Mesh> meshes; // node transforms already applied to the positions and normals
};

class ModelLoader {
public:
    virtual ~ModelLoader() = default;
    virtual Result<Model> loadObj(const std::filesystem::path& file) const = 0;
    virtual Result<Model> loadGlb(const std::filesystem::path& file) const = 0;
};

} // namespace platform
