// The `vilmora` program: reads the command line, builds the app and runs it headless (with or
// without a script) or in a window.

#include "platform/cli/option_table.h"
#include "runner/app_setup.h"
#include "runner/headless_loop.h"
#include "runner/ar_commands.h"
#include "runner/location_command.h"
#include "runner/options.h"
#include "runner/screenshot_command.h"
#include "runner/script_runner.h"
#include "runner/stop_signals.h"

#if VILMORA_WITH_WINDOW
#include "platform/qt/window_runner.h"
#include "runner/ar_view_source.h"
#endif

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::filesystem::path executableDir()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// Prints the script's outcome and gives the exit status: 0 passed, 1 failed.
int finishScript(const std::string& name, const vilmora::ScriptRunner& script)
{
    const bool passed = script.state() == vilmora::ScriptState::Passed;
    (passed ? std::cout : std::cerr) << name << ": " << script.report() << std::endl;
    return passed ? 0 : 1;
}

// The script's text, or nothing after printing why it cannot be read.
std::optional<std::string> readScript(vilmora::App& app, const std::filesystem::path& file)
{
    auto text = app.storage.readText(file);
    if (!text) {
        std::cerr << "vilmora: cannot read the script " << file.string() << ": " << text.message() << "\n";
        return std::nullopt;
    }
    return std::move(*text);
}

// The app the options describe, or null after printing why it cannot be built.
std::unique_ptr<vilmora::App> buildApp(const vilmora::Options& options, vilmora::ClockKind clock)
{
    auto made = vilmora::makeApp(options, clock);
    if (!made) {
        std::cerr << "vilmora: " << made.message() << "\n";
        return nullptr;
    }
    vilmora::installStopSignals();
    return std::move(made).value();
}

// The script the command line names, its runner given the location and AR commands; `unreadable`
// after printing why its file cannot be read. No script named: no runner.
struct ScriptSetup {
    std::unique_ptr<vilmora::ScriptRunner> runner;
    std::string name;
    std::string text;
    bool unreadable = false;
};

ScriptSetup prepareScript(vilmora::App& app, const vilmora::Options& options)
{
    ScriptSetup setup;
    if (!options.script)
        return setup;
    setup.name = options.script->string();
    auto text = readScript(app, *options.script);
    if (!text) {
        setup.unreadable = true;
        return setup;
    }
    setup.text = std::move(*text);
    setup.runner = std::make_unique<vilmora::ScriptRunner>(app.engine, app.storage, app.realClock, &app.resources);
    vilmora::addLocationCommand(*setup.runner, [&app](const platform::LocationFix& fix) { app.location.setFix(fix); });
    if (app.scriptedAr)
        vilmora::addArCommands(*setup.runner, *app.scriptedAr);
    return setup;
}

int runHeadlessApp(const vilmora::Options& options)
{
    const auto built = buildApp(options, vilmora::ClockKind::Stepped);
    if (!built)
        return 1;
    vilmora::App& app = *built;
    ScriptSetup setup = prepareScript(app, options);
    if (setup.unreadable)
        return 1;
    std::unique_ptr<vilmora::ScriptRunner>& script = setup.runner;
    const std::string& scriptName = setup.name;
    const std::string& scriptText = setup.text;
    if (script) {
        if (auto loaded = script->load(scriptText); !loaded)
            return finishScript(scriptName, *script);
    }

    const double step = app.steppedClock.step();
    auto next = std::chrono::steady_clock::now();
    const vilmora::HeadlessLoop loop{
        app.engine, app.steppedClock, app.device, script.get(), [] { return vilmora::stopSignalled(); },
        [&next, step] {
            // Without a script the app keeps to real time.
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(step));
            std::this_thread::sleep_until(next);
        }};
    const vilmora::LoopEnd end = vilmora::runHeadless(loop);
    if (script)
        return finishScript(scriptName, *script);
    return vilmora::exitStatus(end);
}

#if VILMORA_WITH_WINDOW
int runWindowApp(const vilmora::Options& options, int& argc, char** argv)
{
    const auto built = buildApp(options, vilmora::ClockKind::System);
    if (!built)
        return 1;
    vilmora::App& app = *built;
    ScriptSetup setup = prepareScript(app, options);
    if (setup.unreadable)
        return 1;
    std::unique_ptr<vilmora::ScriptRunner>& script = setup.runner;
    const std::string& scriptName = setup.name;
    const std::string& scriptText = setup.text;

    platform::qt::WindowHooks hooks;
    hooks.onReady = [&](platform::qt::ScreenshotFunction save) {
        if (!script)
            return;
        vilmora::addScreenshotCommand(*script, app.storage, std::move(save));
        (void)script->load(scriptText); // a bad line leaves the runner failed; the first frame closes
    };
    hooks.perFrame = [&] {
        if (vilmora::stopSignalled())
            return false;
        return !script || script->step() == vilmora::ScriptState::Running;
    };
    hooks.arView = vilmora::arViewSource(app);
    const int status = platform::qt::runWindow(argc, argv, app.engine, app.resources, app.device, app.storage,
                                               app.log, {}, hooks);
    if (status != 0 || !script)
        return status;
    script->abort("the window closed before the script ended");
    return finishScript(scriptName, *script);
}
#endif

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = vilmora::parseCommandLine(args, vilmora::defaultFolders(vilmora::processEnvironment(), executableDir()));
    switch (parsed.outcome) {
    case vilmora::ParsedCommandLine::Outcome::Help:
        return platform::cli::showHelp(vilmora::usageText("vilmora"));
    case vilmora::ParsedCommandLine::Outcome::Error:
        return platform::cli::refuse("vilmora", parsed.error, vilmora::usageText("vilmora"));
    case vilmora::ParsedCommandLine::Outcome::Run:
        break;
    }
    if (parsed.options.display == vilmora::DisplayMode::Headless)
        return runHeadlessApp(parsed.options);
#if VILMORA_WITH_WINDOW
    return runWindowApp(parsed.options, argc, argv);
#else
    std::cerr << "vilmora: this build has no window; run it with --headless\n";
    return 2;
#endif
}
