// vilmora-landmark-shots: opens the app in its window with the scripted AR engine, places each of
// the seven landmark presentations in the AR panel as its "raedu" question does, reports its marker
// in view and saves a screenshot of it over the still camera picture. Prints the files it wrote.

#include "app/manager.h"
#include "ar/ar_vilmora.h"
#include "game/jogo.h"
#include "platform/cli/option_table.h"
#include "platform/qt/window_runner.h"
#include "runner/app_setup.h"
#include "runner/ar_commands.h"
#include "runner/ar_view_source.h"
#include "runner/options.h"
#include "runner/screenshot_command.h"
#include "runner/script_runner.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace cli = platform::cli;

constexpr const char* kProgram = "vilmora-landmark-shots";

// Parsing stores the values straight into the caller's three paths, so those must stay alive while
// the table is in use, and they hold the arguments only once readArguments has run.
cli::Table optionTable(std::filesystem::path& assets, std::filesystem::path& data, std::filesystem::path& out)
{
    return {
        .usage = {"vilmora-landmark-shots --assets-dir DIR --data-dir DIR --out DIR"},
        .about = R"(Opens the app in its window with the scripted AR engine on the (new) data folder DIR, places each
landmark presentation in the AR panel with its marker in view, and saves landmark-<name>.png into
--out. Needs a display (or QT_QPA_PLATFORM=offscreen).
)",
        .options = {
            {"--assets-dir", "DIR", "the app's asset folder", cli::store(assets), cli::Required::Yes},
            {"--data-dir", "DIR", "the app's data folder, new or empty", cli::store(data), cli::Required::Yes},
            {"--out", "DIR", "where the screenshots go", cli::store(out), cli::Required::Yes},
        },
    };
}

// Identifier, marker name and how far ahead the marker lies, so that the model shows whole.
const struct {
    // Goes into the script as text, and the "landmark" command hands it on unchanged to
    // arVilmora->init.
    const char* id;
    // Serves twice, as the target "ImageTarget_<name>" and in the file name landmark-<name>.png,
    // so two rows with the same name would overwrite each other's screenshot.
    const char* name;
    // Kept as text because it is pasted in as the last of the three "tracked" numbers; negative
    // values lie in front of the camera, so "-3" is farther ahead than "-2.5".
    const char* distance;
} kLandmarks[] = {{"7", "azulejo", "-3"},  {"10", "deposito", "-2.5"}, {"15", "stailvena", "-2.5"},
                  {"17", "camara", "-2.5"}, {"21", "obelisco", "-3"},   {"25", "pontes", "-3"},
                  {"27", "lirios", "-2.5"}};

// Builds the whole run as one text: the way to the AR panel once, then a block per row of
// kLandmarks. The first row gives "landmark 7", "target ImageTarget_azulejo tracked 0 -0.2 -3", a
// screenshot to landmark-azulejo.png and "target ImageTarget_azulejo lost", with frames in
// between.
std::string script(const std::filesystem::path& out)
{
    // The taps come after a waitfor, so that nothing is tapped before it is on the screen. The two
    // waits after openar hold the first landmark back until the AR panel shows and window_panel is
    // gone.
    std::string s = "waitfor bt_avisovoltar shown 10\n"
                    "tap bt_avisovoltar\n"
                    "waitfor window_confirm shown 5\n"
                    "tap bt_f\n"
                    "frames 5\n"
                    "openar\n"
                    "waitfor ar_cena_panel shown 5\n"
                    "waitfor window_panel hidden 5\n"
                    "frames 5\n";
    for (const auto& l : kLandmarks) {
        const std::string target = std::string("ImageTarget_") + l.name;
        // The presentation is placed a few frames before its marker is reported, so it is already
        // in the scene when tracking starts.
        s += std::string("landmark ") + l.id + "\nframes 3\n";
        s += "target " + target + " tracked 0 -0.2 " + l.distance + "\nframes 10\n";
        s += "screenshot " + (out / ("landmark-" + std::string(l.name) + ".png")).string() + "\n";
        // Reporting the marker lost, and letting two frames pass, ends this landmark's tracking
        // before the next block replaces its presentation.
        s += "target " + target + " lost\nframes 2\n";
    }
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path assets, data, out;
    if (const auto stop = cli::readArguments(kProgram, optionTable(assets, data, out), argc, argv))
        return *stop;
    // is_empty throws on a path that does not exist, so exists is asked first; a folder still to
    // be made passes. This refusal ends with status 2, while failures after it end with 1 or the
    // window's own status.
    if (std::filesystem::exists(data) && !std::filesystem::is_empty(data)) {
        std::cerr << "vilmora-landmark-shots: the data folder " << data << " must be new or empty\n";
        return 2;
    }
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(out);

    vilmora::Options options;
    options.dataDir = data;
    options.cacheDir = data / "cache";
    options.assetsDir = assets;
    const std::string closed = "https://127.0.0.1:1/"; // nothing is fetched
    options.api = options.storage = options.web = closed;
    // The script's "target" lines need the scripted engine, which is reached through
    // app.scriptedAr below.
    options.arEngine = "fake";
    auto made = vilmora::makeApp(options, vilmora::ClockKind::System);
    if (!made) {
        std::cerr << "vilmora-landmark-shots: " << made.message() << "\n";
        return 1;
    }
    vilmora::App& app = **made;
    vilmora::ScriptRunner runner(app.engine, app.storage, app.realClock, &app.resources);
    vilmora::addArCommands(runner, *app.scriptedAr);
    // The AR panel as a game's question opens it; the game has no AR content of its own.
    runner.addCommand("openar", {0, 0}, [&app](const std::vector<std::string>&) -> platform::Result<void> {
        // Looked up when the command runs, not when it is registered: at registration the window
        // has not started yet, and the script opens the panel only after its first taps.
        vilmora::Manager* manager = app.core.manager();
        if (!manager || !manager->jogo)
            return platform::Error{"no Manager with a game panel on the screen"};
        if (manager->menugeral_panel)
            manager->menugeral_panel->setActive(false);
        manager->changePanel("arbookfromjogo");
        return platform::success();
    });
    // One presentation at a time, as the dispatcher places it for a question's `ra_intro`.
    runner.addCommand("landmark", {1, 1}, [&app](const std::vector<std::string>& a) -> platform::Result<void> {
        vilmora::Manager* manager = app.core.manager();
        if (!manager || !manager->arVilmora)
            return platform::Error{"no landmark dispatcher on the screen"};
        // The previous presentation goes before init places the new one; without this the
        // landmarks would pile up in the panel and show in later screenshots.
        manager->destroyArbooksMarkerContentContainer();
        // a[0] relies on the {1, 1} above, which holds the command to exactly one argument.
        manager->arVilmora->init(a[0]);
        return platform::success();
    });

    platform::qt::WindowHooks hooks;
    const std::string text = script(out);
    // The save function exists only once the window is ready, so the screenshot command is added
    // here, and before the load, because the script's lines use it. The lambda refers to runner,
    // app and text, which therefore have to outlive runWindow.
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
    // A window that ends normally is not enough: if it closes while the script is still running,
    // the state is not Passed and the run counts as failed.
    if (runner.state() != vilmora::ScriptState::Passed) {
        std::cerr << "vilmora-landmark-shots: " << runner.report() << "\n";
        return 1;
    }
    // These names are put together again from kLandmarks, not read from the disk, so they must be
    // built just as script() builds them.
    for (const auto& l : kLandmarks)
        std::cout << (out / ("landmark-" + std::string(l.name) + ".png")).string() << "\n";
    return 0;
}
