/*
 * Stores flat key-to-value settings and converts them only when they are read. Overrides are kept
 * as JSON texts, so the converters also accept numbers and bools written as text. Each typed
 * getter goes through lookup, which reports a missing key itself and otherwise passes the value to
 * the matching converter.
 */
#include "engine/config.h"

#include <charconv>
#include <cmath>

namespace engine {

using platform::Error;
using platform::Result;

Result<Config> Config::fromJson(const nlohmann::json& object)
{
    Config config;
    // A null stands for no settings and gives an empty configuration, not an error.
    if (object.is_null())
        return config;
    if (!object.is_object())
        return Error{"configuration must be an object"};
    for (auto& [key, value] : object.items()) {
        // Arrays, objects and nulls are refused; the first one found fails the whole load.
        if (!value.is_string() && !value.is_number() && !value.is_boolean())
            return Error{"configuration value '" + key + "' must be a string, a number or a bool"};
        config.set(key, value);
    }
    return config;
}

bool Config::contains(std::string_view key) const
{
    return m_values.find(key) != m_values.end();
}

const nlohmann::json* Config::find(std::string_view key) const
{
    // The map's transparent comparison lets a string_view be searched for without building a
    // string.
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void Config::overrideWith(const std::map<std::string, std::string>& overrides)
{
    // Keys that were not there before are added. Apply overrides last, since a later set of the
    // same key replaces them.
    for (auto& [key, value] : overrides)
        m_values[key] = value;
}

namespace {

template <typename T>
Result<T> lookup(const Config& config, std::string_view key, Result<T> (*convert)(const nlohmann::json&))
{
    const nlohmann::json* v = config.find(key);
    if (!v)
        return Error{"no configuration value '" + std::string(key) + "'"};
    return convert(*v);
}

} // namespace

Result<std::string> Config::string(std::string_view key) const { return lookup<std::string>(*this, key, toString); }
Result<int> Config::integer(std::string_view key) const { return lookup<int>(*this, key, toInteger); }
Result<double> Config::number(std::string_view key) const { return lookup<double>(*this, key, toNumber); }
Result<bool> Config::boolean(std::string_view key) const { return lookup<bool>(*this, key, toBoolean); }

Result<std::string> toString(const nlohmann::json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    // The same two words that toBoolean reads back.
    if (value.is_boolean())
        return std::string(value.get<bool>() ? "true" : "false");
    // Uses the JSON spelling, so 7 becomes "7" and 0.5 becomes "0.5".
    if (value.is_number())
        return value.dump();
    return Error{"expected a text, got " + value.dump()};
}

Result<double> toNumber(const nlohmann::json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        double d = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
        // The whole text must be used up: "7px" stops at the p and is refused, as is an empty
        // text.
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty())
            return d;
    }
    return Error{"expected a number, got " + value.dump()};
}

Result<int> toInteger(const nlohmann::json& value)
{
    if (value.is_number_integer())
        return value.get<int>();
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        int i = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
        // A text too large for an int sets ec and so ends in the error below. "7.0" fails as well,
        // since parsing stops at the dot.
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty())
            return i;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The number 7.0 passes as 7, while 7.5 is refused.
        if (std::floor(d) == d)
            return static_cast<int>(d);
    }
    return Error{"expected a whole number, got " + value.dump()};
}

Result<bool> toBoolean(const nlohmann::json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_string()) {
        // Matching is exact, so "True" is refused. The texts "1" and "0" count, but the JSON
        // numbers 1 and 0 do not.
        const std::string s = value.get<std::string>();
        if (s == "true" || s == "1")
            return true;
        if (s == "false" || s == "0")
            return false;
    }
    return Error{"expected true or false, got " + value.dump()};
}

} // namespace engine
