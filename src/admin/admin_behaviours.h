#pragma once
// The console's behaviours and their field bindings: Admin and its list rows (Bt_Historial).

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
void registerAdminBehaviours(engine::BehaviourRegistry& registry, platform::Platform& platform,
                             engine::ScreenLoader& screens, const Textos& textos);

} // namespace vilmora
