#include "runner/app_setup.h"

#include "app/manager.h"
#include "ar/camera_lens.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "server/cliente_api.h"
#include "platform/tilemap/tile_map_setup.h"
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

// "https://host:port" of an address: what decides whether two addresses reach the same server.
std::string serverOf(const std::string& url)
{
    const auto scheme = url.find("://");
    if (scheme == std::string::npos)
        return {};
    return url.substr(0, url.find('/', scheme + 3));
}

// The tile map goes on the screen's map panel (the shell's "MapaOnline"); its tiles come from
// --tiles-file, else --tiles or the screen's "tiles_url", else nowhere.
void attachMap(App& app)
{
    Manager* manager = app.core.manager();
    engine::Node* panel = manager ? manager->mapaOnline : nullptr;
    if (!panel)
        return;
    platform::tilemap::TileSettings settings;
    settings.mbtilesFile = app.options.tilesFile;
    if (auto address = app.core.screens.config().string("tiles_url"); address)
        settings.address = *address;
    settings.userAgent = std::string("Vilmora/") + VILMORA_VERSION + " (outdoor learning games)";
    // Tiles from the platform's own server go over its pinned chain, like every other request to it.
    vilmora::ClienteApi* api = &app.core.api;
    platform::Http* http = &app.http;
    settings.makeRequest = [api, http](const std::string& url) -> std::shared_ptr<platform::HttpRequest> {
        if (api->certificados() && serverOf(url) == serverOf(api->enderecoApi()))
            return api->get(url);
        return http->get(url);
    };
    app.map = &platform::tilemap::attachTileMap(*panel, settings, {&app.http, app.storage, app.images, app.log});
    app.platform.map = app.map;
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
      // A headless run moves only where its script says; a window may use the system's source.
      location(log, {options.nmea, options.display == DisplayMode::Window}),
      permissions(options.denyPermissions ? platform::desktop::DesktopPermissions::Answer::Deny
                                          : platform::desktop::DesktopPermissions::Answer::Grant),
      // The sensor link: the serial device given with --sensor-device, else Qt Bluetooth in a window.
      serialSensor(options.sensorDevice ? std::make_unique<platform::serial::SerialBluetooth>(
                                              log, *options.sensorDevice, options.sensorName.value_or(""))
                                        : nullptr),
      qtBluetooth(!options.sensorDevice && options.display == DisplayMode::Window
                      ? std::make_unique<platform::qtbluetooth::QtBluetooth>(log)
                      : nullptr),
      // Complete before the core is made: the behaviours it registers keep the players they are given.
      platform{.log = log, .clock = clock, .storage = storage, .images = images, .device = device, .http = &http,
               .zip = &zip, .x509 = &x509, .location = &location, .permissions = &permissions,
               .bluetooth = serialSensor ? static_cast<platform::BluetoothSerial*>(serialSensor.get()) : qtBluetooth.get(),
               .audio = &media, .movies = &media},
      core(platform)
{
    platform.audio = &media;
    platform.movies = &media;
    platform.location = &location;
    platform.models = &models;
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
    app->engine.onFrameStart([media = &app->media, location = &app->location] {
        media->pump();
        location->pump();
    });
    app->engine.onFrameStart([serial = app->serialSensor.get(), qt = app->qtBluetooth.get()] {
        if (serial)
            serial->pump();
        if (qt)
            qt->pump();
    });
    if (options.arEngine == "fake") {
        auto scripted = std::make_unique<platform::scripted_ar::ScriptedArEngine>();
        app->scriptedAr = scripted.get();
        app->ar = std::move(scripted);
    } else if (options.arEngine) {
        auto ar = platform::opencv::makeOpenCvArEngine(app->log, {options.camera, options.cameraIntrinsics, options.cameraFov});
        if (!ar)
            return platform::Error{ar.message()};
        app->ar = std::move(*ar);
    }
    if (app->ar) {
        app->platform.ar = app->ar.get();
        app->engine.onFrameStart([ar = app->ar.get(), loop = &app->engine] {
            ar->update();
            // A camera engine's picture sets the AR camera's lens; the scripted engine has none.
            if (const auto frame = ar->cameraFrame())
                if (engine::Camera* camera = loop->scene().mainCamera())
                    matchCameraToPicture(*camera, *frame, engine::Canvas::kReferenceSize);
        });
    }

    if (auto loaded = app->core.loadMainScreen(std::move(overrides)); !loaded)
        return platform::Error{"cannot load the main screen: " + loaded.message()};
    attachMap(*app);
    return app;
}

} // namespace vilmora
