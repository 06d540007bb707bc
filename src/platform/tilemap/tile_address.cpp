/*
 * Checks a tile address template once, then fills in tile numbers. The private constructor makes
 * parse() the way to get a TileAddress from text, so expand() can rely on each field being there
 * and does no checks.
 */
#include "platform/tilemap/tile_address.h"

namespace platform::tilemap {

namespace {

std::size_t count(std::string_view text, std::string_view part)
{
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

} // namespace

bool validTile(TileKey key)
{
    // The limit of 30 keeps the side length, and shifts made by callers, within an int. At zoom 3
    // the side is 8, so x and y run from 0 to 7.
    if (key.z < 0 || key.z > 30)
        return false;
    const long long side = 1LL << key.z;
    return key.x >= 0 && key.y >= 0 && key.x < side && key.y < side;
}

Result<TileAddress> TileAddress::parse(std::string_view address)
{
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        return Error{"a tile address begins with http:// or https://: " + std::string(address)};
    // Read as unsigned so that bytes from 0x80 up do not turn negative and count as control
    // characters.
    for (const unsigned char c : address)
        if (c <= ' ' || c == 0x7f)
            return Error{"a tile address has no spaces or control characters"};
    for (const char* field : {"{z}", "{x}", "{y}"})
        if (count(address, field) != 1)
            return Error{std::string("a tile address holds ") + field + " once: " + std::string(address)};
    const auto host = address.substr(address.find("//") + 2);
    if (host.empty() || host.front() == '/' || host.front() == '{')
        return Error{"a tile address names its host: " + std::string(address)};
    return TileAddress(std::string(address));
}

std::string TileAddress::expand(TileKey key) const
{
    std::string out;
    out.reserve(m_template.size() + 16);
    for (std::size_t i = 0; i < m_template.size(); ++i) {
        const std::string_view rest = std::string_view(m_template).substr(i);
        if (rest.starts_with("{z}") || rest.starts_with("{x}") || rest.starts_with("{y}")) {
            out += std::to_string(rest[1] == 'z' ? key.z : rest[1] == 'x' ? key.x : key.y);
            // Together with the loop's own step this skips the three characters of the field. Zoom
            // 3, x 5, y 2 turn "/{z}/{x}/{y}.png" into "/3/5/2.png".
            i += 2;
            continue;
        }
        out += m_template[i];
    }
    return out;
}

} // namespace platform::tilemap
