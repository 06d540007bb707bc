#pragma once
// AppContext: what every controller of the app is built with — the platform bundle, the engine that
// runs the frames, the loader that reads screens and row templates, the app's text tables, and the
// state the shell shares with the panels: the API client, the player record's storage, the
// interface language and the game lists.

namespace platform {
struct Platform;
} // namespace platform

namespace engine {
class Engine;
class ScreenLoader;
} // namespace engine

namespace vilmora {

class ClienteApi;
class ListasJogos;
class SaveSystem;
class Textos;
struct LinguaAtual;

struct AppContext {
    platform::Platform& platform;
    engine::Engine& engine;
    engine::ScreenLoader& screens;
    const Textos& textos;
    ClienteApi& api;
    SaveSystem& saves;
    LinguaAtual& lingua;
    ListasJogos& listas;
};

} // namespace vilmora
