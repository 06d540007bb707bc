#pragma once
// AppCore: the app wired over a platform bundle — the engine that runs the frames, the resources and
// screen loader, the state the shell shares with the panels (API client, player record, language,
// game lists), every behaviour of the app registered with what it is given, and the HTTP client
// (when there is one) pumped at the start of each frame. The program and every test harness of the app build it over
// their own adapters, then load the main screen.

#include "app/app_context.h"
#include "content/lingua_atual.h"
#include "content/save_system.h"
#include "content/textos.h"
#include "engine/behaviour_registry.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/screen_loader.h"
#include "platform/platform.h"
#include "platform/result.h"
#include "server/cliente_api.h"
#include "server/listas_jogos.h"

#include <map>
#include <string>

namespace vilmora {

class Manager;

class AppCore {
public:
    // The platform's adapters must outlive the core.
    explicit AppCore(platform::Platform& platform);
    AppCore(const AppCore&) = delete;
    AppCore& operator=(const AppCore&) = delete;

    // Reads the text tables (texts/textos.json), then loads screens/main.json with `overrides`
    // replacing values of its configuration; the error names the file, the node and the field.
    platform::Result<void> loadMainScreen(std::map<std::string, std::string> overrides = {});
    // The shell's controller once the main screen is loaded, else null.
    Manager* manager();

    platform::Platform& platform;
    engine::Engine engine;
    engine::Resources resources;
    engine::BehaviourRegistry registry;
    engine::ScreenLoader screens;
    Textos textos;
    ClienteApi api;
    SaveSystem saves;
    LinguaAtual lingua;
    ListasJogos listas;
    AppContext context;
};

} // namespace vilmora
