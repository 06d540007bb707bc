#pragma once
// The media widgets' entries in the behaviour registry, with their field bindings.

#include "widgets/widget_platform.h"

namespace engine {
class BehaviourRegistry;
}

namespace vilmora {

void registerWidgetBehaviours(engine::BehaviourRegistry& registry, WidgetPlatform platform);

} // namespace vilmora
