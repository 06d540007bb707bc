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

// Follows the link that Linux keeps to the running binary. The error_code overload turns a failure
// into an empty path instead of an exception.
std::filesystem::path executableDir()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// Prints the script's outcome and gives the exit status: 0 passed, 1 failed.
int finishScript(const std::string& name, const vilmora::ScriptRunner& script)
{
    // Any state other than Passed counts as a failure, so a script that has not finished also
    // gives 1 and reports on the error stream.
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

// The app the options describe and the script they name (its runner given the location and AR
// commands; no runner when no script is named), or nothing after printing why one cannot be made.
struct PreparedRun {
    // Declared before the script so that it is destroyed after it: the runner is built on the
    // app's engine, storage and clock, and its location command refers to the app.
    std::unique_ptr<vilmora::App> app;
    std::unique_ptr<vilmora::ScriptRunner> script;
    std::string scriptName;
    // Handed to the caller unloaded, because the window run has one more command to add before the
    // text may be loaded.
    std::string scriptText;
};

// Shared start of both kinds of run; they differ here only in the clock they ask for. The steps
// that can fail print their own message, so a caller that gets nothing back just returns 1.
std::optional<PreparedRun> prepareRun(const vilmora::Options& options, vilmora::ClockKind clock)
{
    auto made = vilmora::makeApp(options, clock);
    if (!made) {
        std::cerr << "vilmora: " << made.message() << "\n";
        return std::nullopt;
    }
    PreparedRun run{std::move(made).value(), nullptr, {}, {}};
    // Refers to the app on the heap, not to the pointer inside run, so the location command's
    // capture stays valid when run is moved out to the caller.
    vilmora::App& app = *run.app;
    vilmora::installStopSignals();
    if (!options.script)
        return run;
    run.scriptName = options.script->string();
    auto text = readScript(app, *options.script);
    if (!text)
        return std::nullopt;
    run.scriptText = std::move(*text);
    run.script = std::make_unique<vilmora::ScriptRunner>(app.engine, app.storage, app.realClock, &app.resources);
    vilmora::addLocationCommand(*run.script, [&app](const platform::LocationFix& fix) { app.location.setFix(fix); });
    // The AR commands drive the scripted AR engine, so a run without one gets a runner that lacks
    // them.
    if (app.scriptedAr)
        vilmora::addArCommands(*run.script, *app.scriptedAr);
    return run;
}

int runHeadlessApp(const vilmora::Options& options)
{
    auto run = prepareRun(options, vilmora::ClockKind::Stepped);
    if (!run)
        return 1;
    vilmora::App& app = *run->app;
    std::unique_ptr<vilmora::ScriptRunner>& script = run->script;
    const std::string& scriptName = run->scriptName;
    if (script) {
        // A script that does not load ends the run before the first frame, with the runner's own
        // report as the explanation.
        if (auto loaded = script->load(run->scriptText); !loaded)
            return finishScript(scriptName, *script);
    }

    const double step = app.steppedClock.step();
    // An absolute deadline that moves on by one step per call, so the time a frame takes comes out
    // of the sleep and delays do not add up. With a step of 0.02 s, a frame that took 5 ms is
    // followed by a sleep of about 15 ms; a deadline already past does not sleep.
    auto next = std::chrono::steady_clock::now();
    const vilmora::HeadlessLoop loop{
        app.engine, app.steppedClock, app.device, script.get(), [] { return vilmora::stopSignalled(); },
        [&next, step] {
            // Without a script the app keeps to real time.
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(step));
            std::this_thread::sleep_until(next);
        }};
    const vilmora::LoopEnd end = vilmora::runHeadless(loop);
    // The script's result decides the exit status whenever there is a script; how the loop ended
    // counts only for a run without one.
    if (script)
        return finishScript(scriptName, *script);
    return vilmora::exitStatus(end);
}

#if VILMORA_WITH_WINDOW
int runWindowApp(const vilmora::Options& options, int& argc, char** argv)
{
    auto run = prepareRun(options, vilmora::ClockKind::System);
    if (!run)
        return 1;
    vilmora::App& app = *run->app;
    std::unique_ptr<vilmora::ScriptRunner>& script = run->script;
    const std::string& scriptName = run->scriptName;
    const std::string& scriptText = run->scriptText;

    platform::qt::WindowHooks hooks;
    // The window passes its screenshot function in here, so this is the earliest point at which
    // the command can be added. The script is loaded after that, with the full set of commands in
    // place.
    hooks.onReady = [&](platform::qt::ScreenshotFunction save) {
        if (!script)
            return;
        vilmora::addScreenshotCommand(*script, app.storage, std::move(save));
        (void)script->load(scriptText); // a bad line leaves the runner failed; the first frame closes
    };
    // Returning false ends the window run: on a stop signal, or once a step leaves the script in a
    // state other than Running, whether it passed or failed. Without a script the stop signal is
    // the only reason given here.
    hooks.perFrame = [&] {
        if (vilmora::stopSignalled())
            return false;
        return !script || script->step() == vilmora::ScriptState::Running;
    };
    hooks.arView = vilmora::arViewSource(app);
    const int status = platform::qt::runWindow(argc, argv, app.engine, app.resources, app.device, app.storage,
                                               app.log, {}, hooks);
    // A failure of the window itself takes precedence over the script's result, which is then not
    // printed.
    if (status != 0 || !script)
        return status;
    script->abort("the window closed before the script ended");
    return finishScript(scriptName, *script);
}
#endif

} // namespace

int main(int argc, char** argv)
{
    // Skips the program name. The arguments are copied, so argc and argv are still as they came
    // when the window run receives them.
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
    // Differs from the 1 of a failed script or an app that could not be made, so a caller can tell
    // the cases apart.
    return 2;
#endif
}
