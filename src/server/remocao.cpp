/*
 * Takes an installed game off the device and out of the local list. The steps run in a fixed
 * order, folder, entry in memory, saved list, and a failed step does not stop the next.
 */
#include "server/remocao.h"

#include "server/catalogo.h"

#include <algorithm>

namespace vilmora::remocao {

bool retirarDaLista(JogoprontoLista& lista, int id)
{
    auto found = std::find_if(lista.data.begin(), lista.data.end(), [id](const Jogopronto& j) { return j.id == id; });
    if (found == lista.data.end())
        return false;
    lista.data.erase(found);
    return true;
}

platform::Result<void> apagarJogoInstalado(platform::Storage& storage, const std::filesystem::path& pastaJogo,
                                           JogoprontoLista& lista, const std::filesystem::path& ficheiroLista, int id)
{
    // The result is held, not returned at once, so that the list is still updated.
    auto removida = storage.removeAll(pastaJogo);
    retirarDaLista(lista, id);
    auto gravada = catalogo::gravarLista(storage, ficheiroLista, lista);
    if (!removida)
        return removida;
    return gravada;
}

} // namespace vilmora::remocao
