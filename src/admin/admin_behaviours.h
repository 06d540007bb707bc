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

class ClienteApi;
class Textos;

// `platform`, `screens`, `api` and `textos` must outlive every behaviour the registry makes.
void registerAdminBehaviours(engine::BehaviourRegistry& registry, platform::Platform& platform,
                             engine::ScreenLoader& screens, ClienteApi& api, const Textos& textos);

} // namespace vilmora
