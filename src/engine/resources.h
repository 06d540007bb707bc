#pragma once
// Resources: what ships in the asset folder, by resource path: pictures (images/<path>.png, decoded
// once and cached), templates (templates/<path>.json) and other text files. A path that climbs out
// of the asset folder ("..", absolute) is refused.

#include "engine/image.h"
#include "platform/result.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {
class ImageDecoder;
class Storage;
} // namespace platform

namespace engine {

class Node;

class Resources {
public:
    // The asset root is the storage's asset folder.
    Resources(const platform::Storage& storage, const platform::ImageDecoder& decoder);
    Resources(std::filesystem::path root, const platform::Storage& storage, const platform::ImageDecoder& decoder);

    const std::filesystem::path& root() const { return m_root; }

    // "Images/pin" -> images/Images/pin.png (a path with its own suffix is taken as written).
    platform::Result<Texture> picture(std::string_view resourcePath);
    // "Prefabs/ARContainer" -> templates/Prefabs/ARContainer.json, parsed and cached.
    platform::Result<nlohmann::json> templateJson(std::string_view resourcePath);
    // A file relative to the asset root.
    platform::Result<std::string> text(std::string_view file);
    platform::Result<nlohmann::json> json(std::string_view file);

    // Builds a new copy of a template under `parent` (see ScreenLoader::instantiate).
    platform::Result<Node*> instantiate(std::string_view templatePath, Node* parent);
    using Instantiator = std::function<platform::Result<Node*>(std::string_view, Node*)>;
    void setInstantiator(Instantiator instantiator) { m_instantiator = std::move(instantiator); }

    void clearCache();

private:
    platform::Result<std::filesystem::path> resolve(std::string_view file) const;

    std::filesystem::path m_root;
    const platform::Storage& m_storage;
    const platform::ImageDecoder& m_decoder;
    std::map<std::string, Texture, std::less<>> m_pictures;
    std::map<std::string, nlohmann::json, std::less<>> m_json;
    Instantiator m_instantiator;
};

} // namespace engine
