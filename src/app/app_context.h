#pragma once
// AppContext: what every controller of the app is built with — the platform bundle, the engine that
// runs the frames and the loader that reads screens and row templates.

namespace platform {
struct Platform;
} // namespace platform

namespace engine {
class Engine;
class ScreenLoader;
} // namespace engine

namespace vilmora {

struct AppContext {
    platform::Platform& platform;
    engine::Engine& engine;
    engine::ScreenLoader& screens;
};

} // namespace vilmora
