#pragma once
// The bounds put on every transfer from the platform's server, the free-space check before a package
// download, and the short texts that tell a player why a server operation failed.

#include "platform/http.h"
#include "platform/result.h"
#include "platform/storage.h"

#include <cstdint>
#include <string>

namespace vilmora::transferencia {

// A catalogue, a private-game lookup or any other small document: 30 s without progress or 60 s in
// all end it.
platform::TransferLimits limitesDocumento();

// A package whose size was announced before the download (a game's tamanhoMB): it may bring that
// size with the margin, and gets a minute plus one second per 100 KiB.
platform::TransferLimits limitesPacote(std::uint64_t anunciado);

// A package without an announced size (the AR pack): its Content-Length with the margin, else
// `semAnuncio` with the margin.
platform::TransferLimits limitesPacoteSemAnuncio(std::uint64_t semAnuncio);

// Megabytes as bytes (a negative or absurd size counts as 0).
std::uint64_t bytesDeMB(float megabytes);

// Whether `bytes` fit both where the package is kept (the cache folder) and where it is unpacked (the
// data folder). A folder whose free space cannot be read does not stop the download.
platform::Result<void> verificarEspaco(const platform::Storage& storage, std::uint64_t bytes);

// The short Portuguese text for a failed request, shown after a Part's prefix in the error window
// ("sem ligação ao servidor", ...). The client's own text goes to the log only.
std::string textoFalha(const platform::HttpRequest& request);

// The short Portuguese text for a package that could not be installed, from the kind of the
// extractor's error; a package of another game is told as the installer words it.
std::string textoFalhaPacote(const platform::Error& erroInstalacao);

inline const std::string kRespostaInvalida = "resposta inválida do servidor";
inline const std::string kSemEspaco = "não há espaço livre suficiente no dispositivo";

} // namespace vilmora::transferencia
