/*
 * Drives openCamera() against real files in a temporary folder and reads frames through next().
 * Failures show at two moments: an address that is missing, empty of pictures or no video is
 * refused by openCamera(), while a folder whose picture has the wrong contents opens and fails at
 * the first next(). An empty frame in a successful result means the pictures have run out, which
 * is not an error.
 */
#include "platform/opencv/camera_source.h"

#include "fakes/temp_folder.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <fstream>

using namespace platform::opencv;

TEST(CameraSource, AFolderPlaysItsPicturesInFileNameOrderThenEndsOrLoops)
{
    fakes::TempFolder folder;
    // Written out of order, with a file that is not a picture among them.
    for (const int value : {30, 10, 20})
        cv::imwrite((folder / ("f" + std::to_string(value) + ".png")).string(), cv::Mat(4, 4, CV_8UC3, cv::Scalar::all(value)));
    std::ofstream(folder / "truth.jsonl") << "{}\n";
    for (const auto loop : {Loop::No, Loop::Yes}) {
        auto source = openCamera(*parseCameraAddress(folder.path().string()), loop);
        ASSERT_TRUE(source.ok()) << source.message();
        for (const int value : {10, 20, 30}) {
            auto frame = (*source)->next();
            ASSERT_TRUE(frame.ok());
            ASSERT_FALSE(frame->empty());
            // PNG is lossless and each picture is one flat grey, so a single channel of one pixel
            // tells which file was played.
            EXPECT_EQ(frame->at<cv::Vec3b>(0, 0)[0], value);
        }
        // Fourth read of three pictures: Loop::No gives a successful but empty frame, Loop::Yes a
        // picture again.
        auto after = (*source)->next();
        ASSERT_TRUE(after.ok());
        EXPECT_EQ(after->empty(), loop == Loop::No);
    }
}

TEST(CameraSource, SaysWhyItCannotOpen)
{
    fakes::TempFolder folder;
    std::filesystem::create_directory(folder / "empty");
    std::ofstream(folder / "broken.mp4") << "not a video";
    std::filesystem::create_directory(folder / "disguised");
    // imwrite() picks the codec from the extension, so the file is written as .tiff and then
    // renamed to get TIFF bytes under a .png name.
    cv::imwrite((folder / "disguised" / "0000.tiff").string(), cv::Mat(4, 4, CV_8UC3, cv::Scalar::all(9)));
    std::filesystem::rename(folder / "disguised" / "0000.tiff", folder / "disguised" / "0000.png");
    static const struct {
        std::string name;
        const char* messagePart;
    } cases[] = {
        {"empty", "holds no pictures"},
        {"missing", "no such video file or folder"},
        {"broken.mp4", "cannot open the camera"},
    };
    for (const auto& c : cases) {
        auto source = openCamera(*parseCameraAddress((folder / c.name).string()), Loop::No);
        ASSERT_FALSE(source.ok()) << c.name;
        EXPECT_NE(source.message().find(c.messagePart), std::string::npos) << source.message();
    }
    // A picture whose contents are not what its name says is refused before any decoder sees it.
    auto disguised = openCamera(*parseCameraAddress((folder / "disguised").string()), Loop::No);
    ASSERT_TRUE(disguised.ok());
    auto frame = (*disguised)->next();
    ASSERT_FALSE(frame.ok());
    EXPECT_NE(frame.message().find("not a PNG, JPEG"), std::string::npos) << frame.message();
}
