#pragma once
// Checks a 3D model of the package: it loads, and every texture its materials name is there and
// decodes (a model whose texture is missing shows in its flat colour only).

#include "report.h"

#include <filesystem>
#include <string>

namespace vilmora::packagecheck {

// `shown` is the model's name as findings give it; `where` names the slot.
void checkModel(const std::filesystem::path& file, const std::string& shown, const std::string& where, Report& report);

} // namespace vilmora::packagecheck
