#pragma once
// A device that records what it was asked: vibrations, orientations, opened addresses and quits.
// openUrl answers with `openUrlError` when it is set, else success.

#include "platform/device.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fakes {

class FakeDevice : public platform::Device {
public:
    void vibrate() override { ++vibrations; }

    void setOrientation(platform::Orientation orientation) override
    {
        orientations.push_back(orientation);
        current = orientation;
    }
    platform::Orientation orientation() const override { return current; }

    platform::Result<void> openUrl(std::string_view url) override
    {
        urls.emplace_back(url);
        if (openUrlError)
            return platform::Error{*openUrlError};
        return platform::success();
    }

    void quit() override { ++quits; }
    bool quitRequested() const override { return quits > 0; }

    std::string versionText() const override { return version; }
    bool isMobile() const override { return mobile; }
    std::string systemLanguage() const override { return language; }

    int vibrations = 0;
    std::vector<platform::Orientation> orientations; // every setOrientation, in order
    platform::Orientation current = platform::Orientation::Portrait;
    std::vector<std::string> urls;                   // every openUrl, refused or not
    std::optional<std::string> openUrlError;
    int quits = 0;
    std::string version = "0.0.0-test";
    bool mobile = false;
    std::string language; // the device's locale name, "" when unknown
};

} // namespace fakes
