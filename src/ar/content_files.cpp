/*
 * Finds and reads content files through the platform's storage, and works out paths from names
 * given in descriptors. Reading problems yield an empty texture or list rather than an error,
 * while a refused name yields no path at all. The string helpers do not touch the disk.
 */
#include "ar/content_files.h"

#include "platform/image.h"
#include "platform/platform.h"
#include "platform/storage.h"

#include <algorithm>
#include <memory>

namespace vilmora {

engine::Texture decodeTexture(const ArContext& context, const std::string& path)
{
    auto bytes = context.platform.storage.readBytes(path);
    if (!bytes)
        return {};
    auto image = context.platform.images.decode(*bytes);
    if (!image)
        return {};
    return std::make_shared<const platform::DecodedImage>(std::move(*image));
}

std::vector<std::filesystem::path> filesWithSuffix(const ArContext& context, const std::string& folder, const std::string& suffix)
{
    std::vector<std::filesystem::path> found;
    if (!context.platform.storage.isDirectory(folder))
        return found;
    for (const auto& entry : context.platform.storage.list(folder)) {
        const std::string name = entry.filename().string();
        // The size test comes first because the unsigned subtraction would wrap for a short name.
        // For "a.obj" and ".obj" the comparison starts at 5 - 4 = 1 and matches.
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(entry.is_absolute() ? entry : std::filesystem::path(folder) / entry.filename());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<std::string> inFolder(const std::string& folder, const std::string& name)
{
    const std::filesystem::path relative(name);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return std::nullopt;
    // Whole path parts are compared, so "a..b.png" passes while "x/../y.png" is refused.
    for (const auto& part : relative)
        if (part == "..")
            return std::nullopt;
    return folder + name;
}

std::string lastThree(const std::string& path) { return path.size() < 3 ? "" : path.substr(path.size() - 3); }

std::string modelFolder(const std::string& path)
{
    // "tree.zip" has 8 characters and becomes "tree"; a bare "zip" has too few to cut and is
    // returned unchanged.
    return lastThree(path) == "zip" && path.size() >= 4 ? path.substr(0, path.size() - 4) : path;
}

} // namespace vilmora
