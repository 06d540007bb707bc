#pragma once
// In-place writing of a file's last bytes, for logs that grow at their end: one positioned write
// that never shrinks the file, then a sync of its data.

#include "platform/result.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform::stdlib {

// Writes `bytes` at `offset` of the existing file `path`. `offset` must lie within the file and
// `offset + bytes.size()` at or past its end; otherwise nothing is written. The error names the path
// and the system's reason.
Result<void> writeTailInPlace(const std::filesystem::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes);

} // namespace platform::stdlib
