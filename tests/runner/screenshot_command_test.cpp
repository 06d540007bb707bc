/*
 * Runs the screenshot command from a script, with a callback that records the path instead of
 * saving a picture, and checks folder creation, the file name rule and the stop at the first
 * refused line.
 */
#include "runner/screenshot_command.h"

#include "runner/script_runner.h"
#include "test_screen.h"

#include "fakes/temp_folder.h"
#include "platform/stdlib/file_storage.h"

#include <gtest/gtest.h>

namespace vilmora {
namespace {

TEST(ScreenshotCommand, SavesPngFilesIntoFoldersItCreatesAndRefusesOtherNames)
{
    test::TestScreen screen;
    fakes::TempFolder folder;
    platform::stdlib::FileStorage storage{folder / "d", folder / "c", folder / "a"};
    fakes::FakeClock realClock;
    ScriptRunner runner(screen.engine, storage, realClock);
    std::vector<std::filesystem::path> saved;
    // Writes nothing to disk, so the shots folder found afterwards was made by the command itself.
    addScreenshotCommand(runner, storage, [&saved](const std::filesystem::path& file) -> platform::Result<void> {
        saved.push_back(file);
        return platform::success();
    });

    // The upper-case extension shows that the .png check ignores case.
    const auto shot = folder / "shots" / "menu.PNG";
    ASSERT_TRUE(runner.load("screenshot \"" + shot.string() + "\"\nscreenshot menu.jpg\nscreenshot never.png"));
    screen.frame();
    EXPECT_EQ(runner.step(), ScriptState::Failed);
    // Only the first line got through: never.png comes after the failing line and is not reached.
    EXPECT_EQ(saved, std::vector<std::filesystem::path>{shot});
    EXPECT_TRUE(storage.isDirectory(folder / "shots"));
    EXPECT_EQ(runner.report(), "line 2: screenshot menu.jpg\n  a screenshot is saved as a .png file, not menu.jpg");
}

} // namespace
} // namespace vilmora
