#pragma once
// ArContext: what the AR content asks of the program — the platform bundle, the engine (scene,
// frames, tasks), the instantiation of layout templates by resource path, and the state the AR
// content of one app shares while it runs. The app shell builds it; src/ar knows nothing else of
// the shell.

#include "engine/node.h"
#include "platform/result.h"

#include <functional>
#include <memory>
#include <string_view>

namespace platform {
struct Platform;
} // namespace platform

namespace engine {
class Config;
class Engine;
} // namespace engine

namespace vilmora {

class ArContentState;
std::shared_ptr<ArContentState> makeArContentState();

struct ArContext {
    // `values` are added to the screen's configuration for the copy's own bindings ({"config": key}),
    // so that a copy made for one content folder binds that folder.
    using Instantiate = std::function<platform::Result<engine::Node*>(std::string_view templatePath, engine::Node* parent,
                                                                      const engine::Config& values)>;

    platform::Platform& platform;
    engine::Engine& engine;
    Instantiate instantiate;
    // Every copy of the context shares the one made with it.
    std::shared_ptr<ArContentState> content = makeArContentState();
};

} // namespace vilmora
