#pragma once
// The launch's housekeeping of the data and cache folders: a damaged list of installed games rebuilt
// from the game folders, then what killed writes and cut-short installs left behind swept away.

#include "content/storage_paths.h"
#include "platform/log.h"
#include "platform/result.h"
#include "platform/storage.h"

#include <filesystem>
#include <optional>

namespace vilmora::arrumacao {

// The game id of a game folder of `kind` ("id42" public, "p_id42" private); none for any other name.
std::optional<int> idDaPasta(const std::filesystem::path& pasta, paths::GameKind kind);

// When the list of installed games of `kind` is there but is not a game list, it is moved aside to
// "<name>.bad" (replacing an older one) and written again from every folder of that kind whose
// "infojogo.json" is intact and names the folder's id, in folder order. Answers whether it was rebuilt;
// a list that cannot be read at all (an I/O error) is left alone.
platform::Result<bool> reconstruirListaDanificada(platform::Storage& storage, paths::GameKind kind, platform::Log& log);

// Removes what killed writes and cut-short installs left: the temporary files of whole-file writes
// (".<name>.tmp-…") in the data, results, sensor log and cache folders, and every game folder that the
// readable list of its kind does not name (an install killed before its entry was written).
void varrerSobras(platform::Storage& storage, platform::Log& log);

} // namespace vilmora::arrumacao
