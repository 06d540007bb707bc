#pragma once
// Config: the configuration supplied with the screen (base addresses, switches, titles), a map from
// key to a JSON value (string, number or bool), with the program's overrides applied key by key.

#include "platform/result.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Config {
public:
    Config() = default;
    // From a JSON object; other value kinds are refused.
    static platform::Result<Config> fromJson(const nlohmann::json& object);

    bool contains(std::string_view key) const;
    const nlohmann::json* find(std::string_view key) const;
    void set(std::string key, nlohmann::json value) { m_values[std::move(key)] = std::move(value); }
    // An override given as text (a command-line value) replaces the value; it is converted to the
    // kind a binding asks for when read.
    void overrideWith(const std::map<std::string, std::string>& overrides);

    // Reads a value as the asked kind; texts convert ("7", "0.5", "true"/"false").
    platform::Result<std::string> string(std::string_view key) const;
    platform::Result<int> integer(std::string_view key) const;
    platform::Result<double> number(std::string_view key) const;
    platform::Result<bool> boolean(std::string_view key) const;

    const std::map<std::string, nlohmann::json, std::less<>>& values() const { return m_values; }

private:
    std::map<std::string, nlohmann::json, std::less<>> m_values;
};

// Converts one JSON value to the asked kind, with texts converted as above.
platform::Result<std::string> toString(const nlohmann::json& value);
platform::Result<int> toInteger(const nlohmann::json& value);
platform::Result<double> toNumber(const nlohmann::json& value);
platform::Result<bool> toBoolean(const nlohmann::json& value);

} // namespace engine
