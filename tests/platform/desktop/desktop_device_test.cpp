/*
 * Checks how DesktopDevice treats web addresses, vibration, orientation, quitting and its version.
 * For addresses, the fixture puts its own launcher script on PATH, openUrl starts it in a child
 * process, and waitForCall waits for that child and reads back what it was given. PATH belongs to
 * the whole process, so it is saved before each test and restored after it. In Headless mode no
 * child is started and the log is the evidence.
 */
#include "platform/desktop/desktop_device.h"

#include "fakes/capturing_log.h"
#include "fakes/temp_folder.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Orientation;
using platform::desktop::DesktopDevice;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Puts a stand-in xdg-open first on PATH that writes its argument count and arguments, each followed
// by a NUL byte, to a file; the test waits for the process itself, so nothing polls or sleeps.
class DesktopDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(dir / "bin");
        const fs::path script = dir / "bin" / "xdg-open";
        // The shell's printf repeats its format for each argument, so one address u is written as
        // "1", NUL, u, NUL. The stream closes at the end of the statement, before anything tries
        // to run the script.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\0' \"$#\" \"$@\" > '" << (dir / "calls").string() << "'\n";
        // Without the execute bit the search along PATH would pass the script over.
        fs::permissions(script, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        oldPath = path != nullptr ? path : "";
        setPath((dir / "bin").string() + ":" + oldPath);
    }
    void TearDown() override
    {
        setPath(oldPath);
    }
    static void setPath(const std::string& value) { ::setenv("PATH", value.c_str(), 1); }

    // The arguments the stand-in received, after waiting for it to end.
    std::vector<std::string> waitForCall(DesktopDevice& device)
    {
        const auto pid = device.lastLauncher();
        // Returns a telling text instead of an empty list, so the failed comparison says why.
        if (!pid)
            return {"no launcher started"};
        int status = 0;
        // Works because the launcher is a child of this process that nobody has waited for yet.
        // Once it has ended, the file is complete.
        EXPECT_EQ(::waitpid(*pid, &status, 0), *pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::ifstream in(dir / "calls", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> out;
        // Each NUL ends one piece: for "1\0u\0" the first round takes "1" from 0 to 1, the next
        // starts at 2 and takes "u", and then no NUL is left.
        for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
            out.push_back(bytes.substr(start, end - start));
        return out;
    }

    fakes::TempFolder folder;
    // A reference into folder, which therefore has to be declared before it.
    const fs::path& dir = folder.path();
    std::string oldPath;
    fakes::CapturingLog log;
};

TEST_F(DesktopDeviceTest, OpenUrlPassesTheAddressAsExactlyOneArgument)
{
    // A file that exists only if some part of the second address was run by a shell. That address
    // mixes quotes, a semicolon, both forms of command substitution, a pipe, a redirection and a
    // wildcard, and its upper-case scheme must be accepted too.
    const std::string pwned = (dir / "pwned").string();
    const std::string cases[] = {
        "https://vilmora.example/privacidade.php",
        "HTTP://host/a b  \"quoted\" 'single';touch " + pwned + "; $(touch " + pwned + ") `touch " + pwned
            + "` | & > " + pwned + " *",
    };
    for (const auto& url : cases) {
        SCOPED_TRACE(url);
        DesktopDevice device(log, DesktopDevice::Mode::Window);
        ASSERT_TRUE(device.openUrl(url).ok());
        EXPECT_THAT(waitForCall(device), ElementsAre("1", url));
        EXPECT_FALSE(fs::exists(pwned));
        EXPECT_TRUE(log.containsPart(url));
        // Removed so that the next round cannot read this round's record.
        fs::remove(dir / "calls");
    }
}

TEST_F(DesktopDeviceTest, HeadlessOnlyLogsTheAddress)
{
    DesktopDevice device(log, DesktopDevice::Mode::Headless);
    ASSERT_TRUE(device.openUrl("https://vilmora.example/privacidade.php").ok());
    EXPECT_FALSE(device.lastLauncher().has_value());
    EXPECT_TRUE(log.containsPart("https://vilmora.example/privacidade.php"));
    EXPECT_FALSE(fs::exists(dir / "calls"));
}

TEST_F(DesktopDeviceTest, RefusesAddressesThatAreNotWebPages)
{
    // Besides foreign schemes the rows cover a missing host, a leading space or dash, a line break
    // inside the address, and httpx, which a mere check for the prefix "http" would let through.
    static const char* const cases[] = {
        "file:///etc/passwd", "javascript:alert(1)", "ftp://host/x", "", "http://", "https:///path",
        "-https://host", " https://host", "https://host/\nsecond line", "httpx://host",
    };
    for (const char* url : cases) {
        SCOPED_TRACE(url);
        // Cleared so that the single warning expected below belongs to this row.
        log.clear();
        DesktopDevice device(log, DesktopDevice::Mode::Window);
        const auto result = device.openUrl(url);
        ASSERT_FALSE(result.ok());
        EXPECT_THAT(result.message(), HasSubstr("only http and https"));
        EXPECT_EQ(log.count(platform::LogLevel::Warning), 1u);
        EXPECT_FALSE(device.lastLauncher().has_value());
    }
    EXPECT_FALSE(fs::exists(dir / "calls"));
}

TEST_F(DesktopDeviceTest, MissingBrowserLauncherIsAnError)
{
    // This folder is never created, so the search finds neither the script nor a real xdg-open.
    // The error must come from openUrl itself.
    setPath((dir / "empty").string());
    DesktopDevice device(log, DesktopDevice::Mode::Window);
    const auto result = device.openUrl("https://vilmora.example/");
    ASSERT_FALSE(result.ok());
    EXPECT_THAT(result.message(), HasSubstr("cannot start xdg-open"));
    EXPECT_EQ(log.count(platform::LogLevel::Error), 1u);
}

TEST_F(DesktopDeviceTest, HooksSeeVibrationOrientationAndQuit)
{
    DesktopDevice device(log, DesktopDevice::Mode::Headless);
    int flashes = 0;
    std::vector<Orientation> applied;
    int quits = 0;
    // The hooks capture locals by reference, which are declared after the device but are not used
    // once the test body ends.
    device.onVibrate = [&] { ++flashes; };
    device.onOrientationChanged = [&](Orientation o) { applied.push_back(o); };
    device.onQuit = [&] { ++quits; };

    device.vibrate();
    device.setOrientation(Orientation::LandscapeLeft);
    device.setOrientation(Orientation::Portrait);
    // Asked just before quit() to show that the flag is raised by that call and not earlier.
    EXPECT_FALSE(device.quitRequested());
    device.quit();

    EXPECT_EQ(flashes, 1);
    EXPECT_TRUE(log.containsPart("vibrate"));
    EXPECT_THAT(applied, ElementsAre(Orientation::LandscapeLeft, Orientation::Portrait));
    EXPECT_EQ(device.orientation(), Orientation::Portrait);
    EXPECT_TRUE(device.quitRequested());
    EXPECT_EQ(quits, 1);
}

TEST_F(DesktopDeviceTest, ReportsTheBuildVersionAndIsNotMobile)
{
    DesktopDevice device(log, DesktopDevice::Mode::Headless);
    EXPECT_EQ(device.versionText(), VILMORA_VERSION);
    EXPECT_FALSE(device.isMobile());
}

} // namespace
