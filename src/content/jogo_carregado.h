#pragma once
// JogoCarregado: an installed game as it is played — its description (infojogo.json) and its markers
// with their questions (marcadoresfromjogo.json), read together from the game's folder.

#include "content/jogodata.h"
#include "content/marcadores.h"
#include "content/storage_paths.h"
#include "platform/log.h"
#include "platform/result.h"
#include "platform/storage.h"

namespace vilmora {

struct JogoCarregado {
    Jogodata jogo;
    Marcadorlista marcadores;
};

// Reads both documents of the installed game `idDB`. A failure logs the reader's own message and
// answers the short Portuguese text for the player ("Erro a ler o jogo instalado: ..."), with the kind
// of the read's error (Corrupt when the document was read but could not be used).
platform::Result<JogoCarregado> lerJogoInstalado(const platform::Storage& storage, platform::Log& log, int idDB,
                                                 paths::GameKind kind);

} // namespace vilmora
