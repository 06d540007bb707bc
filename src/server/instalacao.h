#pragma once
// Installation of a downloaded game package: extraction into the game folder, the entry read back
// from its "infojogo.json", and its registration in the local list of installed games.

#include "content/jogopronto.h"
#include "platform/result.h"
#include "platform/storage.h"
#include "platform/zip.h"

#include <filesystem>
#include <optional>

namespace vilmora::instalacao {

// The install step of every package, a game's or the AR pack: extracts the cached package into
// `pasta` (created with its parents when missing). A refused or broken archive writes nothing and
// leaves no new folder behind; the error text is the adapter's. For a game (`idPedido` given), a
// package whose "infojogo.json" names another id is refused before anything is written.
platform::Result<void> instalarPacote(platform::Zip& zip, const std::filesystem::path& pacote,
                                      const std::filesystem::path& pasta, std::optional<int> idPedido);

// Removes what an install cut short by a crash left: the extraction's working folders (".extract-…")
// in the game folders and the AR pack folder, and unfinished downloads ("*.download") in the cache.
void varrerRestos(platform::Storage& storage);

// The list entry of the game installed in `pathtojogoid`, made from its "infojogo.json".
platform::Result<Jogopronto> entradaInstalada(const platform::Storage& storage, const std::filesystem::path& pathtojogoid);

// Puts `entrada` in the list: it replaces the first entry with the same id (and drops any later
// duplicates of it), else it is appended. A game installed again thus keeps one entry.
void registar(JogoprontoLista& lista, const Jogopronto& entrada);

} // namespace vilmora::instalacao
