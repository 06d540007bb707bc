#pragma once
// The device on a desktop computer: vibration and orientation are logged and passed to the window
// through hooks, web addresses open through Qt's desktop services while a window runs (xdg-open
// otherwise; only logged when headless), and quitting raises a flag the window or runner watches.

#include "platform/device.h"
#include "platform/log.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <vector>

namespace platform::desktop {

class DesktopDevice : public Device {
public:
    enum class Mode { Window, Headless };

    DesktopDevice(Log& log, Mode mode);
    ~DesktopDevice() override;
    DesktopDevice(const DesktopDevice&) = delete;
    DesktopDevice& operator=(const DesktopDevice&) = delete;

    void vibrate() override;
    void setOrientation(Orientation orientation) override;
    Orientation orientation() const override { return m_orientation; }
    // With a window, hands the address to Qt's desktop services, which fail when nothing on the
    // computer opens web addresses; without one, starts xdg-open with the address as its only
    // argument (no shell in between) and does not wait.
    Result<void> openUrl(std::string_view url) override;
    void quit() override;
    bool quitRequested() const override { return m_quitRequested; }
    std::string versionText() const override;
    bool isMobile() const override { return false; }
    // The system locale as Qt reads it from the environment.
    std::string systemLanguage() const override;

    // Collects browser launchers that have ended, without waiting for the others. openUrl and the
    // destructor call it; the window may call it once per frame.
    void reapChildren();
    // The process id of the last launcher started, for tests that wait for it themselves.
    std::optional<pid_t> lastLauncher() const { return m_lastLauncher; }

    // Hooks for whoever draws the window; each may be empty.
    std::function<void()> onVibrate;                         // e.g. a brief flash
    std::function<void(Orientation)> onOrientationChanged;   // applied to the window later
    std::function<void()> onQuit;

private:
    Log& m_log;
    Mode m_mode;
    Orientation m_orientation = Orientation::Portrait;
    bool m_quitRequested = false;
    std::vector<pid_t> m_children;
    std::optional<pid_t> m_lastLauncher;
};

} // namespace platform::desktop
