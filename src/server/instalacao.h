#pragma once
// Installation of a downloaded game package: extraction into the game folder, the entry read back
// from its "infojogo.json", and its registration in the local list of installed games.

#include "content/jogopronto.h"
#include "platform/result.h"
#include "platform/storage.h"
#include "platform/zip.h"

#include <filesystem>

namespace vilmora::instalacao {

// Creates <data>/jogo and the game folder when missing and extracts the cached package into it.
// A refused or broken archive writes nothing (the adapter checks every entry first); the error text
// is the adapter's.
platform::Result<void> extrairPacote(platform::Storage& storage, platform::Zip& zip, const std::filesystem::path& pacote,
                                     const std::filesystem::path& pathtojogo, const std::filesystem::path& pathtojogoid);

// The list entry of the game installed in `pathtojogoid`, made from its "infojogo.json".
platform::Result<Jogopronto> entradaInstalada(const platform::Storage& storage, const std::filesystem::path& pathtojogoid);

// Puts `entrada` in the list: it replaces the first entry with the same id (and drops any later
// duplicates of it), else it is appended. A game installed again thus keeps one entry.
void registar(JogoprontoLista& lista, const Jogopronto& entrada);

} // namespace vilmora::instalacao
