/*
 * Declares a Storage whose callers name full paths, while three folders fixed at construction tell
 * them where those paths should begin. Reading members are const and writing members are not, so
 * code holding a const reference can look but not change anything. Settings share the data folder
 * with the app's own files.
 */
#pragma once
// FileStorage: platform::Storage over the local file system, with stored settings kept as a JSON
// object of texts in <data>/settings.json.

#include "platform/stdlib/atomic_write.h"
#include "platform/storage.h"

#include <filesystem>

namespace platform::stdlib {

class FileStorage : public Storage {
public:
    // All three arguments have the same type, so a swapped pair still compiles: the order is data,
    // cache, assets.
    FileStorage(std::filesystem::path data, std::filesystem::path cache, std::filesystem::path assets);

    std::filesystem::path dataDir() const override { return m_data; }
    std::filesystem::path cacheDir() const override { return m_cache; }
    std::filesystem::path assetsDir() const override { return m_assets; }

    bool exists(const std::filesystem::path& path) const override;
    bool isDirectory(const std::filesystem::path& path) const override;
    Result<std::string> readText(const std::filesystem::path& path) const override;
    Result<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path) const override;
    Result<void> writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override;
    // Takes the place of the base class default, which reads the whole file and writes all of it
    // again.
    Result<void> replaceTail(const std::filesystem::path& path, std::uint64_t offset,
                             std::span<const std::uint8_t> bytes) override;
    Result<void> createDirectories(const std::filesystem::path& path) override;
    Result<void> removeAll(const std::filesystem::path& path) override;
    Result<void> rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::vector<std::filesystem::path> list(const std::filesystem::path& folder) const override;

    std::optional<std::string> setting(std::string_view key) const override;
    Result<void> setSetting(std::string_view key, std::string_view value) override;

    // Not part of Storage, so it needs a FileStorage in hand. A data folder of /a gives
    // /a/settings.json.
    std::filesystem::path settingsFile() const { return m_data / "settings.json"; }

    // Hooks handed to every later whole-file write (fault-injection tests use this seam).
    void setWriteHooks(AtomicWriteHooks hooks) { m_writeHooks = std::move(hooks); }

private:
    std::filesystem::path m_data;
    std::filesystem::path m_cache;
    std::filesystem::path m_assets;
    // Default-constructed until setWriteHooks replaces the whole set.
    AtomicWriteHooks m_writeHooks;
};

} // namespace platform::stdlib
