/*
 * Keeps the installed-game lists in memory, one per kind, loading each from its file on first use.
 * apagar goes through instaladosCarregados, so the removal code gets a loaded list along with the
 * matching folder and file. tamanhoAnunciado reads only what is already loaded.
 */
#include "server/listas_jogos.h"

#include "server/catalogo.h"
#include "server/remocao.h"
#include "server/transferencia.h"

#include <utility>

namespace vilmora {

namespace {

std::filesystem::path ficheiroDe(const platform::Storage& storage, paths::GameKind kind)
{
    return kind == paths::GameKind::Private ? paths::listaJogosPrivadosFile(storage)
                                            : paths::listaJogosProntosFile(storage);
}

} // namespace

std::optional<JogoprontoLista>& ListasJogos::instalados(paths::GameKind kind)
{
    return kind == paths::GameKind::Private ? lista_jogosPrivados : lista_jogosprontos;
}

platform::Result<JogoprontoLista*> ListasJogos::instaladosCarregados(const platform::Storage& storage,
                                                                     paths::GameKind kind)
{
    auto& lista = instalados(kind);
    // A failed read leaves the list unset, so the next call tries the file again instead of
    // working with an empty list.
    if (!lista)
        lista = VILMORA_TRY(catalogo::lerListaLocal(storage, ficheiroDe(storage, kind)));
    // Points into this object's own list, so changes made through it are seen by later calls.
    return &*lista;
}

platform::Result<void> ListasJogos::apagar(platform::Storage& storage, int idDB, paths::GameKind kind)
{
    JogoprontoLista* lista = VILMORA_TRY(instaladosCarregados(storage, kind));
    return remocao::apagarJogoInstalado(storage, paths::gameFolder(storage, idDB, kind), *lista,
                                        ficheiroDe(storage, kind), idDB);
}

std::uint64_t ListasJogos::tamanhoAnunciado(int idDB) const
{
    // A game announces its size in the catalogue; a private one is looked up without it.
    for (const auto* lista : {&lista_jogosParaDescarregar, &lista_jogosprontos, &lista_jogosPrivados})
        if (*lista)
            for (const Jogopronto& j : (*lista)->data)
                if (j.id == idDB) {
                    // A size that converts to 0 bytes does not end the search, because a later
                    // list may hold the same id with a real size.
                    if (const std::uint64_t bytes = transferencia::bytesDeMB(j.tamanhoMB); bytes > 0)
                        return bytes;
                }
    return 0;
}

} // namespace vilmora
