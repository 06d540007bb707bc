#pragma once
// Reading the properties of one component description, with every key checked: a key that no
// reader asked for is reported, so a misspelt property is a load error rather than silently lost.

#include "platform/result.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PropertyReader {
public:
    PropertyReader(const nlohmann::json& object, std::string what);

    void read(const char* key, bool& out);
    void read(const char* key, int& out);
    void read(const char* key, float& out);
    void read(const char* key, std::string& out);
    void read(const char* key, glm::vec2& out);
    void read(const char* key, glm::vec3& out);
    void readColor(const char* key, glm::vec4& out);
    // Field lists call the reader as a visitor: `reader("key", field)`; a vec4 field is a colour.
    template <typename Field>
    void operator()(const char* key, Field& out)
    {
        read(key, out);
    }
    void operator()(const char* key, glm::vec4& out) { readColor(key, out); }
    // A value that the caller interprets (paths, nested objects); null when absent.
    const nlohmann::json* raw(const char* key);
    void fail(const std::string& why);

    // The first error, or one naming a key nobody read.
    std::optional<std::string> finish();

private:
    const nlohmann::json* take(const char* key);

    const nlohmann::json& m_object;
    std::string m_what;
    std::vector<std::string> m_used;
    std::optional<std::string> m_error;
};

class Component;
class Node;

// Resolves a node reference of a component once the whole file's tree exists.
using NodeFixup = std::function<platform::Result<void>(Node& root)>;

// Adds the built-in component `type` (Image, Text, Button, ...) to the node, reading its
// properties; node references are resolved later through `fixups`. `where` ("file: node path")
// starts error messages; an unknown type is an error.
platform::Result<Component*> addBuiltinComponent(Node& node, const std::string& type, PropertyReader& props,
                                                 const std::string& where, std::vector<NodeFixup>& fixups);

// "#rrggbb", "#rrggbbaa", [r,g,b] or [r,g,b,a] in 0..1.
std::optional<glm::vec4> parseColor(const nlohmann::json& value);

} // namespace engine
