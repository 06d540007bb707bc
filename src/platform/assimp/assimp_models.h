#pragma once
// AssimpModels: platform::ModelLoader over assimp. Every mesh of the file comes out triangulated,
// with the node transforms applied, normals generated where the file has none and one material each
// (base colour and the first diffuse texture: a file beside the model, or the embedded bytes of a
// GLB). A file that assimp cannot read, or one without a mesh, is an error naming the file.

#include "platform/models.h"

namespace platform::assimp {

class AssimpModels : public ModelLoader {
public:
    Result<Model> loadObj(const std::filesystem::path& file) const override;
    Result<Model> loadGlb(const std::filesystem::path& file) const override;
};

} // namespace platform::assimp
