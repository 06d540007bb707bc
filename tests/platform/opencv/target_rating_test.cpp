/*
 * Builds marker models from pictures, given decoded or as encoded bytes, and checks how they are
 * rated or why they are refused. A model has to be made before rateMarker() can score it. Refusals
 * come as a failed result whose message names the reason, and the tests match only part of that
 * text.
 */
#include "platform/opencv/target_rating.h"
#include "sequences/marker_picture.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

using namespace platform::opencv;

TEST(TargetRating, PlainAndRepetitivePicturesRateLowWithTheirReasonTexturedOnesHigh)
{
    // The bands leave a gap between 30 and 60, so scores may drift a little without failing the
    // test. The chequered picture is full of corners that look alike, so detail alone must not
    // earn a high score.
    static const struct {
        const char* name;
        cv::Mat picture;
        int low, high;
        const char* reasonPart;
    } cases[] = {
        {"textured", sequences::texturedMarker(480, 480, 1), 60, 100, "textured"},
        {"another textured", sequences::texturedMarker(400, 300, 9), 60, 100, "textured"},
        {"plain", sequences::plainMarker(480, 480), 0, 30, "plain"},
        {"chequered", sequences::chequeredMarker(480, 480, 8), 0, 30, "repeated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = makeMarkerModel(c.picture);
        ASSERT_TRUE(model.ok()) << model.message();
        const TargetRating rating = rateMarker(*model);
        EXPECT_GE(rating.score, c.low);
        EXPECT_LE(rating.score, c.high);
        EXPECT_NE(rating.reason.find(c.reasonPart), std::string::npos) << rating.reason;
    }
}

TEST(MarkerModel, RefusesWhatIsNoUsablePicture)
{
    // The third row stops after the chunk length, so a right signature alone is not enough. In the
    // last row the bytes 0, 1, 0x86, 0xa0 are big-endian: 65536 + 34464 = 100000.
    static const struct {
        std::vector<std::uint8_t> bytes;
        const char* messagePart;
    } cases[] = {
        {{}, "empty"},
        {{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, "not a picture"},
        {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13}, "not a picture"},
        // A PNG header announcing 100000 × 100000 pixels: refused before anything is allocated.
        {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 1, 0x86, 0xa0, 0, 1, 0x86, 0xa0, 8, 2, 0, 0, 0},
         "too large"},
    };
    for (const auto& c : cases) {
        const auto model = makeMarkerModel(c.bytes);
        ASSERT_FALSE(model.ok());
        EXPECT_NE(model.message().find(c.messagePart), std::string::npos) << model.message();
    }
    // Only PNG and JPEG reach the decoder: OpenCV's other codecs never see outside pictures.
    const cv::Mat textured = sequences::texturedMarker(120, 120, 2);
    // The same picture is properly encoded in four formats, so only the format can decide the
    // outcome.
    for (const char* format : {".png", ".jpg", ".tiff", ".bmp"}) {
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(cv::imencode(format, textured, bytes));
        const auto model = makeMarkerModel(bytes);
        const bool expected = std::string(format) == ".png" || std::string(format) == ".jpg";
        EXPECT_EQ(model.ok(), expected) << format;
        if (!model.ok()) {
            EXPECT_NE(model.message().find("PNG or JPEG"), std::string::npos) << model.message();
        }
    }
    // Given as a decoded cv::Mat, so the minimum size is checked apart from the file format.
    const auto tiny = makeMarkerModel(cv::Mat(8, 8, CV_8UC3, cv::Scalar(1, 2, 3)));
    ASSERT_FALSE(tiny.ok());
    EXPECT_NE(tiny.message().find("too small"), std::string::npos);
}
