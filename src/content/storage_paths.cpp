/*
 * Builds the app's paths by joining the storage's data, cache and asset folders with fixed names,
 * ids and stamps, without touching the disk. Most functions are plain joins that build on each
 * other, so a folder name is changed in one place. Names that come from content or from stored
 * records go through contentFile or stampFile, which return a Refused error instead of a path when
 * the name does not fit.
 */
#include "content/storage_paths.h"

#include <cstdio>

namespace vilmora::paths {

path playerFile(const platform::Storage& storage) { return storage.dataDir() / "player.fun"; }
path listaJogosProntosFile(const platform::Storage& storage) { return storage.dataDir() / "listajogosprontos.json"; }
path listaJogosPrivadosFile(const platform::Storage& storage) { return storage.dataDir() / "listajogosprivados.json"; }
path gamesFolder(const platform::Storage& storage) { return storage.dataDir() / "jogo"; }

path gameFolder(const platform::Storage& storage, int id, GameKind kind)
{
    // The prefix keeps a public and a private game with the same id apart: id 12 gives id12 or
    // p_id12.
    return gamesFolder(storage) / ((kind == GameKind::Private ? "p_id" : "id") + std::to_string(id));
}

path os33arbooksFolder(const platform::Storage& storage) { return storage.dataDir() / "os33arbooks"; }
path os33arbooksInitialInfo(const platform::Storage& storage) { return initialInfoFile(os33arbooksFolder(storage)); }
path pacoteObj3dFolder(const platform::Storage& storage) { return storage.dataDir() / "pacote_obj3d"; }
path historialFolder(const platform::Storage& storage) { return storage.dataDir() / "historial"; }
path sensordataFolder(const platform::Storage& storage) { return storage.dataDir() / "sensordata"; }
path recresFile(const platform::Storage& storage) { return storage.dataDir() / "_recres.json"; }

// Joins the stamp as given; for a stamp read back from a record, stampFile does the checking.
path historialFile(const platform::Storage& storage, std::string_view startStamp)
{
    return historialFolder(storage) / (std::string(startStamp) + ".json");
}

path sensordataFile(const platform::Storage& storage, std::string_view startStamp)
{
    return sensordataFolder(storage) / (std::string(startStamp) + ".json");
}

path infojogoFile(const path& gameFolder) { return gameFolder / "infojogo.json"; }
path marcadoresFile(const path& gameFolder) { return gameFolder / "marcadoresfromjogo.json"; }
path arbooksFolder(const path& gameFolder) { return gameFolder / "arbooks"; }
path maumFolder(const path& gameFolder) { return gameFolder / "maum"; }
path objectos3dFolder(const path& gameFolder) { return gameFolder / "objectos3d"; }
path initialInfoFile(const path& contentFolder) { return contentFolder / "InitialInfo.json"; }

platform::Result<path> contentFile(const path& folder, std::string_view name)
{
    const path relative{std::string(name)};
    // Joining a path that has a root can discard the folder on the left, so such names are refused
    // before the join.
    if (name.empty() || relative.has_root_path())
        return platform::Error{"content file name \"" + std::string(name) + "\" is not a relative file name", platform::Error::Kind::Refused};
    // Compares whole path parts, so a name like a..b.png passes while a/../b.png is refused, even
    // though it would end up inside the folder again.
    for (const auto& part : relative) {
        if (part == "..")
            return platform::Error{"content file name \"" + std::string(name) + "\" leaves its folder", platform::Error::Kind::Refused};
    }
    return folder / relative;
}

platform::Result<path> stampFile(const path& folder, std::string_view startStamp)
{
    const std::string nome(startStamp);
    // Both separators are refused on every platform, since a backslash is an ordinary character in
    // POSIX file names and would not split the path there. A zero character is refused because
    // system calls take it as the end of the name, which would drop the .json ending.
    if (nome.empty() || nome == "." || nome == ".." || nome.find_first_of("/\\") != std::string::npos ||
        nome.find('\0') != std::string::npos)
        return platform::Error{"start stamp \"" + nome + "\" is not a file name", platform::Error::Kind::Refused};
    // The name goes through contentFile as well, which still catches a root without a separator,
    // such as a Windows drive name.
    return contentFile(folder, nome + ".json");
}

platform::Result<path> pacoteObj3dAudio(const platform::Storage& storage, std::string_view name)
{
    return contentFile(pacoteObj3dFolder(storage), name);
}

path cachedGamePackage(const platform::Storage& storage, int id)
{
    return storage.cacheDir() / ("jogoid" + std::to_string(id) + ".zip");
}

path cachedOs33arbooksPackage(const platform::Storage& storage) { return storage.cacheDir() / "os33arbooks.zip"; }
path haricaRootCertificate(const platform::Storage& storage) { return storage.assetsDir() / "HARICA-Root-2021.der"; }
path geantCertificate(const platform::Storage& storage) { return storage.assetsDir() / "GEANT-TLS-RSA-1.der"; }

std::string startStamp(const platform::LocalDateTime& t)
{
    char text[32];
    // Zero padding gives each part a fixed width, so for four-digit years the stamps sort by name
    // in order of time. The size passed to snprintf bounds the write to the buffer.
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

} // namespace vilmora::paths
