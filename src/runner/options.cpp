#include "runner/options.h"

#include "runner/script.h"

#include <cstdlib>

namespace vilmora {

namespace {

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

DefaultFolders defaultFolders(const EnvironmentLookup& env, const std::filesystem::path& executableDir)
{
    DefaultFolders folders;
    folders.data = xdgFolder(env, "XDG_DATA_HOME", ".local/share");
    folders.cache = xdgFolder(env, "XDG_CACHE_HOME", ".cache");
    // The build's asset folder carries the pinned root certificate; the source folder does not.
    std::error_code ec;
    folders.assets = std::filesystem::is_directory(VILMORA_BUILD_ASSETS, ec) ? VILMORA_BUILD_ASSETS
                                                                             : VILMORA_SOURCE_ASSETS;
    if (!executableDir.empty()) {
        const auto installed = executableDir.parent_path() / "share" / "vilmora" / "assets";
        if (std::filesystem::is_directory(installed, ec))
            folders.assets = installed;
    }
    return folders;
}

EnvironmentLookup processEnvironment()
{
    return [](std::string_view name) -> std::optional<std::string> {
        if (const char* value = std::getenv(std::string(name).c_str()))
            return std::string(value);
        return std::nullopt;
    };
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, const DefaultFolders& defaults)
{
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    o.dataDir = defaults.data;
    o.cacheDir = defaults.cache;
    o.assetsDir = defaults.assets;

    auto fail = [&parsed](std::string message) {
        parsed.outcome = ParsedCommandLine::Outcome::Error;
        parsed.error = std::move(message);
        return parsed;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.outcome = ParsedCommandLine::Outcome::Help;
            return parsed;
        }
        if (arg == "--headless") {
            o.display = DisplayMode::Headless;
            continue;
        }
        if (arg == "--deny-permissions") {
            o.denyPermissions = true;
            continue;
        }
        // Every other option takes one value, as "--name VALUE" or "--name=VALUE".
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        static const char* const withValue[] = {"--script", "--data-dir", "--cache-dir", "--assets-dir",
                                                "--api", "--storage", "--web", "--tiles", "--tiles-file", "--nmea",
                                                "--ar-engine", "--camera", "--camera-intrinsics", "--camera-fov",
                                                "--sensor-device", "--sensor-name"};
        bool known = false;
        for (const char* option : withValue)
            known = known || name == option;
        if (!known)
            return fail(arg.starts_with("-") ? "unknown option " + arg : "unexpected argument " + arg);
        if (!value) {
            if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
                return fail("option " + name + " needs a value");
            value = args[++i];
        }
        if (value->empty())
            return fail("option " + name + " needs a value");

        if (name == "--script")
            o.script = *value;
        else if (name == "--data-dir")
            o.dataDir = *value;
        else if (name == "--cache-dir")
            o.cacheDir = *value;
        else if (name == "--assets-dir")
            o.assetsDir = *value;
        else if (name == "--api")
            o.api = *value;
        else if (name == "--storage")
            o.storage = *value;
        else if (name == "--tiles")
            o.tiles = *value;
        else if (name == "--tiles-file")
            o.tilesFile = *value;
        else if (name == "--nmea")
            o.nmea = *value;
        else if (name == "--sensor-device")
            o.sensorDevice = *value;
        else if (name == "--sensor-name")
            o.sensorName = *value;
        else if (name == "--web")
            o.web = *value;
        else if (name == "--ar-engine") {
            if (*value != "opencv" && *value != "fake")
                return fail("unknown AR engine " + *value + " (there are: opencv, fake)");
            o.arEngine = *value;
        } else if (name == "--camera")
            o.camera = *value;
        else if (name == "--camera-intrinsics")
            o.cameraIntrinsics = *value;
        else {
            char* end = nullptr;
            o.cameraFov = std::strtod(value->c_str(), &end);
            if (end != value->c_str() + value->size() || !(o.cameraFov > 0 && o.cameraFov < 180))
                return fail("option --camera-fov needs degrees between 0 and 180");
        }
    }
    // A camera means the engine that reads it.
    if ((o.camera || o.cameraIntrinsics) && !o.arEngine)
        o.arEngine = "opencv";
    return parsed;
}

std::string usageText(std::string_view program)
{
    std::string text = "Usage: ";
    text += program;
    text += " [options]\n"
            "\n"
            "Options:\n"
            "  --headless          run without a window\n"
            "  --script FILE       run the script FILE (commands below) and exit with 0 when every\n"
            "                      line held, else 1\n"
            "  --data-dir DIR      the app's data folder (default: XDG data home/vilmora)\n"
            "  --cache-dir DIR     the app's cache folder (default: XDG cache home/vilmora)\n"
            "  --assets-dir DIR    the folder with screens/, templates/ and images/\n"
            "  --api URL           base address of the platform's API (both production and development)\n"
            "  --storage URL       base address of the platform's file storage (both)\n"
            "  --web URL           the platform's web host (privacy page, site address)\n"
            "  --tiles URL         map tiles from this address template, e.g.\n"
            "                      https://host/tiles/{z}/{x}/{y}.png (default: none, a plain map)\n"
            "  --tiles-file FILE   map tiles from an MBTiles file, without network\n"
            "  --nmea FILE         replay the NMEA route FILE as the device's location\n"
            "  --ar-engine opencv  the AR engine: image targets found and tracked on camera frames\n"
            "  --ar-engine fake    the scripted AR engine: targets tracked as the script's `target`\n"
            "                      and `vbutton` commands say\n"
            "  --camera CAMERA     the AR camera: a V4L2 device (0, /dev/video0), a video file or a\n"
            "                      folder of pictures played in file-name order, again and again\n"
            "  --camera-intrinsics FX,FY,CX,CY  the camera's focal lengths and centre in pixels\n"
            "  --camera-fov DEG    else its horizontal field of view (default 60)\n"
            "  --sensor-device PATH  read the environmental sensor from this serial device (e.g.\n"
            "                      /dev/rfcomm0, or the terminal that vilmora-sensor-sim prints)\n"
            "                      instead of Bluetooth\n"
            "  --sensor-name NAME  the name the sensor device is listed under (default: its path);\n"
            "                      \"Vilmora PM ...\" is a particle sensor, \"Vilmora SOM ...\" a noise one\n"
            "  --deny-permissions  refuse the location and Bluetooth permissions when asked\n"
            "  --help              show this text\n"
            "\n"
            "Script commands, one a line ('#' starts a comment):\n";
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
