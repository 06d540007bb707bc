/*
 * Implements storage on the local file system, reporting failures as Result values that name the
 * path. Whole-file writes and settings both go through writeFileAtomically() with the same
 * m_writeHooks, while replaceTail() writes in place. Settings are string values in one JSON
 * object, read afresh from disk on each call, so there is no cached copy to keep in step.
 */
#include "platform/stdlib/file_storage.h"

#include "platform/stdlib/atomic_write.h"
#include "platform/stdlib/tail_write.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace platform::stdlib {

namespace fs = std::filesystem;

namespace {

template <typename Container>
Result<Container> readWhole(const fs::path& path)
{
    // Opening a folder for reading can succeed and fail only at the first read, so it is turned
    // away here with a clear reason.
    std::error_code code;
    if (fs::is_directory(path, code))
        return Error{"cannot read " + path.string() + ": " + std::strerror(EISDIR)};
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        // Saved at once, because building the message may itself change errno.
        const int error = errno;
        return Error{"cannot read " + path.string() + ": " + std::strerror(error),
                     error == ENOENT ? Error::Kind::NotFound : Error::Kind::Io};
    }
    Container content;
    char buffer[64 * 1024];
    while (true) {
        // A short read means the end or an error, and ferror() below tells which. A file of 100000
        // bytes takes two reads, 65536 and 34464; one of exactly 65536 needs a second read that
        // returns 0.
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        content.insert(content.end(), buffer, buffer + got);
        if (got < sizeof buffer)
            break;
    }
    if (std::ferror(file.get()))
        return Error{"cannot read " + path.string() + ": " + std::strerror(errno)};
    return content;
}

Result<void> failure(const std::string& what, const fs::path& path, const std::error_code& code)
{
    return Error{what + " " + path.string() + ": " + code.message()};
}

} // namespace

FileStorage::FileStorage(fs::path data, fs::path cache, fs::path assets)
    : m_data(std::move(data)), m_cache(std::move(cache)), m_assets(std::move(assets))
{
}

bool FileStorage::exists(const fs::path& path) const
{
    // The error_code overload does not throw; a path that cannot be examined counts as absent.
    std::error_code code;
    return fs::exists(path, code);
}

bool FileStorage::isDirectory(const fs::path& path) const
{
    std::error_code code;
    return fs::is_directory(path, code);
}

Result<std::string> FileStorage::readText(const fs::path& path) const { return readWhole<std::string>(path); }

Result<std::vector<std::uint8_t>> FileStorage::readBytes(const fs::path& path) const
{
    return readWhole<std::vector<std::uint8_t>>(path);
}

Result<void> FileStorage::writeFile(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    return writeFileAtomically(path, bytes, m_writeHooks);
}

Result<void> FileStorage::replaceTail(const fs::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    return writeTailInPlace(path, offset, bytes);
}

Result<void> FileStorage::createDirectories(const fs::path& path)
{
    std::error_code code;
    // A folder that already exists is no error, so callers can run this before every write.
    fs::create_directories(path, code);
    if (code)
        return failure("cannot create folder", path, code);
    return success();
}

Result<void> FileStorage::removeAll(const fs::path& path)
{
    std::error_code code;
    fs::remove_all(path, code);
    if (code)
        return failure("cannot remove", path, code);
    return success();
}

Result<void> FileStorage::rename(const fs::path& from, const fs::path& to)
{
    std::error_code code;
    fs::rename(from, to, code);
    if (code)
        return Error{"cannot rename " + from.string() + " to " + to.string() + ": " + code.message()};
    return success();
}

std::vector<fs::path> FileStorage::list(const fs::path& folder) const
{
    std::vector<fs::path> entries;
    std::error_code code;
    // An error while opening or advancing ends the loop, and the entries gathered so far are
    // returned. A missing folder therefore gives an empty list.
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code))
        entries.push_back(it->path());
    // Directory iteration has no specified order.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::optional<std::string> FileStorage::setting(std::string_view key) const
{
    const auto text = readText(settingsFile());
    if (!text)
        return std::nullopt;
    // With exceptions turned off, malformed text parses to a discarded value, which fails the
    // is_object() test below.
    const auto settings = nlohmann::json::parse(*text, nullptr, false);
    if (!settings.is_object())
        return std::nullopt;
    const auto found = settings.find(key);
    // A key holding a number or any other non-string value reads as unset, since
    // get<std::string>() would throw on it.
    if (found == settings.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

Result<void> FileStorage::setSetting(std::string_view key, std::string_view value)
{
    // An unreadable settings file holds nothing that setting() could return; it is replaced.
    nlohmann::json settings = nlohmann::json::object();
    // Starts from the stored object so that the other keys survive the rewrite.
    if (const auto text = readText(settingsFile())) {
        auto stored = nlohmann::json::parse(*text, nullptr, false);
        if (stored.is_object())
            settings = std::move(stored);
    }
    settings[std::string(key)] = std::string(value);
    // The atomic write needs its parent folder, which may not exist before the first setting is
    // saved.
    if (auto made = createDirectories(m_data); !made)
        return made;
    // Invalid UTF-8 in a value becomes the replacement character; the default handler would throw.
    const std::string text = settings.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    return writeFileAtomically(settingsFile(), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                               m_writeHooks);
}

} // namespace platform::stdlib
