#pragma once
// Writes an archive's files into a target folder all-or-nothing. Each file is streamed into a working
// folder inside the target and renamed into place only when every file has been written, so a failure
// while writing leaves the target as it was. Folders are created level by level and never through a
// symbolic link. Unless commit() succeeds, the destructor removes the working folder, the folders this
// extraction created and the files it had already moved into place.
//
// Hazard: a file that replaced an older one of the same name during a failed commit() is not restored;
// commit() only renames within one file system, so that takes an I/O error at that very moment.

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

    explicit StagedExtraction(std::filesystem::path target);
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

    Result<void> checkNotWorkingFolder(const std::filesystem::path& relative) const;
    void rollBack();

    std::filesystem::path m_target;
    std::filesystem::path m_working;
    std::vector<std::filesystem::path> m_createdFolders; // in creation order
    std::vector<Staged> m_staged;
    std::vector<std::filesystem::path> m_placedNew; // committed files that did not exist before
    std::uint64_t m_counter = 0;
    bool m_committed = false;
};

} // namespace platform::libzip
