/*
 * Reads typed values out of one JSON object and parses colours. Each read looks its key up through
 * take, which also marks it as known, then checks the type before writing the output. An absent
 * key leaves the output as it was, which is how defaults survive. The first failure is kept, and
 * finish, called after the last read, returns it or else the first key that nobody asked for.
 */
#include "engine/component_reader.h"

#include "platform/hex_digit.h"

#include <algorithm>

namespace engine {

PropertyReader::PropertyReader(const nlohmann::json& object, std::string what)
    : m_object(object), m_what(std::move(what))
{
    // Counts as known from the start, so finish accepts a "type" key that no read asked for.
    m_used.emplace_back("type");
}

const nlohmann::json* PropertyReader::take(const char* key)
{
    m_used.emplace_back(key);
    auto it = m_object.find(key);
    // A key holding null is still present: the typed reads then report a wrong type instead of
    // keeping the default.
    return it == m_object.end() ? nullptr : &*it;
}

void PropertyReader::fail(const std::string& why)
{
    if (!m_error)
        m_error = m_what + ": " + why;
}

const nlohmann::json* PropertyReader::raw(const char* key)
{
    return take(key);
}

void PropertyReader::read(const char* key, bool& out)
{
    if (auto* v = take(key)) {
        if (v->is_boolean())
            out = v->get<bool>();
        else
            fail(std::string("'") + key + "' must be true or false");
    }
}

void PropertyReader::read(const char* key, int& out)
{
    if (auto* v = take(key)) {
        // 3 is accepted but 3.0 is not, as JSON stores it as a floating-point number.
        if (v->is_number_integer())
            out = v->get<int>();
        else
            fail(std::string("'") + key + "' must be a whole number");
    }
}

void PropertyReader::read(const char* key, float& out)
{
    if (auto* v = take(key)) {
        if (v->is_number())
            out = v->get<float>();
        else
            fail(std::string("'") + key + "' must be a number");
    }
}

void PropertyReader::read(const char* key, std::string& out)
{
    if (auto* v = take(key)) {
        if (v->is_string())
            out = v->get<std::string>();
        else
            fail(std::string("'") + key + "' must be a text");
    }
}

namespace {

template <int N, typename Vec>
bool readNumbers(const nlohmann::json& v, Vec& out)
{
    // The array check matters because an object can have the same size, and indexing it by number
    // would throw.
    if (!v.is_array() || v.size() != N)
        return false;
    for (int i = 0; i < N; ++i) {
        if (!v[i].is_number())
            return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

} // namespace

void PropertyReader::read(const char* key, glm::vec2& out)
{
    if (auto* v = take(key); v && !readNumbers<2>(*v, out))
        fail(std::string("'") + key + "' must be [x, y]");
}

void PropertyReader::read(const char* key, glm::vec3& out)
{
    if (auto* v = take(key); v && !readNumbers<3>(*v, out))
        fail(std::string("'") + key + "' must be [x, y, z]");
}

void PropertyReader::readColor(const char* key, glm::vec4& out)
{
    if (auto* v = take(key)) {
        if (auto c = parseColor(*v))
            out = *c;
        else
            fail(std::string("'") + key + "' must be a colour ([r, g, b, a] in 0..1 or \"#rrggbbaa\")");
    }
}

std::optional<std::string> PropertyReader::finish()
{
    if (m_error)
        return m_error;
    for (auto& [key, v] : m_object.items()) {
        (void)v;
        if (std::find(m_used.begin(), m_used.end(), key) == m_used.end())
            return m_what + ": unknown key '" + key + "'";
    }
    return std::nullopt;
}

std::optional<glm::vec4> parseColor(const nlohmann::json& value)
{
    // Starts opaque white, so a colour given without alpha keeps alpha 1.
    glm::vec4 c{1.0f};
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number())
                return std::nullopt;
            c[static_cast<int>(i)] = value[i].get<float>();
        }
        return c;
    }
    if (!value.is_string())
        return std::nullopt;
    const std::string s = value.get<std::string>();
    // Either "#rrggbb" or "#rrggbbaa". The fixed lengths also keep the digit pairs below within
    // the text.
    if (s.size() != 7 && s.size() != 9)
        return std::nullopt;
    if (s[0] != '#')
        return std::nullopt;
    // Pairs start at 1, 3, 5 and 7, and i / 2 turns these into channels 0 to 3. In "#ff8000", "ff"
    // gives 15 * 16 + 15 = 255 and red 1.0, "80" gives 128 and green about 0.502, and "00" gives
    // blue 0.
    for (std::size_t i = 1; i < s.size(); i += 2) {
        int byte = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            const int digit = platform::hexDigit(s[k]);
            if (digit < 0)
                return std::nullopt;
            byte = byte * 16 + digit;
        }
        c[static_cast<int>(i / 2)] = static_cast<float>(byte) / 255.0f;
    }
    return c;
}

} // namespace engine
