/*
 * Turns text from request paths into numbers and package keys. parseStoragePath works from left to
 * right on one shrinking view: each helper cuts off what it recognised, and the first mismatch
 * ends the parse with nothing. For "exportjogos_v2/p_id12/jogoid12.zip" the steps leave
 * "p_id12/…", "12/…", "jogoid12.zip", "12.zip" and "zip".
 */
#include "request_paths.h"

#include <charconv>

namespace vilmora::webplatform {

namespace {

bool consume(std::string_view& text, std::string_view prefix)
{
    // A failed match leaves `text` untouched, so the caller can try another prefix on it.
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Splits off the digits at the start of `text`, up to `end`, and parses them.
std::optional<int> consumeNumberBefore(std::string_view& text, char end)
{
    const auto stop = text.find(end);
    if (stop == std::string_view::npos)
        return std::nullopt;
    auto number = parseDecimal(text.substr(0, stop));
    text.remove_prefix(stop + 1);
    return number;
}

} // namespace

std::optional<int> parseDecimal(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // std::from_chars would accept a leading minus, so non-digits are refused first.
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches overflow: "2147483648" passes the digit check but does not fit an int.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<PackageKey> parseStoragePath(std::string_view path)
{
    if (path == "os33arbooks.zip")
        return PackageKey{PackageKind::ArBooks, 0};
    if (!consume(path, "exportjogos_v2/"))
        return std::nullopt;

    PackageKind kind = PackageKind::PublicGame;
    if (consume(path, "p_id"))
        kind = PackageKind::PrivateGame;
    else if (!consume(path, "id"))
        return std::nullopt;

    const auto folderId = consumeNumberBefore(path, '/');
    if (!folderId || !consume(path, "jogoid"))
        return std::nullopt;
    const auto fileId = consumeNumberBefore(path, '.');
    // The rest must be exactly "zip", so "zip/x" fails.
    if (!fileId || *fileId != *folderId || path != "zip")
        return std::nullopt;
    return PackageKey{kind, *folderId};
}

} // namespace vilmora::webplatform
