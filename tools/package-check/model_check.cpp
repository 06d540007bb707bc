/*
 * Loads one model through Assimp and then looks at the texture of each mesh's material. A model
 * that cannot be read is an error and ends the check, while a texture fault is a warning, since
 * the model still shows. A material's texture path takes precedence over embedded bytes.
 */
#include "model_check.h"

#include "platform/assimp/assimp_models.h"
#include "platform/stb/stb_image_decoder.h"

#include <set>

namespace vilmora::packagecheck {

void checkModel(const std::filesystem::path& file, const std::string& shown, const std::string& where, Report& report)
{
    const platform::assimp::AssimpModels loader;
    const std::string ext = file.extension().string();
    auto model = ext == ".obj" ? loader.loadObj(file) : loader.loadGlb(file);
    if (!model) {
        report.error(where, "model \"" + shown + "\" cannot be read: " + model.message());
        return;
    }
    const platform::stb::StbImageDecoder decoder;
    std::set<std::string> told; // one finding a texture, however many meshes share it
    for (const platform::Mesh& mesh : model->meshes) {
        const platform::MeshMaterial& m = mesh.material;
        if (!m.texturePath.empty()) {
            const std::string name = m.texturePath.filename().string();
            std::error_code ec;
            if (!std::filesystem::is_regular_file(m.texturePath, ec)) {
                // insert answers true in .second the first time a name is added, so five meshes
                // sharing "wall.png" give one warning.
                if (told.insert(name).second)
                    report.warning(where, "model \"" + shown + "\" names the texture \"" + name
                                              + "\", which is missing: the model shows without it");
            }
        } else if (!m.textureBytes.empty() && !decoder.decode(m.textureBytes)) {
            // One fixed key stands for embedded textures, so several broken ones in a model still
            // make a single warning.
            if (told.insert("embedded").second)
                report.warning(where, "model \"" + shown + "\" embeds a texture that does not decode: the model shows without it");
        }
    }
}

} // namespace vilmora::packagecheck
