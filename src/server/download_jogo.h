#pragma once
// Game package downloads: where a package lives on the file storage and on the device, and the texts
// shown while asking for it and fetching it.

#include "content/storage_paths.h"
#include "platform/storage.h"

#include <filesystem>
#include <string>

namespace vilmora::download_jogo {

// The names and places of one game's package, public or private.
struct PacoteJogo {
    std::string nomezip;                // "jogoid<id>.zip"
    std::string caminhoServidor;        // under the storage base address
    std::filesystem::path pathtojogo;   // <data>/jogo
    std::filesystem::path pathtojogoid; // the game folder
    std::filesystem::path pacoteCache;  // <cache>/<nomezip>, kept after installation
};

PacoteJogo pacoteJogo(const platform::Storage& storage, int id, paths::GameKind kind);

// The download fraction (0..1) as a whole percentage with "%" ("37%"), rounded half away from zero.
std::string textoPercentagem(double fracao);

// A package size in its shortest general decimal form, "." as the separator ("12.5", "3").
std::string textoTamanho(float tamanhoMB);

} // namespace vilmora::download_jogo
