#pragma once
// AppContext: what every controller of the app is built with — the platform bundle, the engine that
// runs the frames, the loader that reads screens and row templates, and the app's text tables.

namespace platform {
struct Platform;
} // namespace platform

namespace engine {
class Engine;
class ScreenLoader;
} // namespace engine

namespace vilmora {

class Textos;

struct AppContext {
    platform::Platform& platform;
    engine::Engine& engine;
    engine::ScreenLoader& screens;
    const Textos& textos;
};

} // namespace vilmora
