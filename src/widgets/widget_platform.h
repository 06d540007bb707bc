#pragma once
// What the media widgets need from the platform: the players (null where the program has none),
// the device for the screen orientation, the log, and the AR engine's virtual buttons.

namespace platform {
class ArEngine;
class Audio;
class Device;
class Log;
class MoviePlayer;
} // namespace platform

namespace vilmora {

struct WidgetPlatform {
    platform::MoviePlayer* movies = nullptr;
    platform::Audio* audio = nullptr;
    platform::Device& device;
    platform::Log& log;
    platform::ArEngine* ar = nullptr; // for the virtual buttons; null without an AR engine
};

} // namespace vilmora
