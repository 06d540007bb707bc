// The assimp adapter on the sample content's models (an OBJ with its material library, a GLB made
// by our own generator) and on files it must refuse.

#include "fakes/temp_folder.h"
#include "platform/assimp/assimp_models.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The macro has to expand to a string literal, because it is joined to the next literal at compile
// time; the tests then read the content below that folder.
const std::filesystem::path kContent = VILMORA_SOURCE_DIR "/webplatform/content";

TEST(AssimpModels, ReadsTheSampleObjWithItsMaterial)
{
    const platform::assimp::AssimpModels models;
    auto model = models.loadObj(kContent / "os33arbooks/modelos/azeitona/azeitona.obj");
    // An ASSERT, since the lines below dereference the result, and front() needs the one mesh
    // checked next.
    ASSERT_TRUE(model) << model.message();
    ASSERT_EQ(model->meshes.size(), 1u);
    const auto& mesh = model->meshes.front();
    EXPECT_EQ(mesh.indices.size(), 36u) << "a box: 12 triangles";
    EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
    EXPECT_NEAR(mesh.material.colour[0], 0.33f, 1e-3) << "Kd of its .mtl";
}

TEST(AssimpModels, ReadsTheSampleGlb)
{
    const platform::assimp::AssimpModels models;
    auto model = models.loadGlb(kContent / "aveiro-sal-arte-nova/objectos3d/piramide/piramide.glb");
    ASSERT_TRUE(model) << model.message();
    ASSERT_FALSE(model->meshes.empty());
    std::size_t triangles = 0;
    for (const auto& mesh : model->meshes) {
        // Three indices make a triangle. The sum runs over the meshes, so the check holds however
        // the shapes are split between them.
        triangles += mesh.indices.size() / 3;
        // Indices count from 0 within their own mesh, so each must stay below that mesh's number
        // of positions.
        for (auto index : mesh.indices)
            ASSERT_LT(index, mesh.positions.size());
    }
    EXPECT_EQ(triangles, 16u) << "a box and a four-sided pyramid";
    EXPECT_NEAR(model->meshes.front().material.colour[0], 0.95f, 1e-3);
}

TEST(AssimpModels, RefusesWhatIsNoModel)
{
    fakes::TempFolder folder;
    // The unnamed stream is destroyed at the end of its statement, so the file is flushed and
    // closed before a loader opens it.
    const auto write = [&](const char* name, const std::string& bytes) {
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
        // A null pointer means no file is written, while "" writes an empty one. The string stops
        // at the first NUL, so cortado.glb holds 5 bytes.
        const auto file = c.bytes ? write(c.name, std::string(c.bytes)) : folder / c.name;
        const auto model = c.glb ? models.loadGlb(file) : models.loadObj(file);
        EXPECT_FALSE(model) << c.name;
        if (!model) {
            EXPECT_NE(model.message().find(file.filename().string()), std::string::npos) << model.message();
        }
    }
}

} // namespace
