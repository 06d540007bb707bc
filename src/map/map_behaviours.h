#pragma once
// Registers the map subsystem's behaviours (MapaOnline, Mapa, AR_cena) with their field bindings.

namespace engine {
class BehaviourRegistry;
}

namespace platform {
struct Platform;
}

namespace vilmora {

class Textos;

// `platform` and `textos` must outlive every behaviour the registry makes.
void registerMapBehaviours(engine::BehaviourRegistry& registry, platform::Platform& platform, const Textos& textos);

} // namespace vilmora
