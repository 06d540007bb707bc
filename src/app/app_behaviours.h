#pragma once
// The single list of the app's behaviours: registers every controller a screen or row template may
// name, each with how it is made from the context and how its fields are bound.

namespace engine {
class BehaviourRegistry;
} // namespace engine

namespace vilmora {

struct AppContext;

// `context` must outlive every behaviour made through the registry.
void registerAppBehaviours(engine::BehaviourRegistry& registry, AppContext& context);

} // namespace vilmora
