#pragma once
// What the media widgets need from the platform: the players (null where the program has none),
// the device for the screen orientation, and the log.

namespace platform {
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
};

} // namespace vilmora
