#include "runner/app_setup.h"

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
      platform{log, clock, storage, images, device, &http, &zip, &x509},
      core(platform)
{
}

platform::Result<std::unique_ptr<App>> makeApp(const Options& options, ClockKind clockKind)
{
    auto app = std::make_unique<App>(options, clockKind);
    for (const auto& folder : {options.dataDir, options.cacheDir})
        if (auto made = app->storage.createDirectories(folder); !made)
            return platform::Error{"cannot create " + folder.string() + ": " + made.message()};
    if (!app->storage.exists(options.assetsDir / "screens" / "main.json"))
        return platform::Error{"no screens/main.json in the asset folder " + options.assetsDir.string()};

    std::map<std::string, std::string> overrides;
    for (auto& [key, value] : configOverrides(options))
        overrides[key] = value;

    // Texts are measured with the font the window draws with, in a headless run too.
    if (const auto file = platform::stb::findDejaVuSans(); file.empty()) {
        app->log.warning("[Text] no DejaVu Sans font (fonts-dejavu-core); texts are measured with fixed widths");
    } else if (auto font = platform::stb::StbFontMetrics::load(file); !font) {
        app->log.warning("[Text] " + font.message() + "; texts are measured with fixed widths");
    } else {
        app->fonts = std::move(font.value());
        app->engine.setFontMetrics(app->fonts.get());
    }

    if (auto loaded = app->core.loadMainScreen(std::move(overrides)); !loaded)
        return platform::Error{"cannot load the main screen: " + loaded.message()};
    return app;
}

} // namespace vilmora
