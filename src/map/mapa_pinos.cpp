// MapaOnline: the pins of free exploration and of the game being played.

#include "map/mapa_online.h"

#include "content/lg_text.h"
#include "content/marcadores.h"
#include "content/storage_paths.h"
#include "content/textos.h"
#include "map/mapa_shell.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"

#include <algorithm>
#include <cmath>

namespace vilmora {

namespace {

// The markers a walk over the list covers: the first `total`, never past the end of the list.
std::size_t marcadoresAVer(const Marcadorlista& lista)
{
    // A negative total is raised to 0 before the cast, which would otherwise turn it into a huge
    // count. A total of -1 gives 0, and a total of 8 with five entries gives 5.
    return std::min(static_cast<std::size_t>(std::max(lista.total, 0)), lista.data.size());
}

} // namespace

// Relies on init having set m_map and emptied m_comPino. The list of games is read from storage at
// each rebuild, so a changed file takes effect with the next one.
void MapaOnline::vailivre()
{
    platform::Storage& storage = m_platform.storage;
    platform::Log& log = m_platform.log;
    const auto ficheiro = paths::listaJogosProntosFile(storage);
    // When the file is missing, unreadable or malformed, the list from an earlier rebuild stays in
    // use.
    if (storage.exists(ficheiro)) {
        auto texto = storage.readText(ficheiro);
        auto lista = texto ? JogoprontoLista::CreateFromJSON(*texto) : platform::Result<JogoprontoLista>(texto.error());
        if (lista)
            listajogos = std::move(*lista);
        else
            log.warning("[MapaOnline] " + ficheiro.string() + ": " + lista.message());
    }
    const Linguas lg = manager ? manager->Lg() : PT;
    if (!listajogos || listajogos->data.empty()) {
        setAviso(m_textos.get("mapa", "sem_jogos", lg));
        return;
    }

    const platform::GeoPoint centro = m_map->centre();
    for (const Jogopronto& jogo : listajogos->data) {
        const auto marcadores =
            paths::marcadoresFile(paths::gameFolder(storage, jogo.id, paths::GameKind::Public));
        auto texto = storage.readText(marcadores);
        auto lista = texto ? Marcadorlista::CreateFromJSON(*texto) : platform::Result<Marcadorlista>(texto.error());
        // One game with bad markers is logged and passed over, and the remaining games still get
        // their pins.
        if (!lista) {
            log.warning("[MapaOnline] " + marcadores.string() + ": " + lista.message());
            continue;
        }
        const std::size_t n = marcadoresAVer(*lista);
        for (std::size_t i = 0; i < n; ++i) {
            const Marcadordata& marcador = lista->data[i];
            // A marker that occurs in several games gets one pin, labelled from the first game in
            // which it was near enough.
            if (m_comPino.contains(marcador.id))
                continue;
            const platform::DistanceKm d = m_map->distance(centro, {marcador.lng, marcador.lat});
            // Combines both parts into a straight-line distance: 0.3 km east and 0.3 km north is
            // about 0.42 and gets a pin, while 0.4 and 0.4 is about 0.57 and does not.
            if (std::hypot(d.eastWest, d.northSouth) < kRaioLivreKm)
                colocaPino(marcador, pickLg(lg, marcador.nome_pt, marcador.nome_en));
        }
    }
    // Removes the notice about missing games that an earlier rebuild may have left.
    setAviso("");
}

void MapaOnline::emjogo()
{
    // Done before the manager test, so a notice from free exploration disappears even when there
    // is no shell to ask for markers.
    setAviso("");
    if (!manager)
        return;
    const Marcadorlista& lista = manager->Lista_marcadores();
    const std::size_t n = marcadoresAVer(lista);
    for (std::size_t i = 0; i < n; ++i) {
        const Marcadordata& marcador = lista.data[i];
        // In a game every point is labelled in Portuguese, whatever the interface language.
        if (marcador.questao_id == 0 && !m_comPino.contains(marcador.id))
            colocaPino(marcador, marcador.nome_pt);
    }
}

} // namespace vilmora
