/*
 * Replaces a file by writing a temp file in the same folder, syncing and closing it, renaming it
 * over the target and syncing the folder. writeFileAtomically() carries one Result from the temp
 * file's creation to the rename: after a failure the later steps are skipped, but the descriptor
 * is still closed and the temp file removed. reach() comes before each step, so that a hook's
 * error can stand in for that step's own.
 */
#include "platform/stdlib/atomic_write.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace platform::stdlib {

namespace {

Error systemError(const std::string& what, const std::filesystem::path& path, int code)
{
    return Error{what + " " + path.string() + ": " + std::strerror(code)};
}

Result<void> reach(const AtomicWriteHooks& hooks, AtomicWriteStep step)
{
    return hooks.beforeStep ? hooks.beforeStep(step) : success();
}

Result<void> writeAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& temp,
                      const AtomicWriteHooks& hooks)
{
    if (auto ok = reach(hooks, AtomicWriteStep::Write); !ok)
        return ok;
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write() may take fewer bytes than it is given. If it takes 4096 of 10000, the next round
        // starts at byte 4096 with 5904 left.
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return systemError("cannot write", temp, errno);
        }
        done += static_cast<std::size_t>(written);
    }
    if (auto ok = reach(hooks, AtomicWriteStep::SyncFile); !ok)
        return ok;
    // Must come before the rename, or a crash could leave the target's name on a file whose data
    // never reached the disk.
    if (::fsync(fd) != 0)
        return systemError("cannot flush", temp, errno);
    return success();
}

Result<void> syncFolder(const std::filesystem::path& folder, const AtomicWriteHooks& hooks)
{
    if (auto ok = reach(hooks, AtomicWriteStep::SyncFolder); !ok)
        return ok;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemError("cannot open folder", folder, errno);
    const int synced = ::fsync(fd);
    // Saved at once, because close() may overwrite errno.
    const int code = errno;
    ::close(fd);
    if (synced != 0 && code != EINVAL) // some file systems cannot sync a folder; the rename stands
        return systemError("cannot flush folder", folder, code);
    return success();
}

} // namespace

std::string_view stepName(AtomicWriteStep step)
{
    switch (step) {
    case AtomicWriteStep::CreateTemp: return "create-temp";
    case AtomicWriteStep::Write: return "write";
    case AtomicWriteStep::SyncFile: return "sync-file";
    case AtomicWriteStep::Close: return "close";
    case AtomicWriteStep::Rename: return "rename";
    case AtomicWriteStep::SyncFolder: return "sync-folder";
    }
    return "unknown";
}

Result<void> writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                 const AtomicWriteHooks& hooks)
{
    // A bare file name has an empty parent path, which open() in syncFolder() would refuse. The
    // temp file goes in this folder because rename() cannot cross file systems.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (auto ok = reach(hooks, AtomicWriteStep::CreateTemp); !ok)
        return ok;
    std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    // mkostemp() writes the chosen name over the X's in pattern, so the temp path is taken from it
    // only afterwards.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return systemError("cannot create a temp file for", path, errno);
    const std::filesystem::path temp(pattern);

    Result<void> outcome = writeAll(fd, bytes, temp, hooks);
    if (outcome)
        outcome = reach(hooks, AtomicWriteStep::Close);
    // Closes after a failure too, but keeps the earlier error as the one reported.
    if (::close(fd) != 0 && outcome)
        outcome = systemError("cannot close", temp, errno);
    if (outcome && hooks.beforeRename)
        outcome = hooks.beforeRename(temp);
    if (outcome)
        outcome = reach(hooks, AtomicWriteStep::Rename);
    if (outcome && std::rename(temp.c_str(), path.c_str()) != 0)
        outcome = systemError("cannot replace", path, errno);
    if (!outcome) {
        ::unlink(temp.c_str());
        return outcome;
    }
    return syncFolder(folder, hooks);
}

} // namespace platform::stdlib
