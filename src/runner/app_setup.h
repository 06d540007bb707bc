#pragma once
// App: the whole running program without its window — the adapters, the platform bundle, the
// engine, resources, screen loader and the app's behaviours, with the main screen loaded. The
// headless runner and the window both start from makeApp.

#include "runner/options.h"
#include "runner/stepped_clock.h"

#include "app/app_context.h"
#include "engine/behaviour_registry.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/screen_loader.h"
#include "platform/ar_engine.h"
#include "platform/curl/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/libzip/libzip_zip.h"
#include "platform/openssl/openssl_x509.h"
#include "platform/platform.h"
#include "platform/result.h"
#include "platform/spdlog/spdlog_log.h"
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
    std::unique_ptr<platform::ArEngine> ar; // with --ar-engine; outlives the engine's behaviours
    platform::Platform platform;
    engine::Engine engine;
    engine::Resources resources;
    engine::BehaviourRegistry registry;
    engine::ScreenLoader screens;
    AppContext context;
};

// Builds the app and loads screens/main.json; an error says which folder or which screen failed.
platform::Result<std::unique_ptr<App>> makeApp(const Options& options, ClockKind clockKind);

} // namespace vilmora
