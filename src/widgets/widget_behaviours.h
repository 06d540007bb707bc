#pragma once
// The media and touch widgets' entries in the behaviour registry, with their field bindings.

#include "widgets/widget_platform.h"

namespace engine {
class BehaviourRegistry;
}

namespace vilmora {

void registerWidgetBehaviours(engine::BehaviourRegistry& registry, WidgetPlatform platform);
// The touch widgets alone (for tests that load templates without the media players).
void registerTouchWidgets(engine::BehaviourRegistry& registry, WidgetPlatform platform);

} // namespace vilmora
