/*
 * Reads whole files into memory and replaces whole files by way of a temporary one. A write
 * creates the temporary file, fills it, flushes it and renames it, and a failure after creation
 * removes it again. The target's folder must already exist.
 */
#include "files.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace vilmora::webplatform {

namespace {

platform::Error systemError(const std::string& what, const std::filesystem::path& file)
{
    return platform::Error{what + " " + file.string() + ": " + std::strerror(errno)};
}

// The same folder means the same file system, which rename needs. Process id and counter keep
// names apart between processes and between threads.
std::filesystem::path temporaryBeside(const std::filesystem::path& file)
{
    static std::atomic<unsigned> counter{0};
    auto name = file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-"
        + std::to_string(counter.fetch_add(1));
    return file.parent_path() / name;
}

} // namespace

platform::Result<std::string> readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return platform::Error{"cannot open " + file.string()};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return platform::Error{"cannot read " + file.string()};
    return bytes;
}

platform::Result<void> writeFileAtomic(const std::filesystem::path& file, std::string_view bytes,
    FileAccess access)
{
    const auto temporary = temporaryBeside(file);
    // The mode is given at creation, so owner-only content is never readable by others, even
    // briefly; the umask may narrow it further.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return systemError("cannot create", temporary);

    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than offered, so the loop goes on from what was written, and
        // repeats a call interrupted by a signal.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Built before the clean-up calls, which could overwrite errno.
            auto error = systemError("cannot write", temporary);
            ::close(fd);
            ::unlink(temporary.c_str());
            return error;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        auto error = systemError("cannot flush", temporary);
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        auto error = systemError("cannot replace", file);
        ::unlink(temporary.c_str());
        return error;
    }
    return platform::success();
}

} // namespace vilmora::webplatform
