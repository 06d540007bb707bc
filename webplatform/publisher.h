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

// Size in MiB rounded to two decimals; never below 0.01 so that a package never shows as empty.
double sizeInMegabytes(std::uint64_t bytes);

} // namespace vilmora::webplatform
