/*
 * Turns a descriptor's text into a vector, or into an error that quotes the original text.
 * Parentheses are dropped first, then the text is split at commas, and each of the first three
 * parts loses its own axis label before being read as a number. "(X=0.5,Y=-1,Z=2)" thus gives 0.5,
 * -1 and 2.
 */
#include "ar/transform_string.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace vilmora {

namespace {

void removeAll(std::string& s, char c) { std::erase(s, c); }

std::string_view trimmed(std::string_view s)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

platform::Result<glm::vec3> parseTransformString(std::string_view text)
{
    std::string bare(text);
    removeAll(bare, '(');
    removeAll(bare, ')');
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = bare.find(',', start);
        parts.push_back(bare.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // The split yields at least one part even for empty text. Parts after the third are ignored.
    if (parts.size() < 3)
        return platform::Error{"FormatException: '" + std::string(text) + "' has fewer than three components"};
    const char labels[3] = {'X', 'Y', 'Z'};
    glm::vec3 out{0.0f};
    for (int i = 0; i < 3; ++i) {
        std::string& part = parts[static_cast<std::size_t>(i)];
        // A label counts only in its own position: "Y=1" as the first part keeps its letter and
        // fails below.
        if (part.find(std::string{labels[i], '='}) != std::string::npos) {
            removeAll(part, labels[i]);
            removeAll(part, '=');
        }
        std::string_view number = trimmed(part);
        // std::from_chars accepts a leading minus but not a plus.
        if (!number.empty() && number.front() == '+')
            number.remove_prefix(1);
        float value = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The end check refuses trailing text such as "1.5m"; the finite check refuses "inf" and
        // "nan", which from_chars accepts.
        if (number.empty() || ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
            return platform::Error{"FormatException: component " + std::to_string(i) + " of '" + std::string(text)
                                   + "' is not a number"};
        out[i] = value;
    }
    return out;
}

} // namespace vilmora
