#pragma once
// One zip archive opened for reading, with every entry checked up front: names, kinds, encryption,
// compression, file/folder clashes, and the entry count, sizes and ratios its directory declares
// against the limits. Reading checks the limits again on the bytes actually inflated. Only an archive that passes all checks is handed out, so the
// writer never meets a refused entry halfway through.

#include "platform/result.h"
#include "platform/zip.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace platform::libzip {

struct ArchiveEntry {
    std::uint64_t index = 0;
    std::string name;                 // as stored, for messages
    std::filesystem::path relative;   // normalised: no "", "." or ".." components
    bool isDirectory = false;
    std::uint64_t size = 0;           // uncompressed; 0 for folders
};

class Archive {
public:
    using Sink = std::function<Result<void>(std::span<const char> chunk)>;

    static Result<std::unique_ptr<Archive>> open(const std::filesystem::path& path, const ExtractLimits& limits = {});
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    const std::vector<ArchiveEntry>& entries() const { return m_entries; }
    std::uint64_t totalBytes() const { return m_totalBytes; }

    // Streams one file entry's data to `sink` in chunks of at most 64 KiB. Fails when the data does
    // not decompress, fails its checksum, differs from the declared size, or passes a limit (per entry
    // or for everything read from this archive so far); a sink error is returned unchanged.
    Result<void> read(const ArchiveEntry& entry, const Sink& sink);

    // The file entry called `name` (as stored); null when there is none.
    const ArchiveEntry* find(std::string_view name) const;

    struct Counter; // packed bytes read from the archive file

private:
    Archive(zip* handle, std::shared_ptr<Counter> counter, const ExtractLimits& limits, std::uint64_t fileSize)
        : m_zip(handle), m_counter(std::move(counter)), m_limits(limits), m_fileSize(fileSize)
    {
    }
    Result<void> checkEntries();
    Result<void> checkInflated(const ArchiveEntry& entry, std::uint64_t entryBytes, std::uint64_t entryPacked) const;

    zip* m_zip = nullptr;
    std::shared_ptr<Counter> m_counter;
    ExtractLimits m_limits;
    std::uint64_t m_fileSize = 0;
    std::uint64_t m_inflated = 0; // by every read() so far
    std::vector<ArchiveEntry> m_entries;
    std::uint64_t m_totalBytes = 0;
};

// The name with control bytes written as \xHH, safe to put in a message or a log line.
std::string printableName(std::string_view name);

} // namespace platform::libzip
