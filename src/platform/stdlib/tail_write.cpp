/*
 * Overwrites the end of an existing file through one descriptor: open, check the size, write,
 * sync, close. Every failure after the open closes the descriptor before returning.
 */
#include "platform/stdlib/tail_write.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::stdlib {

namespace {

// The error code is passed in because a close() made before the report may overwrite errno.
Error failure(const char* what, const std::filesystem::path& path, int code)
{
    return Error{std::string(what) + " " + path.string() + ": " + std::strerror(code)};
}

} // namespace

Result<void> writeTailInPlace(const std::filesystem::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    // Without O_CREAT a missing file is an error, and without O_TRUNC the old content stays in
    // place.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return failure("cannot open", path, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        return failure("cannot inspect", path, code);
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    // For a file of 100 bytes and offset 80, 20 bytes are accepted and 10 are refused, since they
    // would end at 90.
    if (offset > size || offset + bytes.size() < size) {
        ::close(fd);
        return Error{"cannot write the end of " + path.string() + ": the new bytes would not reach its end"};
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + written, bytes.size() - written,
                                   static_cast<off_t>(offset + written));
        if (n < 0 && errno == EINTR)
            continue;
        // A return of 0 sets no errno and would repeat forever, so it counts as an I/O error.
        if (n <= 0) {
            const int code = n < 0 ? errno : EIO;
            ::close(fd);
            return failure("cannot write", path, code);
        }
        // pwrite may take fewer bytes than asked, so the next turn continues after those written.
        written += static_cast<std::size_t>(n);
    }
    if (::fdatasync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return failure("cannot sync", path, code);
    }
    if (::close(fd) != 0)
        return failure("cannot close", path, errno);
    return success();
}

} // namespace platform::stdlib
