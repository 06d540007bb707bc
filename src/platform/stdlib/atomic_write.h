#pragma once
// Whole-file replacement that a crash cannot tear: a uniquely named temp file beside the target is
// written in full and synced, renamed over the target, and the folder is synced.

#include "platform/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

namespace platform::stdlib {

// The numbered steps of one atomic write, in the order they run.
enum class AtomicWriteStep { CreateTemp, Write, SyncFile, Close, Rename, SyncFolder };
inline constexpr AtomicWriteStep kAtomicWriteSteps[] = {AtomicWriteStep::CreateTemp, AtomicWriteStep::Write,
                                                        AtomicWriteStep::SyncFile,   AtomicWriteStep::Close,
                                                        AtomicWriteStep::Rename,     AtomicWriteStep::SyncFolder};
std::string_view stepName(AtomicWriteStep step);

struct AtomicWriteHooks {
    // Called with the temp file's path once it is written and synced, just before the rename; an
    // error aborts the write as any failure would (tests use this to interrupt a write).
    std::function<Result<void>(const std::filesystem::path& temp)> beforeRename;
    // Called just before each step; an error stands for that step's own failure (tests inject
    // faults here, or end the process to stand for a crash at that point).
    std::function<Result<void>(AtomicWriteStep step)> beforeStep;
};

// Replaces `path` with `bytes`; the new file is readable by its owner only (0600). The parent
// folder must exist. On a failure before the rename the temp file is removed, the previous file is
// left as it was, and the error names the path and the system's reason. A failure to sync the folder
// after the rename is reported too: the new file is in place but may not survive a power cut.
Result<void> writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                 const AtomicWriteHooks& hooks = {});

} // namespace platform::stdlib
