#include "content/text_cut.h"

namespace vilmora {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

bool continuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The length in bytes of the code point starting at `text[at]`: a lead byte and the continuation
// bytes it announces (as many as are there); a stray byte alone.
std::size_t codePointLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t expected = 1;
    if ((lead & 0xE0u) == 0xC0u)
        expected = 2;
    else if ((lead & 0xF0u) == 0xE0u)
        expected = 3;
    else if ((lead & 0xF8u) == 0xF0u)
        expected = 4;
    std::size_t length = 1;
    while (length < expected && at + length < text.size() && continuation(static_cast<unsigned char>(text[at + length])))
        ++length;
    return length;
}

} // namespace

std::string cutText(std::string_view text, std::size_t maxCodePoints)
{
    std::size_t at = 0;
    std::size_t count = 0;
    std::size_t keep = 0; // bytes before the last code point that still leaves room for the ellipsis
    while (at < text.size()) {
        if (count == maxCodePoints)
            return maxCodePoints == 0 ? std::string() : std::string(text.substr(0, keep)) + std::string(kEllipsis);
        at += codePointLength(text, at);
        ++count;
        if (count + 1 <= maxCodePoints)
            keep = at;
    }
    return std::string(text);
}

} // namespace vilmora
