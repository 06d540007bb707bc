/*
 * Stages files under numbered names in a working folder, then renames them into the target,
 * recording what changed so that it can be undone. begin() must succeed first, because the later
 * steps build on m_working. makeFolder() and stageFile() fill m_createdFolders and m_staged, and
 * commit() turns m_staged entries into m_placed ones. Unless commit() succeeded, the destructor
 * calls rollBack(), which walks m_placed and m_createdFolders backwards.
 */
#include "platform/libzip/staged_extraction.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace platform::libzip {

namespace fs = std::filesystem;

namespace {

Error writeError(const fs::path& path, int error)
{
    return Error{"cannot write \"" + path.string() + "\": " + std::strerror(error)};
}

Result<void> writeAll(int fd, std::span<const char> chunk, const fs::path& path)
{
    while (!chunk.empty()) {
        const ssize_t n = ::write(fd, chunk.data(), chunk.size());
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same chunk is
            // tried again.
            if (errno == EINTR)
                continue;
            return writeError(path, errno);
        }
        // write() may take only part of the chunk: of 10000 bytes with 4096 taken, the other 5904
        // go in the next pass.
        chunk = chunk.subspan(static_cast<std::size_t>(n));
    }
    return success();
}

} // namespace

StagedExtraction::StagedExtraction(fs::path target, Rename rename)
    : m_target(std::move(target)), m_rename(rename ? std::move(rename) : Rename(&::rename))
{
}

StagedExtraction::~StagedExtraction()
{
    if (!m_committed)
        rollBack();
}

Result<void> StagedExtraction::begin()
{
    std::vector<fs::path> missing;
    std::error_code ec;
    // Climbs from the target to the nearest ancestor that exists, collecting what is missing,
    // deepest first. A relative path ends at the empty parent, an absolute one at the root, which
    // is its own parent.
    for (fs::path p = m_target; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path())
            break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // False without an error means the folder already exists. A target "a/b/" lists both "a/b"
        // and "a/b/", so the second creation ends this way.
        if (!fs::create_directory(*it, ec) && ec)
            return Error{"cannot create the folder \"" + it->string() + "\": " + ec.message()};
        m_createdFolders.push_back(*it);
    }
    // Tested before is_directory(), which follows links and would accept a link to a folder.
    if (fs::is_symlink(fs::symlink_status(m_target, ec)))
        return Error{"the target \"" + m_target.string() + "\" is a symbolic link; nothing is written through it", Error::Kind::Refused};
    if (!fs::is_directory(m_target, ec))
        return Error{"the target \"" + m_target.string() + "\" is not a folder"};

    // The working folder lies inside the target because rename() and link() cannot cross file
    // systems. mkdtemp() replaces the X's in place, hence the writable string.
    std::string pattern = (m_target / ".extract-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return Error{"cannot create a working folder in \"" + m_target.string() + "\": " + std::strerror(errno)};
    // Set only once the folder exists; rollBack() takes an empty path to mean there is nothing to
    // remove.
    m_working = pattern;
    return success();
}

Result<void> StagedExtraction::checkNotWorkingFolder(const fs::path& relative) const
{
    if (!relative.empty() && *relative.begin() == m_working.filename())
        return Error{"\"" + relative.string() + "\" collides with the extraction's working folder", Error::Kind::Refused};
    return success();
}

Result<void> StagedExtraction::makeFolder(const fs::path& relative)
{
    if (auto ok = checkNotWorkingFolder(relative); !ok)
        return ok;
    fs::path current = m_target;
    // For "a/b" this checks "a", then "a/b". Each new folder is recorded at once, so a failure
    // deeper down still lets rollBack() remove it. An empty path, the parent of a top-level file,
    // passes without any step.
    for (const auto& part : relative) {
        current /= part;
        std::error_code ec;
        const auto status = fs::symlink_status(current, ec);
        if (!fs::exists(status)) {
            if (!fs::create_directory(current, ec) && ec)
                return Error{"cannot create the folder \"" + current.string() + "\": " + ec.message()};
            m_createdFolders.push_back(current);
        } else if (fs::is_symlink(status)) {
            return Error{"\"" + current.string() + "\" is a symbolic link; nothing is written through it", Error::Kind::Refused};
        } else if (!fs::is_directory(status)) {
            return Error{"\"" + current.string() + "\" exists and is not a folder"};
        }
    }
    return success();
}

Result<void> StagedExtraction::stageFile(const fs::path& relative, const Producer& produce)
{
    if (auto ok = makeFolder(relative.parent_path()); !ok)
        return ok;
    const fs::path destination = m_target / relative;
    std::error_code ec;
    const auto status = fs::symlink_status(destination, ec);
    if (fs::is_directory(status))
        return Error{"\"" + destination.string() + "\" is a folder and cannot be replaced by a file"};
    if (fs::is_symlink(status))
        return Error{"\"" + destination.string() + "\" is a symbolic link; it is not replaced", Error::Kind::Refused};

    // Numbered names keep files of the same name apart: "a/x" and "b/x" become "0" and "1".
    const fs::path temp = m_working / std::to_string(m_counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return writeError(temp, errno);
    // Recorded before writing so that a failure below still removes the temp file with the folder.
    m_staged.push_back({temp, destination, fs::exists(status)});
    Result<void> outcome = produce([&](std::span<const char> chunk) { return writeAll(fd, chunk, destination); });
    // close() can report a write error that was delayed until now. An earlier error from the
    // producer is kept instead.
    if (::close(fd) != 0 && outcome)
        outcome = writeError(destination, errno);
    return outcome;
}

Result<void> StagedExtraction::commit()
{
    // One sync of the file system holding every staged file, instead of one fsync per file.
    const int folder = ::open(m_working.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return writeError(m_working, errno);
    // Contents must reach the disk before the renames, or a crash could leave a new name on a file
    // with missing data.
    const int synced = ::syncfs(folder);
    // Saved because close() may overwrite errno.
    const int syncError = errno;
    ::close(folder);
    if (synced != 0)
        return writeError(m_working, syncError);

    for (const auto& staged : m_staged) {
        Placed placed{staged.destination, {}};
        bool linked = false;
        if (staged.replaces) {
            // The older file is kept by a second name, so that the destination is never missing:
            // a crash at any point leaves it the old file or the new one. Only where the file
            // system has no hard links is it moved aside instead.
            placed.backup = m_working / ("old-" + std::to_string(m_placed.size()));
            // The number in the backup's name counts all files placed so far, so it is unique, and
            // the "old-" prefix keeps it apart from the numbered temp files.
            linked = ::link(staged.destination.c_str(), placed.backup.c_str()) == 0;
            if (!linked && m_rename(staged.destination.c_str(), placed.backup.c_str()) != 0)
                return writeError(staged.destination, errno);
        }
        if (m_rename(staged.temp.c_str(), staged.destination.c_str()) != 0) {
            const int error = errno;
            // This file is not in m_placed yet, so rollBack() would not restore it. Only a file
            // moved aside needs putting back; after a link, the destination still holds the old
            // one.
            if (!placed.backup.empty() && !linked)
                ::rename(placed.backup.c_str(), staged.destination.c_str());
            return writeError(staged.destination, error);
        }
        m_placed.push_back(std::move(placed));
    }
    // The renames themselves reach the disk before the install is reported done.
    if (const int placedFolder = ::open(m_target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); placedFolder >= 0) {
        (void)::syncfs(placedFolder);
        ::close(placedFolder);
    }
    std::error_code ec;
    // This deletes the backups too, so there is no way back from here. An error is ignored because
    // the files are already in place.
    fs::remove_all(m_working, ec);
    m_committed = true;
    return success();
}

// The order matters: backups leave the working folder before it is deleted, and it must be gone
// before the target, possibly created by begin(), can be removed as empty. Errors are ignored so
// that the remaining steps still run.
void StagedExtraction::rollBack()
{
    std::error_code ec;
    // Newest first: each destination gets back exactly what it held before this extraction.
    for (auto it = m_placed.rbegin(); it != m_placed.rend(); ++it) {
        if (it->backup.empty())
            fs::remove(it->destination, ec);
        else
            ::rename(it->backup.c_str(), it->destination.c_str());
    }
    if (!m_working.empty())
        fs::remove_all(m_working, ec);
    // Newest first, so children go before their parents; a folder that is not empty stays.
    for (auto it = m_createdFolders.rbegin(); it != m_createdFolders.rend(); ++it)
        fs::remove(*it, ec);
}

} // namespace platform::libzip
