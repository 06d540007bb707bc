#pragma once
// Zip extraction: a package file unpacked into a folder. No entry is ever written outside the target
// folder, and the whole archive is checked before the first byte is written, so a refused or broken
// archive installs nothing. A failure midway removes what the same call had already written.

#include "platform/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct ExtractSummary {
    std::size_t files = 0;   // regular files written
    std::uint64_t bytes = 0; // their total size, uncompressed
};

// What one archive may unpack to. Sizes count the bytes actually inflated (checked as they come out,
// not only from the sizes the archive declares). Past `ratioFreeBytes`, an entry, or the archive as a
// whole, may not have inflated more than `maxRatio` times the packed bytes read for it so far: a
// small package of repeated bytes is refused long before it fills the disk, while photos and videos
// (near 1:1) pass at any size below the caps.
struct ExtractLimits {
    std::size_t maxEntries = 20000;
    std::uint64_t maxEntryBytes = std::uint64_t{2} << 30; // 2 GiB
    std::uint64_t maxTotalBytes = std::uint64_t{4} << 30; // 4 GiB
    std::uint64_t ratioFreeBytes = std::uint64_t{16} << 20; // 16 MiB
    double maxRatio = 100.0;
};

// Called during extraction with the uncompressed bytes written so far and the total to write; the
// last call has done == total.
using ExtractProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

class Zip {
public:
    virtual ~Zip() = default;

    // Unpacks every entry of `archive` into `target` (created when missing), keeping the entries'
    // relative paths and replacing files of the same name; files already there that the archive does
    // not hold stay. Error texts are English and name the entry at fault; callers add their own prefix.
    virtual Result<ExtractSummary> extract(const std::filesystem::path& archive, const std::filesystem::path& target,
                                           const ExtractProgress& progress = {}) = 0;

    // The whole content of the file entry `name` of `archive`, without writing anything; refused when
    // the entry is missing or inflates to more than `maxBytes`.
    virtual Result<std::string> readEntry(const std::filesystem::path& archive, std::string_view name,
                                          std::size_t maxBytes) = 0;
};

// Whether an entry name may be unpacked: a relative path with "/" separators that stays below the
// target folder. Refused: empty names, NUL bytes, backslashes, a leading "/", a drive letter ("C:"),
// and any ".." component. The error text says which rule the name broke (without repeating the name).
inline Result<void> checkEntryName(std::string_view name)
{
    if (name.empty())
        return Error{"empty name"};
    for (const char c : name) {
        if (c == '\0')
            return Error{"name contains a NUL byte"};
        if (c == '\\')
            return Error{"name contains a backslash"};
    }
    if (name.front() == '/')
        return Error{"absolute path"};
    const auto isAsciiLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (name.size() >= 2 && isAsciiLetter(name[0]) && name[1] == ':')
        return Error{"drive letter"};
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return Error{"\"..\" leads out of the target folder"};
        start = end + 1;
    }
    return success();
}

} // namespace platform
