#pragma once
// Removal of an installed game: its folder and its entry in the local list.

#include "content/jogopronto.h"
#include "platform/result.h"
#include "platform/storage.h"

#include <filesystem>

namespace vilmora::remocao {

// Removes the first entry whose id is `id`; false when none matched.
bool retirarDaLista(JogoprontoLista& lista, int id);

// Deletes the game folder (a missing folder is fine), removes the game's entry from `lista` and
// writes the whole list to `ficheiroLista`. The entry goes even when the folder cannot be deleted,
// and the first failure is returned.
platform::Result<void> apagarJogoInstalado(platform::Storage& storage, const std::filesystem::path& pastaJogo,
                                           JogoprontoLista& lista, const std::filesystem::path& ficheiroLista, int id);

} // namespace vilmora::remocao
