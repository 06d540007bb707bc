#pragma once
// ReadFaultStorage: passes everything to another platform::Storage, except that reading a path in
// `failingReads` fails with the given text while the file stays there and writes to it still succeed,
// as a file behind an intermittent I/O error does. It also notes the file name of every whole-file
// write, in order, for tests of what is written before what, and can stop all writes after a number
// of them, as a kill at that point would (`writesLeft`).

#include "platform/storage.h"

#include <map>
#include <string>
#include <vector>

namespace fakes {

class ReadFaultStorage : public platform::Storage {
public:
    // `inner` must outlive this object.
    explicit ReadFaultStorage(platform::Storage& inner) : m_inner(inner) {}

    std::map<std::string, std::string> failingReads; // path -> error text of every read
    std::vector<std::string> writes;                  // file names written by writeFile, in order
    int writesLeft = -1;                              // whole-file writes still made; -1: no limit

    std::filesystem::path dataDir() const override { return m_inner.dataDir(); }
    std::filesystem::path cacheDir() const override { return m_inner.cacheDir(); }
    std::filesystem::path assetsDir() const override { return m_inner.assetsDir(); }
    bool exists(const std::filesystem::path& p) const override { return m_inner.exists(p); }
    bool isDirectory(const std::filesystem::path& p) const override { return m_inner.isDirectory(p); }
    platform::Result<std::string> readText(const std::filesystem::path& p) const override
    {
        if (auto failing = failingReads.find(p.string()); failing != failingReads.end())
            return platform::Error{failing->second};
        return m_inner.readText(p);
    }
    platform::Result<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& p) const override
    {
        if (auto failing = failingReads.find(p.string()); failing != failingReads.end())
            return platform::Error{failing->second};
        return m_inner.readBytes(p);
    }
    platform::Result<void> writeFile(const std::filesystem::path& p, std::span<const std::uint8_t> bytes) override
    {
        if (writesLeft == 0)
            return platform::Error{"the process was stopped"};
        if (writesLeft > 0)
            --writesLeft;
        writes.push_back(p.filename().string());
        return m_inner.writeFile(p, bytes);
    }
    platform::Result<void> replaceTail(const std::filesystem::path& p, std::uint64_t offset,
                                       std::span<const std::uint8_t> bytes) override
    {
        return m_inner.replaceTail(p, offset, bytes);
    }
    platform::Result<void> createDirectories(const std::filesystem::path& p) override { return m_inner.createDirectories(p); }
    platform::Result<void> removeAll(const std::filesystem::path& p) override { return m_inner.removeAll(p); }
    platform::Result<void> rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return m_inner.rename(from, to);
    }
    std::vector<std::filesystem::path> list(const std::filesystem::path& folder) const override { return m_inner.list(folder); }
    std::optional<std::string> setting(std::string_view key) const override { return m_inner.setting(key); }
    platform::Result<void> setSetting(std::string_view key, std::string_view value) override
    {
        return m_inner.setSetting(key, value);
    }

private:
    platform::Storage& m_inner;
};

} // namespace fakes
