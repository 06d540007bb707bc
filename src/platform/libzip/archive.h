#pragma once
// One zip archive opened for reading, with every entry checked up front: names, kinds, encryption,
// compression and file/folder clashes. Only an archive that passes all checks is handed out, so the
// writer never meets a refused entry halfway through.

#include "platform/result.h"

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

    static Result<std::unique_ptr<Archive>> open(const std::filesystem::path& path);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    const std::vector<ArchiveEntry>& entries() const { return m_entries; }
    std::uint64_t totalBytes() const { return m_totalBytes; }

    // Streams one file entry's data to `sink` in chunks of at most 64 KiB. Fails when the data does
    // not decompress, fails its checksum, or differs from the declared size; a sink error is returned
    // unchanged.
    Result<void> read(const ArchiveEntry& entry, const Sink& sink);

private:
    explicit Archive(zip* handle) : m_zip(handle) {}
    Result<void> checkEntries();

    zip* m_zip = nullptr;
    std::vector<ArchiveEntry> m_entries;
    std::uint64_t m_totalBytes = 0;
};

// The name with control bytes written as \xHH, safe to put in a message or a log line.
std::string printableName(std::string_view name);

} // namespace platform::libzip
