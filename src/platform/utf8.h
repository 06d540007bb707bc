#pragma once
// UTF-8 text with one validity rule for the whole system: a code point is valid when it is written
// in its shortest form, is no surrogate (U+D800..U+DFFF), is at most U+10FFFF and has all its bytes.
// Anything else is malformed, and every malformed byte is a unit of its own: counting, cutting and
// repairing never swallow the good bytes after it.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';
inline constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

// The code point starting at a byte: `length` bytes long. A malformed byte has `valid` false,
// `length` 1 and the byte's own value as `value`, so a caller may show it, drop it or replace it.
struct CodePoint {
    char32_t value;
    std::size_t length;
    bool valid;
};

// The code point starting at `text[at]`; `at` must be inside `text`.
constexpr CodePoint decode(std::string_view text, std::size_t at = 0)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    const CodePoint malformed{lead, 1, false};
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest and largest second byte each lead allows: this rules out overlong forms,
    // surrogates and code points above U+10FFFF before any arithmetic.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return malformed; // a continuation byte, an overlong lead (C0, C1) or F5..FF
    }
    if (text.size() - at < length)
        return malformed;
    if (byte(1) < low || byte(1) > high)
        return malformed;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u)
            return malformed;
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    return {value, length, true};
}

// Whether `c` is a code point that valid UTF-8 may hold.
constexpr bool isScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Appends `c` encoded as UTF-8; a surrogate or a value above U+10FFFF is written as U+FFFD.
inline void append(std::string& out, char32_t c)
{
    if (!isScalar(c))
        c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Number of code points in `text`, each malformed byte counting as one.
constexpr std::size_t count(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); at += decode(text, at).length)
        ++n;
    return n;
}

constexpr bool isValid(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint c = decode(text, at);
        if (!c.valid)
            return false;
        at += c.length;
    }
    return true;
}

// `text` with every malformed byte replaced by U+FFFD.
inline std::string makeValid(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint c = decode(text, at);
        if (c.valid)
            out.append(text.substr(at, c.length));
        else
            out.append(kReplacementBytes);
        at += c.length;
    }
    return out;
}

// The byte offset where code point number `n` (from 0) starts, or `text.size()` when there are
// at most `n` code points: `text.substr(0, offsetOf(text, n))` is the first `n` of them, whole.
constexpr std::size_t offsetOf(std::string_view text, std::size_t n)
{
    std::size_t at = 0;
    for (; at < text.size() && n > 0; --n)
        at += decode(text, at).length;
    return at;
}

// The byte offset where the last code point of `text` starts (0 for empty text), so that
// `text.substr(0, lastStart(text))` drops exactly one whole code point or one malformed byte.
constexpr std::size_t lastStart(std::string_view text)
{
    // A code point is at most four bytes: look for one that ends exactly at the end.
    for (std::size_t back = 2; back <= 4 && back <= text.size(); ++back) {
        const CodePoint c = decode(text, text.size() - back);
        if (c.valid && c.length == back)
            return text.size() - back;
    }
    return text.empty() ? 0 : text.size() - 1;
}

} // namespace platform::utf8
