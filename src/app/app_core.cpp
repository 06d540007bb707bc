#include "app/app_core.h"

#include "app/app_behaviours.h"
#include "app/manager.h"
#include "engine/scene.h"
#include "platform/http.h"

namespace vilmora {

AppCore::AppCore(platform::Platform& givenPlatform)
    : platform(givenPlatform),
      engine(platform.clock, platform.log),
      resources(platform.storage, platform.images),
      screens(engine, resources, registry),
      api(platform),
      saves(platform.storage, platform.log),
      context{platform, engine, screens, textos, api, saves, lingua, listas}
{
    if (platform::Http* http = platform.http)
        engine.onFrameStart([http] { http->pump(); });
    registerAppBehaviours(registry, context);
}

platform::Result<void> AppCore::loadMainScreen(std::map<std::string, std::string> overrides)
{
    const std::string ficheiro = "texts/textos.json";
    textos = VILMORA_TRY(Textos::fromJson(VILMORA_TRY(resources.json(ficheiro)), ficheiro));
    screens.setOverrides(std::move(overrides));
    VILMORA_TRY(screens.loadScreen("screens/main.json"));
    return platform::success();
}

Manager* AppCore::manager()
{
    const engine::Node* node = engine.scene().root().child("Manager");
    return node ? node->component<Manager>() : nullptr;
}

} // namespace vilmora
