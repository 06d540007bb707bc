#pragma once
// ListasJogos: the game panel's three lists — the installed public games, the catalogue's games still
// to download and the installed private games. Each stays absent until the first catalogue refresh.
// The catalogue refresh and the installs fill them; the game panel lists from them and deletes
// through them. The app's wiring owns the one instance.

#include "content/jogopronto.h"
#include "content/storage_paths.h"
#include "platform/result.h"
#include "platform/storage.h"

#include <cstdint>
#include <optional>

namespace vilmora {

class ListasJogos {
public:
    // The list of installed games of `kind` as kept here.
    std::optional<JogoprontoLista>& instalados(paths::GameKind kind);
    // The same, read from its file when none is kept yet.
    platform::Result<JogoprontoLista*> instaladosCarregados(const platform::Storage& storage, paths::GameKind kind);
    // Deletes the installed game `idDB`: its folder and its entry in its list and the list's file.
    platform::Result<void> apagar(platform::Storage& storage, int idDB, paths::GameKind kind);
    // The package size the lists announce for `idDB`, in bytes; 0 when none does.
    std::uint64_t tamanhoAnunciado(int idDB) const;

    std::optional<JogoprontoLista> lista_jogosprontos;
    std::optional<JogoprontoLista> lista_jogosParaDescarregar;
    std::optional<JogoprontoLista> lista_jogosPrivados;
};

} // namespace vilmora
