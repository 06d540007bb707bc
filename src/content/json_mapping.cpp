#include "content/json_mapping.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vilmora::json_mapping {

namespace {

std::string where(const std::string& path)
{
    return path.empty() ? "the document" : "key \"" + path + "\"";
}

} // namespace

std::string typeMismatch(const std::string& path, std::string_view expected, const ReadJson& found)
{
    return where(path) + ": expected " + std::string(expected) + ", got " + found.type_name();
}

void write(Json& out, int value) { out = value; }

void write(Json& out, float value)
{
    // The shortest decimal text that reads back as this float, stored as the double of that text,
    // so the document shows 12.3 rather than 12.300000190734863.
    if (!std::isfinite(value)) {
        out = nullptr;
        return;
    }
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    const double shortest = std::strtod(text, nullptr);
    // Reading goes through a double; should that rounding ever land elsewhere, write the float's
    // exact value instead.
    out = static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

void write(Json& out, double value) { out = value; }
void write(Json& out, bool value) { out = value; }
void write(Json& out, const std::string& value) { out = value; }

bool read(const ReadJson& in, int& out, const std::string& path, std::string& error)
{
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    if (in.is_number_unsigned()) {
        const auto value = in.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(high)) {
            out = static_cast<int>(value);
            return true;
        }
    } else if (in.is_number_integer()) {
        const auto value = in.get<std::int64_t>();
        if (value >= low && value <= high) {
            out = static_cast<int>(value);
            return true;
        }
    } else if (in.is_number_float()) {
        const double value = in.get<double>();
        if (std::isfinite(value) && std::trunc(value) == value && value >= low && value <= high) {
            out = static_cast<int>(value);
            return true;
        }
    } else {
        error = typeMismatch(path, "an integer", in);
        return false;
    }
    error = where(path) + ": " + in.dump() + " is not a 32-bit integer";
    return false;
}

bool read(const ReadJson& in, double& out, const std::string& path, std::string& error)
{
    if (!in.is_number()) {
        error = typeMismatch(path, "a number", in);
        return false;
    }
    out = in.get<double>();
    return true;
}

bool read(const ReadJson& in, float& out, const std::string& path, std::string& error)
{
    double value = 0;
    if (!read(in, value, path, error))
        return false;
    // Values up to half a step above the largest float still round to it (that is how the largest
    // float itself is written); anything beyond would be infinite.
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::abs(value) >= 0x1.ffffffp+127) {
        error = where(path) + ": " + in.dump() + " is too large for a 32-bit float";
        return false;
    }
    out = std::abs(value) > largest ? static_cast<float>(std::copysign(largest, value)) : static_cast<float>(value);
    return true;
}

bool read(const ReadJson& in, bool& out, const std::string& path, std::string& error)
{
    if (!in.is_boolean()) {
        error = typeMismatch(path, "true or false", in);
        return false;
    }
    out = in.get<bool>();
    return true;
}

bool read(const ReadJson& in, std::string& out, const std::string& path, std::string& error)
{
    if (!in.is_string()) {
        error = typeMismatch(path, "a text", in);
        return false;
    }
    out = in.get<std::string>();
    return true;
}

platform::Result<ReadJson> parseDocument(std::string_view text)
{
    try {
        return ReadJson::parse(text.begin(), text.end());
    } catch (const ReadJson::exception& e) {
        return platform::Error{std::string("not a JSON document (") + e.what() + ")", platform::Error::Kind::Corrupt};
    }
}

std::string dump(const Json& json, JsonStyle style)
{
    // Texts that are not valid UTF-8 are written with replacement characters rather than failing.
    return json.dump(style == JsonStyle::Pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace vilmora::json_mapping
