#pragma once
// Files of AR content read by the builders: pictures decoded into textures and the model files of
// a model folder.

#include "ar/ar_context.h"
#include "engine/image.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vilmora {

// `folder` + `name` when the name stays inside the folder (relative, no ".." part); nothing when a
// descriptor's file name would reach outside its content folder.
std::optional<std::string> inFolder(const std::string& folder, const std::string& name);
// The decoded picture of a file, or nothing when it cannot be read or decoded.
engine::Texture decodeTexture(const ArContext& context, const std::string& path);
// The files directly in `folder` whose names end with `suffix` (e.g. ".obj"), sorted by name.
std::vector<std::filesystem::path> filesWithSuffix(const ArContext& context, const std::string& folder, const std::string& suffix);
// The model folder named by a page list element or `urlficheiro_3d`: a name ending in "zip" loses
// its last four characters (its extracted folder lies beside it).
std::string modelFolder(const std::string& path);
// The last three characters of a path ("" when shorter).
std::string lastThree(const std::string& path);

} // namespace vilmora
