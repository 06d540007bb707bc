#pragma once
// MemoryStorage: a read-only platform::Storage over files held in memory by absolute path (under
// "/data", "/cache" and "/assets"); it counts reads so tests can see what a cache spared. Every
// write is refused unless `writable` is set; a path in `failingReads` exists but reading it fails with
// the given text, as a file behind an I/O error does.

#include "platform/storage.h"

#include <map>
#include <string>
#include <vector>

namespace fakes {

class MemoryStorage : public platform::Storage {
public:
    std::map<std::string, std::string> files; // path -> bytes
    mutable int reads = 0; // counting is not a change a caller of a const read can see
    std::map<std::string, std::string> failingReads; // path -> error text of every read
    bool writable = false;                            // writeFile, removeAll and rename change `files`
    int writes = 0;                                   // writeFile calls that changed `files`

    std::filesystem::path dataDir() const override { return "/data"; }
    std::filesystem::path cacheDir() const override { return "/cache"; }
    std::filesystem::path assetsDir() const override { return "/assets"; }
    bool exists(const std::filesystem::path& p) const override
    {
        return files.count(p.string()) > 0 || failingReads.count(p.string()) > 0;
    }
    bool isDirectory(const std::filesystem::path&) const override { return false; }
    platform::Result<std::string> readText(const std::filesystem::path& p) const override
    {
        if (auto failing = failingReads.find(p.string()); failing != failingReads.end())
            return platform::Error{failing->second};
        auto it = files.find(p.string());
        if (it == files.end())
            return platform::Error{"no such file: " + p.string(), platform::Error::Kind::NotFound};
        ++reads;
        return it->second;
    }
    platform::Result<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& p) const override
    {
        auto text = readText(p);
        if (!text)
            return text.error();
        return std::vector<std::uint8_t>(text->begin(), text->end());
    }
    platform::Result<void> writeFile(const std::filesystem::path& p, std::span<const std::uint8_t> bytes) override
    {
        if (!writable)
            return platform::Error{"read-only"};
        files[p.string()].assign(bytes.begin(), bytes.end());
        ++writes;
        return platform::success();
    }
    platform::Result<void> createDirectories(const std::filesystem::path&) override
    {
        return writable ? platform::success() : platform::Result<void>(platform::Error{"read-only"});
    }
    platform::Result<void> removeAll(const std::filesystem::path& p) override
    {
        if (!writable)
            return platform::Error{"read-only"};
        files.erase(p.string());
        return platform::success();
    }
    platform::Result<void> rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        if (!writable)
            return platform::Error{"read-only"};
        auto it = files.find(from.string());
        if (it == files.end())
            return platform::Error{"no such file: " + from.string(), platform::Error::Kind::NotFound};
        files[to.string()] = std::move(it->second);
        files.erase(from.string());
        return platform::success();
    }
    std::vector<std::filesystem::path> list(const std::filesystem::path&) const override { return {}; }
    std::optional<std::string> setting(std::string_view) const override { return std::nullopt; }
    platform::Result<void> setSetting(std::string_view, std::string_view) override { return platform::Error{"read-only"}; }
};

} // namespace fakes
