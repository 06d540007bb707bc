#include "platform/assimp/assimp_models.h"

#include <assimp/GltfMaterial.h>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cstring>
#include <string>

namespace platform::assimp {

namespace {

MeshMaterial materialOf(const aiScene& scene, const aiMaterial& material, const std::filesystem::path& folder)
{
    MeshMaterial out;
    aiColor4D colour;
    if (material.Get(AI_MATKEY_BASE_COLOR, colour) == AI_SUCCESS
        || material.Get(AI_MATKEY_COLOR_DIFFUSE, colour) == AI_SUCCESS)
        out.colour = {colour.r, colour.g, colour.b, colour.a};
    // glTF says how its opacity is used and whether a face shows from behind; OBJ says neither,
    // so its faces show from both sides, opaque.
    aiString alphaMode;
    if (material.Get(AI_MATKEY_GLTF_ALPHAMODE, alphaMode) == AI_SUCCESS) {
        const std::string mode = alphaMode.C_Str();
        out.alphaMode = mode == "BLEND" ? AlphaMode::Blend : mode == "MASK" ? AlphaMode::Mask : AlphaMode::Opaque;
        float cutoff = 0.5f;
        if (material.Get(AI_MATKEY_GLTF_ALPHACUTOFF, cutoff) == AI_SUCCESS)
            out.alphaCutoff = cutoff;
        int twoSided = 0;
        out.doubleSided = material.Get(AI_MATKEY_TWOSIDED, twoSided) == AI_SUCCESS && twoSided != 0;
    }
    aiString path;
    if (material.GetTexture(aiTextureType_DIFFUSE, 0, &path) == AI_SUCCESS
        || material.GetTexture(aiTextureType_BASE_COLOR, 0, &path) == AI_SUCCESS) {
        if (const aiTexture* embedded = scene.GetEmbeddedTexture(path.C_Str())) {
            // Compressed embedded textures keep their encoded bytes in pcData, mWidth long.
            if (embedded->mHeight == 0) {
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(embedded->pcData);
                out.textureBytes.assign(bytes, bytes + embedded->mWidth);
            }
        } else {
            // A texture file name stays inside the model's folder.
            const std::filesystem::path name = std::filesystem::path(path.C_Str()).filename();
            if (!name.empty())
                out.texturePath = folder / name;
        }
    }
    return out;
}

// Adds the node's meshes and then recurses into its children. A mesh used by two nodes is copied
// twice, each time with that node's transform.
void collect(const aiScene& scene, const aiNode& node, const aiMatrix4x4& parent, const std::filesystem::path& folder,
             Model& model)
{
    // The parent stands on the left, so a vertex goes through the node's own transform first.
    const aiMatrix4x4 world = parent * node.mTransformation;
    // Normals need the inverse transpose to stay perpendicular under uneven scaling: a scale of
    // (2, 1, 1) turns the normal (1, 1, 0) into (0.5, 1, 0). Its length changes, hence the
    // Normalize() below.
    aiMatrix3x3 normalMatrix(world);
    normalMatrix.Inverse().Transpose();
    for (unsigned i = 0; i < node.mNumMeshes; ++i) {
        const aiMesh& source = *scene.mMeshes[node.mMeshes[i]];
        Mesh mesh;
        mesh.positions.reserve(source.mNumVertices);
        for (unsigned v = 0; v < source.mNumVertices; ++v) {
            const aiVector3D p = world * source.mVertices[v];
            mesh.positions.push_back({p.x, p.y, p.z});
            if (source.HasNormals()) {
                aiVector3D n = normalMatrix * source.mNormals[v];
                n.Normalize();
                mesh.normals.push_back({n.x, n.y, n.z});
            }
            if (source.HasTextureCoords(0))
                mesh.uvs.push_back({source.mTextureCoords[0][v].x, source.mTextureCoords[0][v].y});
        }
        for (unsigned f = 0; f < source.mNumFaces; ++f) {
            const aiFace& face = source.mFaces[f];
            if (face.mNumIndices != 3)
                continue; // points and lines left over after triangulation
            // Each Mesh has its own vertex arrays, so the indices are copied without an offset.
            mesh.indices.insert(mesh.indices.end(), face.mIndices, face.mIndices + 3);
        }
        if (source.mMaterialIndex < scene.mNumMaterials)
            mesh.material = materialOf(scene, *scene.mMaterials[source.mMaterialIndex], folder);
        // A mesh made only of points or lines ends up without indices and is dropped.
        if (!mesh.indices.empty())
            model.meshes.push_back(std::move(mesh));
    }
    for (unsigned c = 0; c < node.mNumChildren; ++c)
        collect(scene, *node.mChildren[c], world, folder, model);
}

Result<Model> load(const std::filesystem::path& file, const char* kind)
{
    Assimp::Importer importer;
    // Triangulation gives collect() the three-index faces it keeps, and smooth normals are
    // generated only for meshes that have none.
    const aiScene* scene = importer.ReadFile(file.string(), aiProcess_Triangulate | aiProcess_GenSmoothNormals
                                                                | aiProcess_JoinIdenticalVertices
                                                                | aiProcess_ValidateDataStructure);
    if (!scene || !scene->mRootNode || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE))
        return Error{std::string("cannot read the ") + kind + " model " + file.string() + ": "
                     + importer.GetErrorString()};
    Model model;
    // The root starts from the identity matrix, and the file's folder is where texture names are
    // resolved.
    collect(*scene, *scene->mRootNode, aiMatrix4x4(), file.parent_path(), model);
    if (model.meshes.empty())
        return Error{std::string("the ") + kind + " model " + file.string() + " holds no mesh"};
    return model;
}

} // namespace

// The kind only words the error messages; Assimp picks the reader itself.
Result<Model> AssimpModels::loadObj(const std::filesystem::path& file) const { return load(file, "OBJ"); }
Result<Model> AssimpModels::loadGlb(const std::filesystem::path& file) const { return load(file, "GLB"); }

} // namespace platform::assimp
