/*
 * Gives the registry a maker and a binder for each behaviour of the map. The maker passes the
 * constructor what it needs from the platform and the texts, and the binder ties the public
 * pointers to the names used on the screen, so those strings must match the screen's.
 */
#include "map/map_behaviours.h"

#include "engine/behaviour_registry.h"
#include "engine/binder.h"
#include "engine/button.h"
#include "engine/text.h"
#include "map/ar_cena.h"
#include "map/mapa.h"
#include "map/mapa_online.h"
#include "map/mapa_shell.h"
#include "platform/platform.h"

#include <functional>
#include <memory>

namespace vilmora {

namespace {

using engine::Binder;
using engine::Binding;

void bindMapaOnline(MapaOnline& m, Binder& b)
{
    b.component("manager", m.manager);
    b.component("aviso", m.aviso);
}

void bindArCena(AR_cena& a, Binder& b)
{
    // AR_cena uses manager without a null test, so this binding must stay among those not marked
    // optional.
    b.component("manager", a.manager);
    b.component("bt_voltar", a.bt_voltar);
    b.node("ar_cena_panel", a.ar_cena_panel);
    b.node("jogo_cena_panel", a.jogo_cena_panel);
    b.node("modolivre_panel", a.modolivre_panel);
    b.node("mapaOnline", a.mapaOnline);
    b.node("buttonPinARCena", a.buttonPinARCena, Binding::Optional);
    b.node("imageButtonPinARCena", a.imageButtonPinARCena, Binding::Optional);
    b.node("camaraARCena", a.camaraARCena, Binding::Optional);
    b.node("aviso_semcamara", a.aviso_semcamara, Binding::Optional);
    b.component("texto_semcamara", a.texto_semcamara, Binding::Optional);
}

} // namespace

void registerMapBehaviours(engine::BehaviourRegistry& registry, platform::Platform& platform, const Textos& textos)
{
    // The makers run after this call has returned, so they capture plain pointers by value instead
    // of references to the parameters.
    platform::Platform* p = &platform;
    const Textos* t = &textos;
    registry.add<MapaOnline>("MapaOnline", std::function<std::unique_ptr<MapaOnline>()>(
                                               [p, t] { return std::make_unique<MapaOnline>(*p, *t); }),
                             std::function<void(MapaOnline&, Binder&)>(bindMapaOnline));
    // Mapa takes nothing from the screen, hence the empty binder.
    registry.add<Mapa>("Mapa", std::function<std::unique_ptr<Mapa>()>([p] { return std::make_unique<Mapa>(*p); }),
                       std::function<void(Mapa&, Binder&)>([](Mapa&, Binder&) {}));
    // The AR engine is read from the platform when an AR_cena is made, not at registration; a null
    // one is accepted and counts as having no camera.
    registry.add<AR_cena>("AR_cena",
                          std::function<std::unique_ptr<AR_cena>()>(
                              [p, t] { return std::make_unique<AR_cena>(p->ar, *t); }),
                          std::function<void(AR_cena&, Binder&)>(bindArCena));
}

} // namespace vilmora
