#pragma once
// Checks one AR content folder (a game's "arbooks", "maum" or "objectos3d", or the AR book pack):
// its InitialInfo.json, the files its entries name, its marker pictures and its language files.

#include "report.h"

#include <filesystem>
#include <map>
#include <string>

namespace vilmora::packagecheck {

// Marker references seen so far in the package, each with the folder that holds it.
using References = std::map<std::string, std::string>;

// `relative` is the folder's path inside the package ("" for the package's own root).
void checkArFolder(const std::filesystem::path& package, const std::string& relative, bool languageFiles,
                   References& references, Report& report);

} // namespace vilmora::packagecheck
