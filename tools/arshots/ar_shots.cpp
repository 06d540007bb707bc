// vilmora-ar-shots: opens the app in its window with the scripted AR engine on a data folder holding
// a sample game of its own, opens that game's AR panel as a question's AR button does, and saves
// screenshots of the augmented marker (a mask tapped) and of the 3D object over the still camera
// picture. Prints the files it wrote, one a line.

#include "app/manager.h"
#include "game/jogo.h"
#include "platform/qt/window_runner.h"
#include "runner/app_setup.h"
#include "runner/ar_commands.h"
#include "runner/ar_view_source.h"
#include "runner/options.h"
#include "runner/screenshot_command.h"
#include "runner/script_runner.h"
#include "sample_game.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = R"(Usage: vilmora-ar-shots --assets-dir DIR --data-dir DIR --out DIR

Writes a sample game with an augmented marker and a 3D object into the (new) data folder DIR,
opens the app in its window with the scripted AR engine, and saves augmented-marker.png and
object3d.png into --out. Needs a display (or QT_QPA_PLATFORM=offscreen).
)";

std::string script(const std::filesystem::path& out)
{
    const std::string marker = "ImageTarget_" + arshots::kMarkerReference;
    const std::string object = "ImageTarget_" + arshots::kObjectReference;
    return "waitfor bt_avisovoltar shown 10\n"
           "tap bt_avisovoltar\n"
           "waitfor window_confirm shown 5\n"
           "tap bt_f\n"
           "frames 5\n"
           "openar\n"
           "waitfor ar_cena_panel shown 5\n"
           "waitfor window_panel hidden 5\n"
           "frames 10\n"
           // The object's model loads after its target was first reported lost, so it shows where
           // the target last was: at the camera. Seen once behind the camera and lost, it hides.
           "target " + object + " tracked 0 0 30\n"
           "frames 2\n"
           "target " + object + " lost\n"
           "target " + marker + " tracked 0 0 -4\n"
           "frames 5\n"
           "screenshot " + (out / "augmented-marker-found.png").string() + "\n"

           "tap ButtonMask_0\n"
           "frames 10\n"
           "screenshot " + (out / "augmented-marker.png").string() + "\n"
           "target " + marker + " lost\n"
           "target " + object + " tracked 0 -0.3 -1.6\n"
           "frames 20\n"
           "screenshot " + (out / "object3d.png").string() + "\n";
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path assets, data, out;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (args[i] == "--assets-dir" && hasValue) {
            assets = args[++i];
        } else if (args[i] == "--data-dir" && hasValue) {
            data = args[++i];
        } else if (args[i] == "--out" && hasValue) {
            out = args[++i];
        } else {
            std::cerr << "vilmora-ar-shots: unexpected argument '" << args[i] << "'\n" << kUsage;
            return 2;
        }
    }
    if (assets.empty() || data.empty() || out.empty()) {
        std::cerr << "vilmora-ar-shots: --assets-dir, --data-dir and --out are needed\n" << kUsage;
        return 2;
    }
    if (std::filesystem::exists(data) && !std::filesystem::is_empty(data)) {
        std::cerr << "vilmora-ar-shots: the data folder " << data << " must be new or empty\n";
        return 2;
    }
    if (const std::string error = arshots::writeSampleGame(data); !error.empty()) {
        std::cerr << "vilmora-ar-shots: " << error << "\n";
        return 1;
    }

    vilmora::Options options;
    options.dataDir = data;
    options.cacheDir = data / "cache";
    options.assetsDir = assets;
    const std::string closed = "https://127.0.0.1:1/"; // nothing is fetched
    options.api = options.storage = options.web = closed;
    options.arEngine = "fake";
    auto made = vilmora::makeApp(options, vilmora::ClockKind::System);
    if (!made) {
        std::cerr << "vilmora-ar-shots: " << made.message() << "\n";
        return 1;
    }
    vilmora::App& app = **made;
    vilmora::ScriptRunner runner(app.engine, app.storage, app.realClock, &app.resources);
    vilmora::addArCommands(runner, *app.scriptedAr);
    // As a question's AR button of the sample game: the game's AR panel with its builders.
    runner.addCommand("openar", {0, 0}, [&app](const std::vector<std::string>&) -> platform::Result<void> {
        vilmora::Manager* manager = app.core.manager();
        if (!manager || !manager->jogo)
            return platform::Error{"no Manager with a game panel on the screen"};
        // A game's question page is what the AR panel replaces; the menu is not behind it.
        if (manager->menugeral_panel)
            manager->menugeral_panel->setActive(false);
        manager->jogo->idDB = arshots::kSampleGameId;
        manager->jogo->isJogoPrivado = false;
        manager->changePanel("arbookfromjogo");
        return platform::success();
    });

    platform::qt::WindowHooks hooks;
    const std::string text = script(out);
    hooks.onReady = [&](platform::qt::ScreenshotFunction save) {
        vilmora::addScreenshotCommand(runner, app.storage, std::move(save));
        (void)runner.load(text);
    };
    hooks.perFrame = [&] { return runner.step() == vilmora::ScriptState::Running; };
    hooks.arView = vilmora::arViewSource(app);
    const int status = platform::qt::runWindow(argc, argv, app.engine, app.resources, app.device, app.storage,
                                               app.log, {}, hooks);
    if (status != 0)
        return status;
    if (runner.state() != vilmora::ScriptState::Passed) {
        std::cerr << "vilmora-ar-shots: " << runner.report() << "\n";
        return 1;
    }
    std::cout << (out / "augmented-marker.png").string() << "\n" << (out / "object3d.png").string() << "\n";
    return 0;
}
