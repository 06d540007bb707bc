#pragma once
// Files, folders and stored settings. The app has three places: its private data folder, its cache
// folder and its read-only asset folder. Every file is written whole and atomically: a reader sees
// the previous content or the new one, never a mix, and a failed write leaves the old file intact.
// Folders are created by whoever writes into them, just before the first write.

#include "platform/result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Storage {
public:
    virtual ~Storage() = default;

    virtual std::filesystem::path dataDir() const = 0;
    virtual std::filesystem::path cacheDir() const = 0;
    virtual std::filesystem::path assetsDir() const = 0;

    virtual bool exists(const std::filesystem::path& path) const = 0;
    virtual bool isDirectory(const std::filesystem::path& path) const = 0;
    virtual Result<std::string> readText(const std::filesystem::path& path) const = 0;
    virtual Result<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path) const = 0;

    // Replaces the whole file (temp file beside it, flushed to disk, then renamed over it).
    // The parent folder must exist: callers create it first with createDirectories.
    virtual Result<void> writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) = 0;
    Result<void> writeText(const std::filesystem::path& path, std::string_view text)
    {
        return writeFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }

    // Writes `bytes` over the file from byte `offset` on, for files that only grow at their end (a log
    // whose closing bytes are written again after each new entry). `bytes` must reach at least the old
    // end, so the file never shrinks and a killed program leaves either the old content or the new.
    // This default reads the whole file and replaces it atomically; adapters write only the tail.
    virtual Result<void> replaceTail(const std::filesystem::path& path, std::uint64_t offset,
                                     std::span<const std::uint8_t> bytes);

    virtual Result<void> createDirectories(const std::filesystem::path& path) = 0;
    // Removes a file or a whole folder; removing what is not there succeeds.
    virtual Result<void> removeAll(const std::filesystem::path& path) = 0;
    virtual Result<void> rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // The entries directly inside a folder, sorted by name; empty when it does not exist.
    virtual std::vector<std::filesystem::path> list(const std::filesystem::path& folder) const = 0;

    // Stored settings by key (kept in the data folder).
    virtual std::optional<std::string> setting(std::string_view key) const = 0;
    virtual Result<void> setSetting(std::string_view key, std::string_view value) = 0;
};

inline Result<void> Storage::replaceTail(const std::filesystem::path& path, std::uint64_t offset,
                                         std::span<const std::uint8_t> bytes)
{
    auto old = readBytes(path);
    if (!old)
        return Error{old.message()};
    if (offset > old->size() || offset + bytes.size() < old->size())
        return Error{"replaceTail outside the end of " + path.string()};
    old->resize(static_cast<std::size_t>(offset));
    old->insert(old->end(), bytes.begin(), bytes.end());
    return writeFile(path, *old);
}

} // namespace platform
