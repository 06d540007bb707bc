#pragma once
// Options: what the `vilmora` command line asks for, and the parser that reads it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

enum class DisplayMode { Window, Headless };

struct Options {
    DisplayMode display = DisplayMode::Window;
    std::optional<std::filesystem::path> script;
    std::filesystem::path dataDir;
    std::filesystem::path cacheDir;
    std::filesystem::path assetsDir;
    // Replace the base addresses and the web host that come with the screen, when given.
    std::optional<std::string> api;
    std::optional<std::string> storage;
    std::optional<std::string> web;
    // A sensor on a serial device (a bound RFCOMM port or a pseudo-terminal) instead of Bluetooth,
    // listed under `sensorName` (its path when not given).
    std::optional<std::filesystem::path> sensorDevice;
    std::optional<std::string> sensorName;
    // Refuse every runtime permission, to try the refusal path.
    bool denyPermissions = false;
    // The map's tiles: an address template with {z} {x} {y} (replaces the screen's "tiles_url"), or
    // an MBTiles file read instead of any network.
    std::optional<std::string> tiles;
    std::optional<std::filesystem::path> tilesFile;
    // An NMEA route replayed as the device's location.
    std::optional<std::filesystem::path> nmea;
    // The AR engine ("opencv", or "fake": the scripted one that the script's `target` and `vbutton`
    // drive) and its camera: a V4L2 device, a video file or a folder of pictures.
    std::optional<std::string> arEngine;
    std::optional<std::string> camera;
    std::optional<std::string> cameraIntrinsics; // "fx,fy,cx,cy" in pixels
    double cameraFov = 60.0;                     // horizontal, degrees, when no intrinsics are given
};

// What the command line amounts to: run with the options, print the usage and stop, or a mistake.
struct ParsedCommandLine {
    enum class Outcome { Run, Help, Error };
    Outcome outcome = Outcome::Run;
    Options options;
    std::string error; // for Outcome::Error: what was wrong, in one line
};

// Where the folders go when the command line does not say: <XDG data home>/vilmora,
// <XDG cache home>/vilmora and the asset folder of an installed copy, else the source tree's.
struct DefaultFolders {
    std::filesystem::path data;
    std::filesystem::path cache;
    std::filesystem::path assets;
};
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;
// `executableDir` is the folder of the running program (empty when unknown).
DefaultFolders defaultFolders(const EnvironmentLookup& env, const std::filesystem::path& executableDir);
EnvironmentLookup processEnvironment();

// Reads the arguments after the program name; folders not given take `defaults`.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, const DefaultFolders& defaults);

std::string usageText(std::string_view program);

// Configuration keys of the screen replaced by --api, --storage and --web.
std::vector<std::pair<std::string, std::string>> configOverrides(const Options& options);

} // namespace vilmora
