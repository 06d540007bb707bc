#pragma once
// The device the app runs on: vibration, screen orientation, opening a web address in the system
// browser, quitting, the build's version text, whether it is a mobile device and its language.

#include "platform/result.h"

#include <string>
#include <string_view>

namespace platform {

enum class Orientation { Portrait, LandscapeLeft, LandscapeRight, PortraitUpsideDown, AutoRotation };

inline std::string_view orientationName(Orientation orientation)
{
    switch (orientation) {
    case Orientation::Portrait:
        return "Portrait";
    case Orientation::LandscapeLeft:
        return "LandscapeLeft";
    case Orientation::LandscapeRight:
        return "LandscapeRight";
    case Orientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case Orientation::AutoRotation:
        return "AutoRotation";
    }
    return "Unknown";
}

class Device {
public:
    virtual ~Device() = default;

    // One short vibration.
    virtual void vibrate() = 0;

    virtual void setOrientation(Orientation orientation) = 0;
    virtual Orientation orientation() const = 0;

    // Hands an http or https address to the system browser and returns at once; other addresses are
    // refused. Success means the browser was asked, not that the page loaded.
    virtual Result<void> openUrl(std::string_view url) = 0;

    // Asks the app to end; the window or runner stops once it sees quitRequested().
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;

    // The build's version, e.g. "0.1.0".
    virtual std::string versionText() const = 0;
    virtual bool isMobile() const = 0;
    // The device's language as a locale name ("pt_PT", "en_GB", "es_ES"); empty when not known.
    virtual std::string systemLanguage() const { return {}; }
};

} // namespace platform
