/*
 * Turns a URL-encoded body into name and value pairs. parseFormBody splits the raw text first and
 * decodes each piece afterwards, so an escaped "&" or "=" stays part of the data. Each decoded
 * piece must then pass isUtf8, and one bad piece refuses the whole body.
 */
#include "form_body.h"

#include <optional>

namespace vilmora::webplatform {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie within the text; "%4" at the end is refused. For "%4A" the
            // digits are 4 and 10, giving 4 * 16 + 10 = 74, the letter J.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    // Checked on the finished text, since one character may be spread over several escapes, as in
    // "%C3%A9".
    if (!isUtf8(out))
        return std::nullopt;
    return out;
}

} // namespace

bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each following byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        // Two-byte forms need no test because leads start at C2. E0 9F BF would give 0x7FF, which
        // fits two bytes, and ED A0 80 gives the surrogate 0xD800; both are refused.
        const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

platform::Result<FormFields> parseFormBody(std::string_view body)
{
    FormFields fields;
    if (body.empty())
        return fields;
    std::size_t start = 0;
    while (true) {
        const auto end = body.find('&', start);
        const auto part = body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Only the first "=" separates, so "a=b=c" has the value "b=c", and "a=" an empty one. A
        // trailing "&" leaves an empty part, which is refused. Repeated names are kept.
        const auto equals = part.find('=');
        if (equals == std::string_view::npos || equals == 0)
            return platform::Error{"the form is not URL-encoded name=value pairs"};
        auto name = decode(part.substr(0, equals));
        auto value = decode(part.substr(equals + 1));
        if (!name || !value || name->empty())
            return platform::Error{"the form holds a bad escape or text that is not UTF-8"};
        fields.emplace_back(std::move(*name), std::move(*value));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return fields;
}

} // namespace vilmora::webplatform
