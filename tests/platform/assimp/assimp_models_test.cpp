// The assimp adapter on the sample content's models (an OBJ with its material library, a GLB made
// by our own generator) and on files it must refuse.

#include "fakes/temp_folder.h"
#include "platform/assimp/assimp_models.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The macro has to expand to a string literal, because the compiler joins it to the path by their
// standing side by side.
const std::filesystem::path kContent = VILMORA_SOURCE_DIR "/webplatform/content";

TEST(AssimpModels, ReadsTheSampleObjWithItsMaterial)
{
    const platform::assimp::AssimpModels models;
    auto model = models.loadObj(kContent / "os33arbooks/modelos/azeitona/azeitona.obj");
    ASSERT_TRUE(model) << model.message();
    ASSERT_EQ(model->meshes.size(), 1u);
    const auto& mesh = model->meshes.front();
    // Faces must arrive split into triangles: 6 faces x 2 triangles x 3 corners = 36, where whole
    // quads would give 24.
    EXPECT_EQ(mesh.indices.size(), 36u) << "a box: 12 triangles";
    EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
    EXPECT_NEAR(mesh.material.colour[0], 0.33f, 1e-3) << "Kd of its .mtl";
}

TEST(AssimpModels, ReadsTheSampleGlbWithItsMaterials)
{
    // The salt pyramid (opaque, one-sided), its plinth (an embedded tiled picture) and the glass
    // case round them (blended, seen from both sides).
    const platform::assimp::AssimpModels models;
    auto model = models.loadGlb(kContent / "aveiro-sal-arte-nova/objectos3d/piramide/piramide.glb");
    ASSERT_TRUE(model) << model.message();
    ASSERT_EQ(model->meshes.size(), 3u);
    std::size_t triangles = 0;
    for (const auto& mesh : model->meshes) {
        triangles += mesh.indices.size() / 3;
        // An index counts within its own mesh, so one past that mesh's positions would read beyond
        // the end.
        for (auto index : mesh.indices)
            ASSERT_LT(index, mesh.positions.size());
    }
    // The salt's 16 are the box's 12 and the pyramid's 4 sides, its base not counted; the total is
    // 40.
    EXPECT_EQ(triangles, 16u + 12u + 12u) << "a box and a four-sided pyramid, the plinth, the case";
    // Meshes are told apart by place alone, so the adapter has to keep this order: salt, plinth,
    // glass.
    const auto& salt = model->meshes[0].material;
    EXPECT_NEAR(salt.colour[0], 0.95f, 1e-3);
    EXPECT_EQ(salt.alphaMode, platform::AlphaMode::Opaque);
    EXPECT_FALSE(salt.doubleSided);
    const auto& plinth = model->meshes[1];
    EXPECT_GT(plinth.material.textureBytes.size(), 8u);
    // One uv for each vertex, as the picture cannot be laid on the mesh otherwise.
    EXPECT_EQ(plinth.uvs.size(), plinth.positions.size());
    const auto& glass = model->meshes[2].material;
    EXPECT_EQ(glass.alphaMode, platform::AlphaMode::Blend);
    EXPECT_TRUE(glass.doubleSided);
    EXPECT_NEAR(glass.colour[3], 0.3f, 1e-3);
}

TEST(AssimpModels, RefusesWhatIsNoModel)
{
    fakes::TempFolder folder;
    const auto write = [&](const char* name, const std::string& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the bytes are on file
        // before the path is returned.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    };
    const platform::assimp::AssimpModels models;
    static const struct {
        const char* name;
        const char* bytes;
        bool glb;
    } cases[] = {
        {"missing.obj", nullptr, false},
        {"vazio.obj", "", false},
        {"texto.obj", "# only a comment\n", false},
        {"cortado.glb", "glTF\x02\0\0\0", true},
        {"lixo.glb", "not a model at all", true},
    };
    for (const auto& c : cases) {
        // Null bytes mean that no file is written. The others are read as C strings up to the
        // first zero, so cortado.glb holds only five bytes.
        const auto file = c.bytes ? write(c.name, std::string(c.bytes)) : folder / c.name;
        const auto model = c.glb ? models.loadGlb(file) : models.loadObj(file);
        EXPECT_FALSE(model) << c.name;
        if (!model) {
            // The message must name the file, whichever way the loading failed.
            EXPECT_NE(model.message().find(file.filename().string()), std::string::npos) << model.message();
        }
    }
}

} // namespace
