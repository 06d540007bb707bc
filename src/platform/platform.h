#pragma once
// Platform: the adapters the program chose, handed down to controllers as one bundle. The kinds that
// every controller may use are references; the kinds that need hardware or land with their own
// subsystem are pointers and may be null (a controller that needs one checks it and logs).

namespace platform {

class Log;
class Clock;
class Storage;
class ImageDecoder;
class Device;
class Http;
class Zip;
class X509Service;
class ArEngine;
class Map;
class Location;
class Permissions;
class BluetoothSerial;
class Audio;
class MoviePlayer;
class ModelLoader;

struct Platform {
    Log& log;
    Clock& clock;
    Storage& storage;
    ImageDecoder& images;
    Device& device;

    Http* http = nullptr;
    Zip* zip = nullptr;
    X509Service* x509 = nullptr;
    ArEngine* ar = nullptr;
    Map* map = nullptr;
    Location* location = nullptr;
    Permissions* permissions = nullptr;
    BluetoothSerial* bluetooth = nullptr;
    Audio* audio = nullptr;
    MoviePlayer* movies = nullptr;
    ModelLoader* models = nullptr;
};

} // namespace platform
