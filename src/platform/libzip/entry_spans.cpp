/*
 * Reads a zip archive's structure straight from its bytes, without libzip, to find which byte
 * range each entry occupies. findDirectory locates the central directory from the end of the file,
 * and entrySpans walks its records, lets applyZip64 fill in large values, and reads each local
 * header to learn where the entry's data ends. The resulting spans go to checkNoOverlap, which
 * sorts them and compares neighbours. File access goes through the ReadAt callback, so the same
 * code serves a file and a buffer in memory.
 */
#include "platform/libzip/entry_spans.h"

#include <algorithm>
#include <limits>

namespace platform::libzip {

namespace {

constexpr std::uint64_t kEndSignature = 0x06054b50;
constexpr std::uint64_t kZip64EndSignature = 0x06064b50;
constexpr std::uint64_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint64_t kCentralSignature = 0x02014b50;
constexpr std::uint64_t kLocalSignature = 0x04034b50;
constexpr std::uint64_t kEndSize = 22;
constexpr std::uint64_t kLocatorSize = 20;
constexpr std::uint64_t kZip64EndSize = 56;
constexpr std::uint64_t kCentralSize = 46;
constexpr std::uint64_t kLocalSize = 30;
// Marks a 4-byte field whose real value is stored in a ZIP64 record; the 2-byte entry count uses
// 0xffff in the same way.
constexpr std::uint64_t kSeeZip64 = 0xffffffff;

using Bytes = std::vector<std::uint8_t>;

// A little-endian field of `bytes`; the caller has checked that it lies inside.
std::uint64_t le(const Bytes& bytes, std::uint64_t at, int width)
{
    // Starts at the highest byte and shifts down to the lowest, so the bytes 50 4b 01 02 give
    // 0x02014b50.
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::uint64_t>(i)];
    return value;
}

// Where the central directory starts, its length in bytes, and how many entries it declares. These
// are the archive's own claims until entrySpans has read the records.
struct Directory {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint64_t count = 0;
};

Result<Directory> findDirectory(std::uint64_t fileSize, const ReadAt& read)
{
    const Error missing{"no end of central directory"};
    if (fileSize < kEndSize)
        return missing;
    // The end record may be followed by a comment of up to 65535 bytes, so it starts within the
    // last 65557 bytes. For a file of 100000 bytes the search begins at 34443.
    const std::uint64_t first = fileSize > kEndSize + 0xffff ? fileSize - kEndSize - 0xffff : 0;
    const auto tail = read(first, fileSize - first);
    if (!tail)
        return missing;
    // Runs backwards from the last place where a whole record fits. The tail holds at least 22
    // bytes, so the start value cannot wrap; for exactly 22 bytes only position 0 is tried.
    for (std::uint64_t at = tail->size() - kEndSize + 1; at-- > 0;) {
        if (le(*tail, at, 4) != kEndSignature)
            continue;
        Directory d{le(*tail, at + 16, 4), le(*tail, at + 12, 4), le(*tail, at + 10, 2)};
        if (d.offset != kSeeZip64 && d.size != kSeeZip64 && d.count != 0xffff)
            return d;
        // ZIP64: a locator just before the end record points to the larger record.
        const std::uint64_t end = first + at;
        // The comparison keeps the subtraction from wrapping when fewer than 20 bytes precede the
        // end record.
        const auto locator = end >= kLocatorSize ? read(end - kLocatorSize, kLocatorSize) : std::nullopt;
        if (!locator || le(*locator, 0, 4) != kZip64LocatorSignature)
            return Error{"ZIP64 end of central directory missing", Error::Kind::Corrupt};
        const auto record = read(le(*locator, 8, 8), kZip64EndSize);
        if (!record || le(*record, 0, 4) != kZip64EndSignature)
            return Error{"ZIP64 end of central directory unreadable", Error::Kind::Corrupt};
        return Directory{le(*record, 48, 8), le(*record, 40, 8), le(*record, 32, 8)};
    }
    return missing;
}

// Replaces the 32-bit fields that say "see ZIP64" with the values of the ZIP64 extra field.
Result<void> applyZip64(const Bytes& cd, std::uint64_t extra, std::uint64_t extraEnd, std::uint64_t& size,
                        std::uint64_t& packed, std::uint64_t& offset)
{
    // Steps through the extra records, each with a 2-byte id, a 2-byte length and its data, until
    // it meets id 1. A record that runs past extraEnd stops the search and ends in the "missing"
    // error.
    for (std::uint64_t at = extra; at + 4 <= extraEnd;) {
        const std::uint64_t id = le(cd, at, 2);
        std::uint64_t field = at + 4;
        const std::uint64_t fieldEnd = field + le(cd, at + 2, 2);
        if (fieldEnd > extraEnd)
            break;
        if (id == 0x0001) {
            // The ZIP64 record holds only the values whose 32-bit field carries the marker, in
            // this fixed order. If size is 100 while packed and offset are marked, the first 8
            // bytes are packed and the next 8 are offset.
            for (std::uint64_t* value : {&size, &packed, &offset}) {
                if (*value != kSeeZip64)
                    continue;
                if (field + 8 > fieldEnd)
                    return Error{"ZIP64 extra field too short", Error::Kind::Corrupt};
                *value = le(cd, field, 8);
                field += 8;
            }
            return success();
        }
        at = fieldEnd;
    }
    return Error{"ZIP64 extra field missing", Error::Kind::Corrupt};
}

} // namespace

Result<std::vector<EntrySpan>> entrySpans(std::uint64_t fileSize, const ReadAt& read)
{
    const auto directory = VILMORA_TRY(findDirectory(fileSize, read));
    const auto cd = read(directory.offset, directory.size);
    if (!cd)
        return Error{"central directory unreadable", Error::Kind::Corrupt};
    std::vector<EntrySpan> spans;
    std::uint64_t at = 0;
    for (std::uint64_t i = 0; i < directory.count; ++i) {
        const Error unreadable{"central directory entry " + std::to_string(i) + " unreadable"};
        // The size test must come first, or the subtraction would wrap for a short directory. Each
        // pass needs 46 more bytes, so a huge declared count ends in an error, not an endless
        // loop.
        if (cd->size() < kCentralSize || at > cd->size() - kCentralSize || le(*cd, at, 4) != kCentralSignature)
            return unreadable;
        const std::uint64_t nameLength = le(*cd, at + 28, 2);
        const std::uint64_t extraLength = le(*cd, at + 30, 2);
        const std::uint64_t next = at + kCentralSize + nameLength + extraLength + le(*cd, at + 32, 2);
        if (next > cd->size())
            return unreadable;
        std::uint64_t size = le(*cd, at + 24, 4);
        std::uint64_t packed = le(*cd, at + 20, 4);
        std::uint64_t offset = le(*cd, at + 42, 4);
        const std::uint64_t extra = at + kCentralSize + nameLength;
        if (size == kSeeZip64 || packed == kSeeZip64 || offset == kSeeZip64) {
            VILMORA_TRY(applyZip64(*cd, extra, extra + extraLength, size, packed, offset));
        }
        std::string name(cd->begin() + static_cast<std::ptrdiff_t>(at + kCentralSize),
                         cd->begin() + static_cast<std::ptrdiff_t>(extra));
        const auto local = read(offset, kLocalSize);
        if (!local || le(*local, 0, 4) != kLocalSignature)
            return Error{"the local header of \"" + name + "\" is unreadable", Error::Kind::Corrupt};
        // Uses the name and extra lengths of the local header, because they may differ from those
        // in the central directory and decide where the data starts.
        const std::uint64_t header = kLocalSize + le(*local, 26, 2) + le(*local, 28, 2);
        // Each part is subtracted only after it is known to fit, so nothing wraps. With a file of
        // 1000 bytes, offset 900 and packed 50, a header of 40 fits and one of 60 is refused.
        if (offset > fileSize || packed > fileSize - offset || header > fileSize - offset - packed)
            return Error{"the data of \"" + name + "\" lies past the end of the archive", Error::Kind::Corrupt};
        spans.push_back({std::move(name), offset, offset + header + packed});
        at = next;
    }
    return spans;
}

Result<std::vector<EntrySpan>> entrySpans(std::span<const std::uint8_t> archive)
{
    // The lambda copies only the view, so the caller's bytes must stay alive during the call.
    return entrySpans(archive.size(), [archive](std::uint64_t offset, std::uint64_t size) -> std::optional<Bytes> {
        if (offset > archive.size() || size > archive.size() - offset)
            return std::nullopt;
        const auto part = archive.subspan(offset, size);
        return Bytes(part.begin(), part.end());
    });
}

Result<void> checkNoOverlap(std::vector<EntrySpan> spans)
{
    // Once sorted by start, comparing neighbours is enough: if a span reaches into any later one,
    // it also reaches into the next, which starts no later. Spans 0 to 100 and 100 to 180 pass,
    // since the end is exclusive; two entries with the same start fail.
    std::sort(spans.begin(), spans.end(), [](const EntrySpan& a, const EntrySpan& b) { return a.begin < b.begin; });
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].begin < spans[i - 1].end)
            return Error{"\"" + spans[i - 1].name + "\" and \"" + spans[i].name
                         + "\" overlap in the archive (entries may not share data)", Error::Kind::Corrupt};
    }
    return success();
}

} // namespace platform::libzip
