#include "runner/app_setup.h"

#include "app/app_behaviours.h"
#include "platform/opencv/make_engine.h"

#include <map>
#include <string>

namespace vilmora {

namespace {

platform::curl::CurlOptions curlOptions()
{
    platform::curl::CurlOptions options;
    // On a desktop a missing network shows up as request errors; loopback servers must stay usable.
    options.reachability = platform::curl::Reachability::Always;
    return options;
}

} // namespace

App::App(const Options& givenOptions, ClockKind clockKind)
    : options(givenOptions),
      clock(clockKind == ClockKind::Stepped ? static_cast<platform::Clock&>(steppedClock)
                                            : static_cast<platform::Clock&>(realClock)),
      storage(options.dataDir, options.cacheDir, options.assetsDir),
      device(log, options.display == DisplayMode::Headless ? platform::desktop::DesktopDevice::Mode::Headless
                                                           : platform::desktop::DesktopDevice::Mode::Window),
      http(curlOptions()),
      platform{log, clock, storage, images, device},
      engine(clock, log),
      resources(storage, images),
      screens(engine, resources, registry),
      context{platform, engine, screens}
{
    platform.http = &http;
    platform.zip = &zip;
    platform.x509 = &x509;
}

platform::Result<std::unique_ptr<App>> makeApp(const Options& options, ClockKind clockKind)
{
    auto app = std::make_unique<App>(options, clockKind);
    for (const auto& folder : {options.dataDir, options.cacheDir})
        if (auto made = app->storage.createDirectories(folder); !made)
            return platform::Error{"cannot create " + folder.string() + ": " + made.message()};
    if (!app->storage.exists(options.assetsDir / "screens" / "main.json"))
        return platform::Error{"no screens/main.json in the asset folder " + options.assetsDir.string()};

    registerAppBehaviours(app->registry, app->context);
    std::map<std::string, std::string> overrides;
    for (auto& [key, value] : configOverrides(options))
        overrides[key] = value;
    app->screens.setOverrides(std::move(overrides));

    platform::Http* http = app->platform.http;
    app->engine.onFrameStart([http] { http->pump(); });
    if (options.arEngine) {
        auto ar = platform::opencv::makeOpenCvArEngine(
            app->log, {options.camera, options.cameraIntrinsics, options.cameraFov});
        if (!ar)
            return platform::Error{ar.message()};
        app->ar = std::move(*ar);
        app->platform.ar = app->ar.get();
        app->engine.onFrameStart([ar = app->ar.get()] { ar->update(); });
    }

    if (auto loaded = app->screens.loadScreen("screens/main.json"); !loaded)
        return platform::Error{"cannot load the main screen: " + loaded.message()};
    return app;
}

} // namespace vilmora
