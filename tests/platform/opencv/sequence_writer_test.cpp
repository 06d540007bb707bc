// What vilmora-camera-sequence writes: numbered frames that the camera source plays in order, and
// one truth line per frame with null corners exactly while the marker is out of view.

#include "platform/opencv/camera_source.h"
#include "sequences/marker_picture.h"
#include "sequences/sequence_writer.h"

#include "fakes/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(SequenceWriter, FramesAndTruthLinesMatchThePlan)
{
    fakes::TempFolder folder;
    const cv::Mat marker = sequences::texturedMarker(160, 120, 3);
    const sequences::SequenceRequest request{sequences::Motion::OutOfView, 10, {320, 240}, 1};
    ASSERT_TRUE(sequences::writeSequence(folder.path(), marker, request).ok());

    // Planning again from the same request and marker size must give the plan the writer used, so
    // it can serve as the expected truth.
    const auto plans = sequences::planSequence(request, marker.size());
    std::ifstream truth(folder / "truth.jsonl");
    std::string line;
    int frame = 0, gone = 0;
    for (; std::getline(truth, line); ++frame) {
        // Stops before an eleventh line could index past the plan.
        ASSERT_LT(frame, 10);
        // rfind() from position 0 can only match at the start, so this is a prefix check.
        EXPECT_EQ(line.rfind("{\"frame\": " + std::to_string(frame) + ", ", 0), 0u) << line;
        const bool outOfView = sequences::visibleShare(plans[frame], marker.size(), request.size) == 0.0;
        gone += outOfView ? 1 : 0;
        EXPECT_EQ(line.find("\"corners\": null") != std::string::npos, outOfView) << line;
    }
    EXPECT_EQ(frame, 10);
    // Without a frame out of view, the null-corners case would go untested.
    EXPECT_GT(gone, 0);

    auto source = platform::opencv::openCamera(*platform::opencv::parseCameraAddress(folder.path().string()),
                                               platform::opencv::Loop::No);
    ASSERT_TRUE(source.ok());
    int frames = 0;
    // An early error ends the loop just as the end of the pictures does, and the count then falls
    // short of ten. truth.jsonl lies in the same folder and must not count as a frame.
    for (auto next = (*source)->next(); next.ok() && !next->empty(); next = (*source)->next()) {
        EXPECT_EQ(next->size(), request.size);
        ++frames;
    }
    EXPECT_EQ(frames, 10);
}
