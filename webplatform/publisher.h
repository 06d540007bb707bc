#pragma once
// Packs the catalogue's games and the AR book pack into the data folder's file storage and keeps the
// table by which requests find them.

#include "catalogue.h"
#include "request_paths.h"

#include <filesystem>
#include <map>

namespace vilmora::webplatform {

struct PublishedContent {
    std::vector<Game> games; // each with tamanhoMB and infojogo.json's tamanhoMB set to its package
    std::map<PackageKey, std::filesystem::path> packages;

    const Game* find(int id, PackageKind kind) const;
};

// Packs every game into <dataDir>/storage/exportjogos_v2/{id,p_id}<id>/jogoid<id>.zip and the AR
// book folder into <dataDir>/storage/os33arbooks.zip.
platform::Result<PublishedContent> publishContent(
    Catalogue catalogue, const std::filesystem::path& dataDir);

// Packs the game's folder into the zip `target`, with its infojogo.json (`game.info`) carrying the
// package's own size; sets `tamanhoMB` of both.
platform::Result<void> packGame(Game& game, const std::filesystem::path& target);

// <storage>/exportjogos_v2/{id,p_id}<id>/jogoid<id>.zip, where the app downloads the game from.
std::filesystem::path packagePath(const std::filesystem::path& storage, const Game& game);

// Size in MiB rounded to two decimals; never below 0.01 so that a package never shows as empty.
double sizeInMegabytes(std::uint64_t bytes);

} // namespace vilmora::webplatform
