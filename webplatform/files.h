#pragma once
// Whole-file reads and atomic whole-file writes for the platform stand-in's data folder.

#include "platform/result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vilmora::webplatform {

enum class FileAccess { Shared, OwnerOnly };

platform::Result<std::string> readFile(const std::filesystem::path& file);

// Writes into a temporary file beside `file`, syncs it and renames it over `file`, so a reader sees
// either the old content or the new one. OwnerOnly creates the file with mode 0600.
platform::Result<void> writeFileAtomic(const std::filesystem::path& file, std::string_view bytes,
    FileAccess access = FileAccess::Shared);

} // namespace vilmora::webplatform
