/*
 * Saves scenes through saveScreenshot and reads the result back from disk: once into a new folder,
 * and once to a path that cannot exist.
 */
#include "platform/qt/screenshot.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

namespace {

class ScreenshotTest : public ::testing::Test, public qttest::SceneFixture {};

TEST_F(ScreenshotTest, SavesTheCanvasAtItsReferenceSizeAsPng)
{
    // The panel fills the top-left quarter of the canvas. The test neither lays out the scene nor
    // creates the shots folder, so the saved picture depends on saveScreenshot for both.
    panel(canvas, "Painel", 0, 0, 540, 960, {1, 0, 0, 1});
    const auto file = folder / "shots" / "menu.png";
    ASSERT_TRUE(platform::qt::saveScreenshot(renderer, engine.scene(), storage, file).ok());
    QImage saved(QString::fromStdString(file.string()));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(1080, 1920));
    EXPECT_EQ(saved.pixelColor(100, 100), QColor(Qt::red));
    // Nothing is left beside it: the file was written whole and renamed into place.
    EXPECT_EQ(storage.list(folder / "shots").size(), 1u);
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsAnError)
{
    // A plain file stands where the path needs a folder, so the write has to fail whatever the
    // user's rights are.
    const auto blocked = folder / "file";
    ASSERT_TRUE(storage.writeText(blocked, "x").ok());
    const auto result = platform::qt::saveScreenshot(renderer, engine.scene(), storage, blocked / "shot.png");
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.message().find("screenshot"), std::string::npos);
}

} // namespace
