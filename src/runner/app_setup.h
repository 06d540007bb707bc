#pragma once
// App: the whole running program without its window — the real adapters and the platform bundle
// under the app core, with the main screen loaded. The headless runner and the window both start
// from makeApp.

#include "runner/options.h"
#include "runner/stepped_clock.h"

#include "app/app_core.h"
#include "platform/ar_engine.h"
#include "platform/curl/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_permissions.h"
#include "platform/libzip/libzip_zip.h"
#include "platform/openssl/openssl_x509.h"
#include "platform/platform.h"
#include "platform/qtmultimedia/qt_media.h"
#include "platform/qtbluetooth/qt_bluetooth.h"
#include "platform/qtpositioning/qt_location.h"
#include "platform/assimp/assimp_models.h"
#include "platform/scripted_ar/scripted_ar_engine.h"
#include "platform/serial/serial_bluetooth.h"
#include "platform/tilemap/tile_map.h"
#include "platform/result.h"
#include "platform/spdlog/spdlog_log.h"
#include "platform/stb/stb_font_metrics.h"
#include "platform/stb/stb_image_decoder.h"
#include "platform/stdlib/file_storage.h"
#include "platform/stdlib/system_clock.h"

#include <memory>

namespace vilmora {

// Real time for a window; a clock stepped once per frame for headless runs.
enum class ClockKind { System, Stepped };

struct App {
    App(const Options& options, ClockKind clockKind);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Options options;
    platform::spdlog::SpdlogLog log;
    platform::stdlib::SystemClock realClock;
    SteppedClock steppedClock;
    platform::Clock& clock; // the one the engine reads: realClock or steppedClock
    platform::stdlib::FileStorage storage;
    platform::stb::StbImageDecoder images;
    platform::desktop::DesktopDevice device;
    platform::curl::CurlHttp http;
    platform::libzip::LibzipZip zip;
    platform::openssl::OpenSslX509 x509;
    platform::qtmultimedia::QtMedia media{log};
    platform::qtpositioning::QtLocation location;
    platform::assimp::AssimpModels models;
    platform::desktop::DesktopPermissions permissions;
    // The sensor link: the serial device given with --sensor-device, else Qt Bluetooth in a window
    // (a headless run without a device has no sensor link).
    std::unique_ptr<platform::serial::SerialBluetooth> serialSensor;
    std::unique_ptr<platform::qtbluetooth::QtBluetooth> qtBluetooth;
    std::unique_ptr<platform::ArEngine> ar; // with --ar-engine; outlives the behaviours holding its targets
    platform::scripted_ar::ScriptedArEngine* scriptedAr = nullptr; // the same, with --ar-engine fake
    platform::Platform platform;
    std::unique_ptr<platform::FontMetrics> fonts; // the window's typeface, for laying texts out; outlives core
    AppCore core;
    engine::Engine& engine = core.engine;
    engine::Resources& resources = core.resources;
    platform::tilemap::TileMap* map = nullptr; // on the screen's "MapaOnline", when it has one
};

// Builds the app and loads screens/main.json; an error says which folder or which screen failed.
platform::Result<std::unique_ptr<App>> makeApp(const Options& options, ClockKind clockKind);

} // namespace vilmora
