/*
 * Starts the window with no display available and checks that runWindow comes back with an exit
 * code and a logged reason, without running a frame.
 */
#include "platform/qt/window_runner.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <utility>
#include <vector>

namespace {

class WindowRunnerTest : public ::testing::Test, public qttest::SceneFixture {};

// Sets environment variables for one test and puts the old values back afterwards.
class EnvironmentOverride {
public:
    // Keeps only the pointers to the names, so they must outlive this object; string literals do.
    // A variable that was not set reads as empty, and the destructor leaves it unset.
    explicit EnvironmentOverride(std::vector<const char*> cleared)
    {
        for (const char* name : cleared) {
            m_saved.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
    }
    ~EnvironmentOverride()
    {
        for (const auto& [name, value] : m_saved)
            if (!value.isEmpty())
                qputenv(name, value);
    }

private:
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

TEST_F(WindowRunnerTest, WithoutADisplayItFailsWithAReasonInsteadOfEndingTheProcess)
{
    // The object needs a name, since a temporary would put the variables back before runWindow is
    // called. QT_QPA_PLATFORM is cleared too, because the offscreen platform needs no display.
    const EnvironmentOverride noDisplay({"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    static int argc = 1;
    static char name[] = "vilmora";
    static char* argv[] = {name, nullptr};
    bool ran = false;
    platform::qt::WindowHooks hooks;
    hooks.perFrame = [&] {
        ran = true;
        return false;
    };
    EXPECT_EQ(platform::qt::runWindow(argc, argv, engine, resources, device, storage, log, {}, hooks), 1);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.containsPart("no display"));
}

} // namespace
