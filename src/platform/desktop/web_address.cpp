/*
 * Accepts an address only when it has an http or https scheme with something other than a slash
 * behind it, and renders any address so that it cannot break a log line.
 */
#include "platform/desktop/web_address.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace platform::desktop {

namespace {

bool isControl(char c)
{
    // Where char is signed, UTF-8 bytes would be negative and count as below 0x20 without this
    // cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool isWebAddress(std::string_view url)
{
    if (std::any_of(url.begin(), url.end(), isControl))
        return false;
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (startsWithNoCase(url, scheme)) {
            const std::string_view rest = url.substr(scheme.size());
            return !rest.empty() && rest.front() != '/';
        }
    }
    return false;
}

std::string printableAddress(std::string_view url)
{
    std::string out;
    for (const char c : url) {
        if (isControl(c)) {
            // Four characters such as \x0a plus the terminating null.
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02x", static_cast<unsigned char>(c));
            out += hex.data();
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace platform::desktop
