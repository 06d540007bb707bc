#pragma once
// Registers the sensor controllers under their screen names: "Sensores" and "Seletor_dispositivos".

namespace platform {
struct Platform;
}
namespace engine {
class BehaviourRegistry;
class ScreenLoader;
} // namespace engine

namespace vilmora {

class Textos;

// `platform`, `screens` and `textos` must outlive every behaviour the registry makes.
void registerSensorBehaviours(engine::BehaviourRegistry& registry, platform::Platform& platform,
                              engine::ScreenLoader& screens, const Textos& textos);

} // namespace vilmora
