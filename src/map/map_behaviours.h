#pragma once
// Registers the map subsystem's behaviours (MapaOnline, Mapa, AR_cena) with their field bindings.

namespace engine {
class BehaviourRegistry;
}

namespace platform {
struct Platform;
}

namespace vilmora {

void registerMapBehaviours(engine::BehaviourRegistry& registry, platform::Platform& platform);

} // namespace vilmora
