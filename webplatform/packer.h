#pragma once
// Zips a content folder into a package file.

#include "platform/result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace vilmora::webplatform {

// Entry name (relative, "/"-separated) → bytes that take the place of the folder's file of that name.
using Replacements = std::map<std::string, std::string>;

// Writes every file below `folder` into the zip `target` under its relative path, with fixed entry
// times so the same content always gives the same bytes. Hidden files are left out. Answers the size
// of the written package in bytes.
platform::Result<std::uint64_t> packFolder(const std::filesystem::path& folder,
    const std::filesystem::path& target, const Replacements& replacements = {});

} // namespace vilmora::webplatform
