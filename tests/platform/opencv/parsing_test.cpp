#include "platform/opencv/camera_spec.h"
#include "platform/opencv/intrinsics.h"

#include <gtest/gtest.h>

using namespace platform::opencv;

TEST(Intrinsics, ReadsFourNumbersAndRefusesAnythingElse)
{
    const auto good = parseIntrinsics("554.3, 554.3,320,240");
    ASSERT_TRUE(good.ok());
    EXPECT_DOUBLE_EQ(good->fx, 554.3);
    EXPECT_DOUBLE_EQ(good->cy, 240);
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,b,c,d", "0,1,2,3", "1,-1,2,3", "1,,2,3", "1,2,3,4x", "nan,1,1,1"})
        EXPECT_FALSE(parseIntrinsics(bad).ok()) << bad;
    const Intrinsics fov = intrinsicsFromFieldOfView(90, 640, 480);
    EXPECT_NEAR(fov.fx, 320, 1e-9);
    EXPECT_NEAR(fov.cx, 320, 1e-9);
}

TEST(CameraSpec, TellsDevicesFromFilesAndRefusesEmptyOrControlCharacters)
{
    static const struct {
        const char* text;
        CameraSpec::Kind kind;
        int index;
        const char* path;
    } cases[] = {
        {"0", CameraSpec::Kind::Device, 0, "/dev/video0"},
        {"2", CameraSpec::Kind::Device, 2, "/dev/video2"},
        {"/dev/video1", CameraSpec::Kind::Device, -1, "/dev/video1"},
        {"seq/frames", CameraSpec::Kind::Path, -1, "seq/frames"},
        {"clip.mp4", CameraSpec::Kind::Path, -1, "clip.mp4"},
    };
    for (const auto& c : cases) {
        const auto spec = parseCameraSpec(c.text);
        ASSERT_TRUE(spec.ok()) << c.text;
        EXPECT_EQ(spec->kind, c.kind) << c.text;
        EXPECT_EQ(spec->deviceIndex, c.index) << c.text;
        EXPECT_EQ(spec->path, c.path);
    }
    for (const char* bad : {"", "99", "99999999999", "a\nb"})
        EXPECT_FALSE(parseCameraSpec(bad).ok()) << bad;
}
