/*
 * Checks the two text parsers, for camera intrinsics and camera addresses, by feeding them strings
 * and reading back the result's fields, with no camera opened. Malformed text comes back as a
 * failed result.
 */
#include "platform/opencv/camera_address.h"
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
    // Half the width over the tangent of half the angle: 320 / tan 45° = 320. The centre is 640 /
    // 2.
    const Intrinsics fov = intrinsicsFromFieldOfView(90, 640, 480);
    EXPECT_NEAR(fov.fx, 320, 1e-9);
    EXPECT_NEAR(fov.cx, 320, 1e-9);
}

TEST(CameraAddress, TellsDevicesFromFilesAndRefusesEmptyOrControlCharacters)
{
    // Only a bare number fills in the index; a /dev/video path is a device too but keeps -1.
    static const struct {
        const char* text;
        CameraAddress::Kind kind;
        int index;
        const char* path;
    } cases[] = {
        {"0", CameraAddress::Kind::Device, 0, "/dev/video0"},
        {"2", CameraAddress::Kind::Device, 2, "/dev/video2"},
        {"/dev/video1", CameraAddress::Kind::Device, -1, "/dev/video1"},
        {"seq/frames", CameraAddress::Kind::Path, -1, "seq/frames"},
        {"clip.mp4", CameraAddress::Kind::Path, -1, "clip.mp4"},
    };
    for (const auto& c : cases) {
        const auto address = parseCameraAddress(c.text);
        ASSERT_TRUE(address.ok()) << c.text;
        EXPECT_EQ(address->kind, c.kind) << c.text;
        EXPECT_EQ(address->deviceIndex, c.index) << c.text;
        EXPECT_EQ(address->path, c.path);
    }
    // Digits out of range are refused rather than taken as a file name.
    for (const char* bad : {"", "99", "99999999999", "a\nb"})
        EXPECT_FALSE(parseCameraAddress(bad).ok()) << bad;
}
