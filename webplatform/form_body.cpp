/*
 * Splits a URL-encoded body at "&" and each part at its first "=", then decodes name and value
 * separately. Any bad part refuses the whole body, so callers never get a partial list. Repeated
 * names are kept, in order.
 */
#include "form_body.h"

#include "platform/hex_digit.h"
#include "platform/utf8.h"

#include <optional>

namespace vilmora::webplatform {

namespace {

std::optional<std::string> decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: "%2" at the end is refused, while "%20" gives
            // 2 * 16 + 0 = 32, a blank.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = platform::hexDigit(text[i + 1]);
            const int low = platform::hexDigit(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    // Checked only once everything is decoded, because one character may span several escapes, as
    // in "%C3%A9".
    if (!platform::utf8::isValid(out))
        return std::nullopt;
    return out;
}

} // namespace

platform::Result<FormFields> parseFormBody(std::string_view body)
{
    FormFields fields;
    if (body.empty())
        return fields;
    std::size_t start = 0;
    while (true) {
        const auto end = body.find('&', start);
        const auto part = body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const auto equals = part.find('=');
        // A closing "&" leaves an empty part, which is refused here too.
        if (equals == std::string_view::npos || equals == 0)
            return platform::Error{"the form is not URL-encoded name=value pairs"};
        // Splitting comes before decoding, so an escaped "%26" or "%3D" stays part of its text. In
        // "a=b=c" the value is "b=c".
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
