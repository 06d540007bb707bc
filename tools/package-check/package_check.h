#pragma once
// The package check for authors: whether a game package, the AR book pack, or a folder holding
// either, is playable, and every fault that stops it or may spoil it. Works offline.

#include "report.h"

#include <filesystem>

namespace vilmora::packagecheck {

// A folder holding a game package (infojogo.json at its top) or the AR book pack (InitialInfo.json).
Report checkFolder(const std::filesystem::path& folder);

// A zip file (unpacked into a temp folder, with the app's own archive checks) or a folder.
Report checkPackage(const std::filesystem::path& path);

} // namespace vilmora::packagecheck
