/*
 * Turns the program's arguments into an Options value and supplies the folders used when the
 * arguments name none. The caller first builds the default folders from an environment lookup and
 * the program's own folder, then hands them to the parser, which copies them in before reading so
 * that an option overwrites its default. One option table, bound by reference to an Options
 * object, serves both the parsing and the usage text, so the two cannot drift apart. The script
 * section of the usage text comes from the script parser's own command list. A last step turns the
 * address options into configuration keys.
 */
#include "runner/options.h"

#include "platform/cli/option_table.h"
#include "runner/script.h"

#include <cstdlib>

namespace vilmora {

using platform::Error;
using platform::Result;
namespace cli = platform::cli;

namespace {

// Takes the variable when it holds an absolute path, else the fallback below HOME, else the
// fallback below the working folder. With XDG_CACHE_HOME set to "cache" and HOME to "/home/u", the
// relative value is skipped and the result is "/home/u/.cache/vilmora". The folder is only named
// here, not created.
std::filesystem::path xdgFolder(const EnvironmentLookup& env, std::string_view variable, std::string_view fallback)
{
    // The XDG rules ignore a relative value.
    if (auto value = env(variable); value && !value->empty() && std::filesystem::path(*value).is_absolute())
        return std::filesystem::path(*value) / "vilmora";
    const auto home = env("HOME");
    const std::filesystem::path base = home && !home->empty() ? std::filesystem::path(*home) : std::filesystem::path(".");
    return base / fallback / "vilmora";
}

} // namespace

// The asset folder is chosen in rising order of preference: source tree, build folder, installed
// copy. Only the last two are tested for existence, so the source path is returned even when
// nothing is there.
DefaultFolders defaultFolders(const EnvironmentLookup& env, const std::filesystem::path& executableDir)
{
    DefaultFolders folders;
    folders.data = xdgFolder(env, "XDG_DATA_HOME", ".local/share");
    folders.cache = xdgFolder(env, "XDG_CACHE_HOME", ".cache");
    // The build's asset folder carries the pinned root certificate; the source folder does not.
    std::error_code ec;
    // The error_code overload keeps a failed lookup from throwing; it then counts as "not a
    // directory" and the next choice applies.
    folders.assets = std::filesystem::is_directory(VILMORA_BUILD_ASSETS, ec) ? VILMORA_BUILD_ASSETS
                                                                             : VILMORA_SOURCE_ASSETS;
    if (!executableDir.empty()) {
        // The installed layout puts the program in a sibling of "share": "/opt/v/bin" leads to
        // "/opt/v/share/vilmora/assets". The folder must come without a trailing slash, because
        // parent_path() would then strip only the slash.
        const auto installed = executableDir.parent_path() / "share" / "vilmora" / "assets";
        if (std::filesystem::is_directory(installed, ec))
            folders.assets = installed;
    }
    return folders;
}

EnvironmentLookup processEnvironment()
{
    // The name is copied into a string because getenv needs a terminating null, which a
    // string_view does not promise. The value is copied too, as the pointer may not survive a
    // later change to the environment. A variable set to nothing comes back as an empty string,
    // not as nullopt.
    return [](std::string_view name) -> std::optional<std::string> {
        if (const char* value = std::getenv(std::string(name).c_str()))
            return std::string(value);
        return std::nullopt;
    };
}

namespace {

// The comparison is exact, so "OpenCV" is refused. The engine is assigned only after the check,
// and an earlier choice survives a bad value.
Result<void> chooseArEngine(std::optional<std::string>& engine, const std::string& value)
{
    if (value != "opencv" && value != "fake")
        return Error{"unknown AR engine " + value + " (there are: opencv, fake)"};
    engine = value;
    return platform::success();
}

// The value is stored before it is checked, so after an error `degrees` holds the rejected number
// or 0 and must not be used.
Result<void> readFieldOfView(double& degrees, const std::string& value)
{
    char* end = nullptr;
    degrees = std::strtod(value.c_str(), &end);
    // The end pointer catches trailing text such as "60deg". An empty value passes that test but
    // reads as 0 and fails the range. Writing the range as a negated "inside" test also refuses
    // NaN, for which every comparison is false.
    if (end != value.c_str() + value.size() || !(degrees > 0 && degrees < 180))
        return Error{"option --camera-fov needs degrees between 0 and 180"};
    return platform::success();
}

std::string scriptHelp()
{
    std::string text = "Script commands, one a line ('#' starts a comment):\n";
    // The list includes the commands a host supplies, marked with what they need, whether or not
    // this run will supply them.
    for (const CommandHelp& command : scriptCommands()) {
        text += "  " + std::string(command.usage) + "\n      " + std::string(command.summary);
        if (!command.needs.empty())
            text += " (needs " + std::string(command.needs) + ")";
        text += "\n";
    }
    text += "PATH is a node's name or names from an ancestor down to it, '/' between them; levels\n"
            "between two names may be skipped (creditos_panel/bt_voltar), a leading '/' starts at the\n"
            "top level. CONDITION is shown, hidden, enabled, disabled (a button's state), text \"...\"\n"
            "(exact) or contains \"...\". DX and DY are layout units of the 1080 x 1920 screen.\n";
    return text;
}

// The command line of `vilmora`, read into `o`.
cli::Table commandLine(Options& o, std::string_view program)
{
    // The callbacks keep references into `o`, so it must outlive the table and stay at the same
    // address until reading is done.
    return {
        .usage = {std::string(program) + " [options]"},
        .options = {
            {"--headless", "", "run without a window",
             [&o](const std::string&) -> Result<void> {
                 o.display = DisplayMode::Headless;
                 return platform::success();
             }},
            {"--script", "FILE", "run the script FILE (commands below) and exit with 0 when every line held, else 1",
             cli::store(o.script)},
            {"--data-dir", "DIR", "the app's data folder (default: XDG data home/vilmora)", cli::store(o.dataDir)},
            {"--cache-dir", "DIR", "the app's cache folder (default: XDG cache home/vilmora)", cli::store(o.cacheDir)},
            {"--assets-dir", "DIR", "the folder with screens/, templates/ and images/", cli::store(o.assetsDir)},
            {"--api", "URL", "base address of the platform's API (both production and development)", cli::store(o.api)},
            {"--storage", "URL", "base address of the platform's file storage (both)", cli::store(o.storage)},
            {"--web", "URL", "the platform's web host (privacy page, site address)", cli::store(o.web)},
            {"--tiles", "URL",
             "map tiles from this address template, e.g. https://host/tiles/{z}/{x}/{y}.png (default: none, a plain map)",
             cli::store(o.tiles)},
            {"--tiles-file", "FILE", "map tiles from an MBTiles file, without network", cli::store(o.tilesFile)},
            {"--nmea", "FILE", "replay the NMEA route FILE as the device's location", cli::store(o.nmea)},
            {"--ar-engine", "ENGINE",
             "the AR engine: opencv (image targets found and tracked on camera frames; the default with --camera) "
             "or fake (the scripted one: targets tracked as the script's `target` and `vbutton` commands say)",
             [&o](const std::string& v) { return chooseArEngine(o.arEngine, v); }},
            {"--camera", "CAMERA",
             "the AR camera: a V4L2 device (0, /dev/video0), a video file or a folder of pictures in name order, looped",
             cli::store(o.camera)},
            {"--camera-intrinsics", "FX,FY,CX,CY", "the camera's focal lengths and centre in pixels",
             cli::store(o.cameraIntrinsics)},
            {"--camera-fov", "DEG", "else its horizontal field of view (default 60)",
             [&o](const std::string& v) { return readFieldOfView(o.cameraFov, v); }},
            {"--sensor-device", "PATH",
             "read the environmental sensor from this serial device (e.g. /dev/rfcomm0, or the terminal that "
             "vilmora-sensor-sim prints) instead of Bluetooth",
             cli::store(o.sensorDevice)},
            {"--sensor-name", "NAME",
             "the name the sensor device is listed under (default: its path); a particle sensor's name starts "
             "with \"Vilmora PM\", a noise sensor's with \"Vilmora SOM\"",
             cli::store(o.sensorName)},
            {"--deny-permissions", "", "refuse the location and Bluetooth permissions when asked",
             cli::raise(o.denyPermissions)},
        },
        .after = scriptHelp(),
    };
}

} // namespace

// On Error or Help the options hold the defaults plus whatever was read so far, and the engine
// choice below is not made. That choice waits until all arguments are read, so their order does
// not matter and an explicit --ar-engine wins: "--camera 0 --ar-engine fake" stays "fake". Giving
// --camera-fov alone selects no engine.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, const DefaultFolders& defaults)
{
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    o.dataDir = defaults.data;
    o.cacheDir = defaults.cache;
    o.assetsDir = defaults.assets;
    const auto read = cli::read(commandLine(o, "vilmora"), args);
    if (!read) {
        parsed.outcome = ParsedCommandLine::Outcome::Error;
        parsed.error = read.message();
        return parsed;
    }
    if (*read == cli::Outcome::Help) {
        parsed.outcome = ParsedCommandLine::Outcome::Help;
        return parsed;
    }
    // A camera means the engine that reads it.
    if ((o.camera || o.cameraIntrinsics) && !o.arEngine)
        o.arEngine = "opencv";
    return parsed;
}

std::string usageText(std::string_view program)
{
    // The table needs an object to bind to even when only its texts are printed.
    Options unused;
    return cli::helpText(commandLine(unused, program));
}

// One address replaces both the production and the development key, so it applies whichever of the
// two is read. The tests ask whether an option was given, not whether it is empty. Options that
// were not given add no pair, which leaves their keys alone, and --tiles-file has no key here.
std::vector<std::pair<std::string, std::string>> configOverrides(const Options& options)
{
    std::vector<std::pair<std::string, std::string>> overrides;
    if (options.api) {
        overrides.emplace_back("url_api_producao", *options.api);
        overrides.emplace_back("url_api_dev", *options.api);
    }
    if (options.storage) {
        overrides.emplace_back("url_storage_producao", *options.storage);
        overrides.emplace_back("url_storage_dev", *options.storage);
    }
    if (options.web)
        overrides.emplace_back("web_host", *options.web);
    if (options.tiles)
        overrides.emplace_back("tiles_url", *options.tiles);
    return overrides;
}

} // namespace vilmora
