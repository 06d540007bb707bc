#pragma once
// The game panel's behaviours and their field bindings: Jogo and the game list's rows (Bt_Jogo).
// The app registers them beside its own; the game panel's tests register them alone.

namespace engine {
class BehaviourRegistry;
class ScreenLoader;
} // namespace engine

namespace platform {
struct Platform;
} // namespace platform

namespace vilmora {

class Textos;

// `platform`, `screens` and `textos` must outlive every behaviour the registry makes.
void registerGameBehaviours(engine::BehaviourRegistry& registry, platform::Platform& platform,
                            engine::ScreenLoader& screens, const Textos& textos);

} // namespace vilmora
