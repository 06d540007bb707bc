#pragma once
// Where each entry of a zip archive lies in the archive file, read from its central directory and
// local headers (ZIP64 included), so that entries sharing bytes (an overlapping-entry bomb, or two
// names for one piece of data) can be refused. Works on the raw bytes and trusts none of them.

#include "platform/result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::libzip {

struct EntrySpan {
    std::string name;
    std::uint64_t begin = 0; // the local header
    std::uint64_t end = 0;   // one past the entry's packed data
};

// Reads `size` bytes at `offset` of the archive file; nothing when they are not all there.
using ReadAt = std::function<std::optional<std::vector<std::uint8_t>>(std::uint64_t offset, std::uint64_t size)>;

// The spans of every entry named in the central directory of an archive of `fileSize` bytes, in
// directory order. Reads only the end records, the directory and each local header.
Result<std::vector<EntrySpan>> entrySpans(std::uint64_t fileSize, const ReadAt& read);
Result<std::vector<EntrySpan>> entrySpans(std::span<const std::uint8_t> archive);

// Fails naming two entries whose spans share a byte.
Result<void> checkNoOverlap(std::vector<EntrySpan> spans);

} // namespace platform::libzip
