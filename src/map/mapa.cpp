/*
 * Creates one marker at start, then moves it and redraws the map on each location fix. Without a
 * map nothing is created; without a location service the marker stays at its first position, 0, 0.
 */
#include "map/mapa.h"

#include "map/mapa_textos.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vilmora {

void Mapa::start()
{
    platform::Map* map = m_platform.map;
    if (!map) {
        m_platform.log.error("[Mapa] no map component");
        return;
    }
    playerMarker = &map->createMarker(mapa_textos::kPlayer, {0.0, 0.0}, nullptr, mapa_textos::kPlayer);
    if (!m_platform.location) {
        m_platform.log.error("[Mapa] no location service component");
        return;
    }
    // The callback tests this handle, so a fix that arrives once the behaviour is gone is dropped.
    engine::Handle<Mapa> self(this);
    m_subscricao = m_platform.location->onPositionChanged([self, map](const platform::LocationFix& fix) {
        if (!self)
            return;
        self->playerMarker->setPosition({fix.lng, fix.lat});
        map->redraw();
    });
}

void Mapa::onDestroy() { m_subscricao.reset(); }

} // namespace vilmora
