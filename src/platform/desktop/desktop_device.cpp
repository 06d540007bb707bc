/*
 * Logs vibration, orientation, address and quit requests and passes all but addresses to optional
 * hooks. openUrl() filters the address, then only logs it, gives it to Qt or spawns a launcher,
 * depending on the mode and the running application object. Spawned process ids stay in m_children
 * until reapChildren() collects them, so ended launchers do not linger as zombies.
 */
#include "platform/desktop/desktop_device.h"

#include "platform/desktop/web_address.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

extern char** environ;

namespace platform::desktop {

namespace {

constexpr std::string_view Prefix = "[DesktopDevice] ";

std::string line(std::string_view text)
{
    return std::string(Prefix) + std::string(text);
}

} // namespace

DesktopDevice::DesktopDevice(Log& log, Mode mode) : m_log(log), m_mode(mode) {}

DesktopDevice::~DesktopDevice()
{
    // Launchers still running are left to the system once this process ends.
    reapChildren();
}

void DesktopDevice::vibrate()
{
    m_log.info(line("vibrate"));
    if (onVibrate)
        onVibrate();
}

void DesktopDevice::setOrientation(Orientation orientation)
{
    // Stored before the hook runs, so a hook that calls orientation() reads the new value.
    m_orientation = orientation;
    m_log.info(line("orientation " + std::string(orientationName(orientation))));
    if (onOrientationChanged)
        onOrientationChanged(orientation);
}

Result<void> DesktopDevice::openUrl(std::string_view url)
{
    reapChildren();
    // Comes before the headless branch, so both modes refuse the same addresses.
    if (!isWebAddress(url)) {
        const std::string text = "not opening \"" + printableAddress(url) + "\": only http and https addresses are opened";
        m_log.warning(line(text));
        return Error{text};
    }
    if (m_mode == Mode::Headless) {
        m_log.info(line("open url (headless, not started): " + std::string(url)));
        return success();
    }

    // The cast gives null with no application object or a plain QCoreApplication; the launcher
    // below is used then.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // StrictMode rejects malformed addresses instead of repairing them, so one that passed
        // isWebAddress() can still fail here.
        const QUrl address = QUrl(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
        if (!address.isValid() || !QDesktopServices::openUrl(address)) {
            const std::string text = "nothing on this computer opens web addresses";
            m_log.warning(line(text + ": " + std::string(url)));
            return Error{text};
        }
        m_log.info(line("open url: " + std::string(url)));
        return success();
    }

    std::string program = "xdg-open";
    // An owned copy, since argv needs writable, null-terminated text and a string_view promises
    // neither.
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp runs the program directly, so the address reaches it as one argument whatever
    // characters it holds.
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not consulted. Zero means only
    // that the launcher started; its exit status is never examined.
    if (error != 0) {
        const std::string text = "cannot start xdg-open: " + std::string(std::strerror(error));
        m_log.error(line(text));
        return Error{text};
    }
    m_children.push_back(pid);
    m_lastLauncher = pid;
    m_log.info(line("open url: " + address));
    return success();
}

void DesktopDevice::quit()
{
    m_quitRequested = true;
    m_log.info(line("quit requested"));
    if (onQuit)
        onQuit();
}

std::string DesktopDevice::systemLanguage() const { return QLocale::system().name().toStdString(); }

std::string DesktopDevice::versionText() const
{
    return VILMORA_VERSION;
}

void DesktopDevice::reapChildren()
{
    // A child that someone else has already waited for (ECHILD) is dropped too.
    std::erase_if(m_children, [](pid_t pid) {
        // With WNOHANG, 0 means still running and the pid is kept; the pid itself means ended and
        // collected. After -1, EINTR keeps it for the next call.
        const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
        return done == pid || (done < 0 && errno != EINTR);
    });
}

} // namespace platform::desktop
