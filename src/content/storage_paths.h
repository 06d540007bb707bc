#pragma once
// Every path the app uses in its data, cache and asset folders, built by plain joining of the
// folder and literal names; game ids are written in decimal.

#include "platform/clock.h"
#include "platform/result.h"
#include "platform/storage.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vilmora::paths {

using std::filesystem::path;

enum class GameKind { Public, Private };

// <data>
path playerFile(const platform::Storage& storage);           // player.fun
path listaJogosProntosFile(const platform::Storage& storage); // listajogosprontos.json
path listaJogosPrivadosFile(const platform::Storage& storage); // listajogosprivados.json
path gamesFolder(const platform::Storage& storage);          // jogo
path gameFolder(const platform::Storage& storage, int id, GameKind kind); // jogo/id<id>, jogo/p_id<id>
path os33arbooksFolder(const platform::Storage& storage);
path os33arbooksInitialInfo(const platform::Storage& storage); // present: the pack is installed
path pacoteObj3dFolder(const platform::Storage& storage);
path historialFolder(const platform::Storage& storage);
path historialFile(const platform::Storage& storage, std::string_view startStamp); // <stamp>.json
path sensordataFolder(const platform::Storage& storage);
path sensordataFile(const platform::Storage& storage, std::string_view startStamp); // <stamp>.json
path recresFile(const platform::Storage& storage);           // _recres.json
// <folder>/<stamp>.json for a start stamp read back from a stored record (the result file in
// historialFolder, the sensor log in sensordataFolder). A stamp that is not one plain file name
// (empty, absolute, with a folder part, "." or "..") is refused, so a damaged record cannot point a
// write anywhere else.
platform::Result<path> stampFile(const path& folder, std::string_view startStamp);

// Inside a game folder (or, for initialInfoFile, inside any AR content folder).
path infojogoFile(const path& gameFolder);
path marcadoresFile(const path& gameFolder);
path arbooksFolder(const path& gameFolder);
path maumFolder(const path& gameFolder);
path objectos3dFolder(const path& gameFolder);
path initialInfoFile(const path& contentFolder);

// A file named by downloaded content, inside `folder`. Names that would leave the folder (absolute,
// "..", empty) are refused, so content can never point the app at files elsewhere.
platform::Result<path> contentFile(const path& folder, std::string_view name);
platform::Result<path> pacoteObj3dAudio(const platform::Storage& storage, std::string_view name);

// <cache>
path cachedGamePackage(const platform::Storage& storage, int id); // jogoid<id>.zip
path cachedOs33arbooksPackage(const platform::Storage& storage);  // os33arbooks.zip

// <assets>
path haricaRootCertificate(const platform::Storage& storage); // HARICA-Root-2021.der
path geantCertificate(const platform::Storage& storage);      // GEANT-TLS-RSA-1.der

// The local time at which play began as yyyyMMddHHmm ("202405071405"), naming its result file and
// sensor log.
std::string startStamp(const platform::LocalDateTime& time);

} // namespace vilmora::paths
