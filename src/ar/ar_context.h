#pragma once
// ArContext: what the AR content asks of the program — the platform bundle, the engine (scene,
// frames, tasks) and the instantiation of layout templates by resource path. The app shell builds
// it; src/ar knows nothing else of the shell.

#include "engine/node.h"
#include "platform/result.h"

#include <functional>
#include <string_view>

namespace platform {
struct Platform;
} // namespace platform

namespace engine {
class Engine;
} // namespace engine

namespace vilmora {

struct ArContext {
    using Instantiate = std::function<platform::Result<engine::Node*>(std::string_view templatePath, engine::Node* parent)>;

    platform::Platform& platform;
    engine::Engine& engine;
    Instantiate instantiate;
};

} // namespace vilmora
