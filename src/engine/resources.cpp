/*
 * Turns resource paths into text, parsed JSON and decoded pictures. Each read goes through
 * resolve(), which keeps paths under the asset root, and then through the storage. Parsed JSON and
 * decoded pictures stay in two maps keyed by the path as the caller wrote it, so a repeated
 * request skips the disk until clearCache(); failures are not stored and are tried again. Building
 * nodes from a template is handed to a function that has to be installed first.
 */
#include "engine/resources.h"

#include "platform/image.h"
#include "platform/storage.h"

namespace engine {

using platform::Error;
using platform::Result;

Resources::Resources(const platform::Storage& storage, const platform::ImageDecoder& decoder)
    : Resources(storage.assetsDir(), storage, decoder)
{
}

// Storage and decoder are kept by reference, so both must outlive this object.
Resources::Resources(std::filesystem::path root, const platform::Storage& storage,
                     const platform::ImageDecoder& decoder)
    : m_root(std::move(root)), m_storage(storage), m_decoder(decoder)
{
}

Result<std::filesystem::path> Resources::resolve(std::string_view file) const
{
    const std::filesystem::path relative{std::string(file)};
    // Joining an absolute path onto the root with '/' would replace the root, so such paths are
    // refused before the join.
    if (file.empty() || relative.is_absolute() || relative.has_root_name())
        return Error{"asset path '" + std::string(file) + "' must be relative to the asset folder"};
    for (const auto& part : relative)
        if (part == "..")
            return Error{"asset path '" + std::string(file) + "' leaves the asset folder"};
    return m_root / relative;
}

Result<std::string> Resources::text(std::string_view file)
{
    const auto path = VILMORA_TRY(resolve(file));
    if (!m_storage.exists(path))
        return Error{"missing asset '" + std::string(file) + "'", Error::Kind::NotFound};
    auto text = m_storage.readText(path);
    if (!text)
        return Error{std::string(file) + ": " + text.message()};
    return text;
}

Result<nlohmann::json> Resources::json(std::string_view file)
{
    if (auto it = m_json.find(file); it != m_json.end())
        return it->second;
    // With exceptions switched off, a syntax error yields a discarded value, which is tested next.
    nlohmann::json parsed = nlohmann::json::parse(VILMORA_TRY(this->text(file)), nullptr, false);
    if (parsed.is_discarded())
        return Error{std::string(file) + ": not valid JSON"};
    // The cache keeps its own copy, so a caller may change the returned value without affecting
    // later requests.
    m_json.emplace(std::string(file), parsed);
    return parsed;
}

Result<nlohmann::json> Resources::templateJson(std::string_view resourcePath)
{
    return json("templates/" + std::string(resourcePath) + ".json");
}

Result<Texture> Resources::picture(std::string_view resourcePath)
{
    if (auto it = m_pictures.find(resourcePath); it != m_pictures.end())
        return it->second;
    std::string file = "images/" + std::string(resourcePath);
    // Only a path without an extension gets ".png": "Images/pin" becomes "images/Images/pin.png",
    // while "Images/pin.jpg" keeps its suffix.
    if (std::filesystem::path(file).extension().empty())
        file += ".png";
    const auto path = VILMORA_TRY(resolve(file));
    if (!m_storage.exists(path))
        return Error{"missing picture '" + file + "'", Error::Kind::NotFound};
    auto bytes = m_storage.readBytes(path);
    if (!bytes)
        return Error{file + ": " + bytes.message()};
    auto decoded = m_decoder.decode(*bytes);
    if (!decoded)
        return Error{file + ": " + decoded.message()};
    Texture texture = std::make_shared<const platform::DecodedImage>(std::move(decoded).value());
    m_pictures.emplace(std::string(resourcePath), texture);
    return texture;
}

Result<Node*> Resources::instantiate(std::string_view templatePath, Node* parent)
{
    // Calling an empty std::function would throw, so this case becomes an ordinary error.
    if (!m_instantiator)
        return Error{"templates cannot be instantiated before a screen loader exists"};
    return m_instantiator(templatePath, parent);
}

void Resources::clearCache()
{
    m_pictures.clear();
    m_json.clear();
}

} // namespace engine
