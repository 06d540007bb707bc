/*
 * Turns the text of a language file into a key-to-value table, and resolves the escapes of a value
 * when it is displayed. The two steps are separate: parseLanguageFile stores values with their
 * backslashes intact, and unescapeLangValue works on one value later. A malformed line does not
 * stop the parse; it leaves a message in the table for the caller to log.
 */
#include "ar/language_file.h"

#include <cstdint>

namespace vilmora {

namespace {

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// matched again. The pattern must not be empty, or the loop would not end.
void replaceAll(std::string& s, std::string_view from, std::string_view to)
{
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// Covers code points up to 0xFFFF, which is as far as four hex digits reach. For example 0xE9
// gives 0xC3 0xA9, and 0x20AC gives 0xE2 0x82 0xAC.
void appendUtf8(std::string& out, std::uint32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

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
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const std::size_t first = line.find(kLangSeparator);
        if (first == std::string_view::npos) {
            table.skipped.push_back("IndexOutOfRangeException: line " + std::to_string(number) + " has no \"»»\"");
        } else {
            const std::string_view rest = line.substr(first + kLangSeparator.size());
            // The value ends at a second separator if there is one: "k»»v»»note" stores "v" under
            // "k". Key and value are not trimmed.
            std::string value(rest.substr(0, rest.find(kLangSeparator)));
            replaceAll(value, ". ", ".\n");
            table.Lang[std::string(line.substr(0, first))] = std::move(value);
        }
        // Tested after the line is handled, so a last line without a line feed is still read. Text
        // that ends in a line feed yields one more, empty line, which is reported as skipped.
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
            std::uint32_t code = 0;
            bool ok = true;
            for (int k = 1; ok && k <= 4; ++k) {
                if (i + static_cast<std::size_t>(k) >= value.size()) {
                    ok = false;
                    break;
                }
                const int d = hexDigit(value[i + static_cast<std::size_t>(k)]);
                if (d < 0)
                    ok = false;
                else
                    code = code * 16 + static_cast<std::uint32_t>(d);
            }
            if (ok) {
                appendUtf8(out, code);
                i += 4;
            } else {
                out += 'u';
            }
            break;
        }
        default: out += next; break;
        }
    }
    return out;
}

} // namespace vilmora
