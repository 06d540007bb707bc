#pragma once
// The landmark presentations' entries in the behaviour registry, with their field bindings.

namespace engine {
class BehaviourRegistry;
} // namespace engine

namespace vilmora {

struct ArContext;

// The context's platform bundle and engine must outlive every behaviour made through the registry.
void registerLandmarkBehaviours(engine::BehaviourRegistry& registry, const ArContext& context);

} // namespace vilmora
