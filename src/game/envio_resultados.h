#pragma once
// The results of finished public games that the platform has not accepted yet, and the statistics
// form they are sent with. The game panel sends them one at a time, oldest first (EnvioResultados).

#include "game/registos.h"
#include "platform/http.h"
#include "platform/result.h"
#include "platform/storage.h"

#include <string>
#include <vector>

namespace vilmora {

// The start stamps of the result files in historial/ whose game was played to its results page, is
// not a private game and was not accepted yet (`enviado` false), in the order played. Files that
// cannot be read or parsed are left out.
std::vector<std::string> resultadosPorEnviar(const platform::Storage& storage);

// The statistics form of the results page, from a stored result.
std::vector<platform::FormField> formularioEstatisticas(const Resultadodata& r);

// Reads the result of `carimbo` again, sets its `enviado` and writes it back, other fields as stored.
platform::Result<void> marcarResultadoEnviado(platform::Storage& storage, const std::string& carimbo);

} // namespace vilmora
