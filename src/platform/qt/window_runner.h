#pragma once
// The app's window: opens a portrait window that shows the engine's screen, ticks the engine at the
// display's rate and feeds it the pointer, touch, wheel and key events. No Qt type appears here, so
// the program's wiring includes it without pulling in Qt.

#include "platform/qt/camera_picture.h"
#include "platform/result.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class Engine;
class Resources;
} // namespace engine

namespace platform {
class Device;
class Log;
class Storage;
} // namespace platform

namespace platform::qt {

struct WindowOptions {
    std::string title = "Vilmora";
    // The window's icon; empty: images/app_icon.png in the asset folder.
    std::filesystem::path icon;
    // Initial size in logical pixels, shrunk to fit the screen when needed.
    int width = 540;
    int height = 960;
};

// Saves what the window shows, at the reference canvas size (1080 x 1920), as a PNG file written
// whole. Valid while runWindow runs.
using ScreenshotFunction = std::function<Result<void>(const std::filesystem::path& file)>;

struct WindowHooks {
    // Runs after every engine tick (e.g. a script runner's step); returning false closes the window.
    std::function<bool()> perFrame;
    // Runs once before the first frame with the window's screenshot function (e.g. to register the
    // script command "screenshot FILE.png").
    std::function<void(ScreenshotFunction)> onReady;
    // The AR view under the screen; empty: none.
    ArViewSource arView;
};

// Runs the window until it is closed, perFrame returns false or the device's quit is requested.
// Returns 0, or 1 when no window could be opened (the reason is logged).
int runWindow(int& argc, char** argv, engine::Engine& engine, engine::Resources& resources, Device& device,
              Storage& storage, Log& log, const WindowOptions& options, const WindowHooks& hooks);

} // namespace platform::qt
