/*
 * Turns the text of a language file into a table of keys and values, and separately resolves the
 * escapes of a single value. Parsing leaves escapes as written and does not give up on a bad line:
 * it notes the line in the table and goes on.
 */
#include "ar/language_file.h"

#include "platform/hex_digit.h"
#include "platform/utf8.h"

#include <optional>

namespace vilmora {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search goes on after the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The four hex digits at `value[at]` as a number, if there are four.
std::optional<char32_t> hexCode(std::string_view value, std::size_t at)
{
    if (value.size() < at + 4)
        return std::nullopt;
    char32_t code = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const int d = platform::hexDigit(value[at + k]);
        if (d < 0)
            return std::nullopt;
        // "00E9" builds up as 0, 0, 14, then 14 * 16 + 9 = 233.
        code = code * 16 + static_cast<char32_t>(d);
    }
    return code;
}

} // namespace

LanguageTable parseLanguageFile(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    LanguageTable table;
    int number = 0;
    std::size_t start = 0;
    for (;;) {
        ++number;
        // Text that ends in a line feed has an empty last line, which is noted as skipped like any
        // other without a separator.
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const std::size_t first = line.find(kLangSeparator);
        if (first == std::string_view::npos) {
            table.skipped.push_back("IndexOutOfRangeException: line " + std::to_string(number) + " has no \"»»\"");
        } else {
            const std::string_view rest = line.substr(first + kLangSeparator.size());
            // A second separator ends the value: "a»»b»»c" gives "b".
            std::string value(rest.substr(0, rest.find(kLangSeparator)));
            replaceAll(value, ". ", ".\n");
            table.Lang[std::string(line.substr(0, first))] = std::move(value);
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return table;
}

std::string unescapeLangValue(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c != '\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const char next = value[++i];
        switch (next) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'u': {
            const std::optional<char32_t> code = hexCode(value, i + 1);
            // Without four hex digits only the "u" is kept, and what follows is read as ordinary
            // text.
            if (!code) {
                out += 'u';
                break;
            }
            // Moves to the last digit; the loop's own step then goes past it.
            i += 4;
            char32_t c = *code;
            // A character beyond the first 65536 is written as two escapes, high then low half.
            if (c >= 0xD800 && c <= 0xDBFF && value.substr(i + 1, 2) == "\\u") {
                const std::optional<char32_t> low = hexCode(value, i + 3);
                if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                    // 0x200 = 0x1F600.
                    c = 0x10000 + ((c - 0xD800) << 10) + (*low - 0xDC00);
                    i += 6;
                }
            }
            platform::utf8::append(out, c); // a lone half becomes U+FFFD
            break;
        }
        default: out += next; break;
        }
    }
    return out;
}

} // namespace vilmora
