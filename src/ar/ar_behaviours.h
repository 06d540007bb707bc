#pragma once
// Registers the AR content's behaviours (builders, handlers, language families, hooks and touch
// behaviours) with their bindings, for screens and templates to name.

namespace engine {
class BehaviourRegistry;
} // namespace engine

namespace vilmora {

struct ArContext;

// The context's platform bundle and engine must outlive every behaviour made through the registry.
void registerArBehaviours(engine::BehaviourRegistry& registry, const ArContext& context);

} // namespace vilmora
