/*
 * Writes one zip per game and one for the AR books below the storage folder, and returns the games
 * with a table from kind and id to each file. The games are moved into the result only after
 * packGame has set their sizes. The first failure ends the whole publication with its error.
 */
#include "publisher.h"

#include "packer.h"

#include <algorithm>
#include <cmath>

namespace vilmora::webplatform {

std::filesystem::path packagePath(const std::filesystem::path& storage, const Game& game)
{
    const auto id = std::to_string(game.id);
    // A public and a private game may share an id, so the folder tells them apart: public 7 gives
    // id7/jogoid7.zip, private 7 gives p_id7/jogoid7.zip.
    const auto folder = (game.privado ? "p_id" : "id") + id;
    return storage / "exportjogos_v2" / folder / ("jogoid" + id + ".zip");
}

// The package holds infojogo.json with the package's own size, which changes the size a little.
// Packing again with the measured size settles within a few rounds.
platform::Result<void> packGame(Game& game, const std::filesystem::path& target)
{
    double size = 0;
    for (int round = 0; round < 4; ++round) {
        game.info["tamanhoMB"] = size;
        const auto bytes = VILMORA_TRY(packFolder(game.folder, target, {{"infojogo.json", game.info.dump(2) + "\n"}}));
        const double measured = sizeInMegabytes(bytes);
        // Both values come from the same rounding, so exact comparison works. A 2.5 MiB package is
        // written with 0, measured as 2.5, written with 2.5 and measured again, which ends the
        // loop.
        if (measured == size)
            break;
        size = measured;
    }
    game.tamanhoMB = size;
    game.info["tamanhoMB"] = size;
    return platform::success();
}

const Game* PublishedContent::find(int id, PackageKind kind) const
{
    const bool privado = kind == PackageKind::PrivateGame;
    const auto it = std::find_if(games.begin(), games.end(),
        [&](const Game& game) { return game.id == id && game.privado == privado; });
    return it == games.end() ? nullptr : &*it;
}

double sizeInMegabytes(std::uint64_t bytes)
{
    const double megabytes = std::round(static_cast<double>(bytes) / (1024.0 * 1024.0) * 100.0) / 100.0;
    return std::max(megabytes, 0.01);
}

platform::Result<PublishedContent> publishContent(
    Catalogue catalogue, const std::filesystem::path& dataDir)
{
    const auto storage = dataDir / "storage";
    PublishedContent published;
    for (auto& game : catalogue.games) {
        const auto target = packagePath(storage, game);
        std::error_code error;
        std::filesystem::create_directories(target.parent_path(), error);
        // A folder that already exists sets no error, so publishing again over the same storage
        // gets past this step.
        if (error)
            return platform::Error{"cannot create " + target.parent_path().string()};
        VILMORA_TRY(packGame(game, target));
        const auto kind = game.privado ? PackageKind::PrivateGame : PackageKind::PublicGame;
        published.packages[{kind, game.id}] = target;
    }
    published.games = std::move(catalogue.games);

    const auto arBooks = storage / "os33arbooks.zip";
    VILMORA_TRY(packFolder(catalogue.arBooksFolder, arBooks));
    published.packages[{PackageKind::ArBooks, 0}] = arBooks;
    return published;
}

} // namespace vilmora::webplatform
