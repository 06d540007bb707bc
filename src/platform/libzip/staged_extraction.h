#pragma once
// Writes an archive's files into a target folder all-or-nothing. Each file is streamed into a working
// folder inside the target and renamed into place only when every file has been written, so a failure
// while writing leaves the target as it was. The written files are synced once, for the whole file
// system, before the first rename, and the renames once more after the last. Folders are created level by level and never through a symbolic
// link. An older file of the same name is first linked into the working folder, so that the
// destination is never missing (a crash at any point leaves each file the old one or the new one) and
// a rename failing midway through commit() puts it back: unless commit() succeeds, the destructor restores every
// replaced file, removes the files it had placed anew, the working folder and the folders it created.
// A crash leaves the working folder (".extract-…") behind; the app sweeps such folders at launch.

#include "platform/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace platform::libzip {

class StagedExtraction {
public:
    using Writer = std::function<Result<void>(std::span<const char> chunk)>;
    using Producer = std::function<Result<void>(const Writer& write)>;
    // ::rename by default; tests make it fail on purpose.
    using Rename = std::function<int(const char* from, const char* to)>;

    explicit StagedExtraction(std::filesystem::path target, Rename rename = {});
    ~StagedExtraction();
    StagedExtraction(const StagedExtraction&) = delete;
    StagedExtraction& operator=(const StagedExtraction&) = delete;

    // Creates the target (when missing) and the working folder.
    Result<void> begin();
    // Makes `relative` (below the target) exist as a folder.
    Result<void> makeFolder(const std::filesystem::path& relative);
    // Writes one file, whose content `produce` hands to the writer chunk by chunk, into the working
    // folder (flushed to disk), ready to be moved to `relative`.
    Result<void> stageFile(const std::filesystem::path& relative, const Producer& produce);
    // Moves every staged file into place, in staging order, and removes the working folder.
    Result<void> commit();

private:
    struct Staged {
        std::filesystem::path temp;
        std::filesystem::path destination;
        bool replaces = false;
    };
    struct Placed {
        std::filesystem::path destination;
        std::filesystem::path backup; // the file it replaced, kept in the working folder; empty if new
    };

    Result<void> checkNotWorkingFolder(const std::filesystem::path& relative) const;
    void rollBack();

    std::filesystem::path m_target;
    std::filesystem::path m_working;
    std::vector<std::filesystem::path> m_createdFolders; // in creation order
    std::vector<Staged> m_staged;
    std::vector<Placed> m_placed; // moved into place by commit(), in order
    Rename m_rename;
    std::uint64_t m_counter = 0;
    bool m_committed = false;
};

} // namespace platform::libzip
