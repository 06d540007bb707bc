#pragma once
// Parsing of the variable parts of request paths: numeric ids and language codes, and the file
// storage paths of the packages.

#include <compare>
#include <optional>
#include <string_view>

namespace vilmora::webplatform {

// A non-negative decimal number of plain digits ("7", "007"); no sign, no blanks, at most INT_MAX.
std::optional<int> parseDecimal(std::string_view text);

enum class PackageKind { PublicGame, PrivateGame, ArBooks };

struct PackageKey {
    PackageKind kind;
    int id = 0; // 0 for the AR book pack
    auto operator<=>(const PackageKey&) const = default;
};

// Parses a path below /storage/: "exportjogos_v2/id<id>/jogoid<id>.zip",
// "exportjogos_v2/p_id<id>/jogoid<id>.zip" (the same id twice) or "os33arbooks.zip".
// Anything else, dot segments and doubled slashes included, is no package.
std::optional<PackageKey> parseStoragePath(std::string_view path);

} // namespace vilmora::webplatform
