#pragma once
// Whole-file replacement that a crash cannot tear: a uniquely named temp file beside the target is
// written in full and synced, renamed over the target, and the folder is synced.

#include "platform/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace platform::stdlib {

struct AtomicWriteHooks {
    // Called with the temp file's path once it is written and synced, just before the rename; an
    // error aborts the write as any failure would (tests use this to interrupt a write).
    std::function<Result<void>(const std::filesystem::path& temp)> beforeRename;
};

// Replaces `path` with `bytes`; the new file is readable by its owner only (0600). The parent
// folder must exist. On failure the temp file is removed, the previous file is left as it was, and
// the error names the path and the system's reason.
Result<void> writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                 const AtomicWriteHooks& hooks = {});

} // namespace platform::stdlib
