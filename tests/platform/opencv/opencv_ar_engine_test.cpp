// The engine as the app sees it: a folder of frames as the camera, events only from update().

#include "platform/opencv/opencv_ar_engine.h"
#include "sequences/marker_picture.h"
#include "sequences/sequence_writer.h"

#include "fakes/capturing_log.h"
#include "fakes/temp_folder.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

using namespace platform;
using namespace platform::opencv;

namespace {

// Each test gets a temp folder with a short sequence to serve as the camera and the picture drawn
// in it, so the engine runs from disk. The tests build the engine as a local, so it is gone before
// the log and the folder it uses.
class OpenCvArEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        marker = sequences::texturedMarker(320, 320, 7);
        ASSERT_TRUE(sequences::writeSequence(folder / "frames", marker, {sequences::Motion::Static, 4, {640, 480}, 2}).ok());
        // The folder stands in for a camera, so nothing but frames should stay in it. The target
        // picture is written next to it, not inside, for the same reason.
        std::filesystem::remove(folder / "frames" / "truth.jsonl");
        ASSERT_TRUE(sequences::writePicture(folder / "livro.png", marker).ok());
    }

    OpenCvArSettings settings()
    {
        OpenCvArSettings s;
        s.camera = *parseCameraAddress((folder / "frames").string());
        // Detection on the frame itself keeps the results independent of a worker thread's timing;
        // without looping, the four frames play once.
        s.detection = DetectionMode::OnFrame;
        s.loop = Loop::No;
        return s;
    }

    fakes::TempFolder folder;
    fakes::CapturingLog log;
    cv::Mat marker;
};

} // namespace

TEST_F(OpenCvArEngineTest, ReportsAnEnabledTargetFoundInTheCameraFramesOnTheMainThreadOnly)
{
    OpenCvArEngine engine(log, settings());
    std::vector<int> initialised;
    const auto toldInitialised = engine.onInitialised([&](int code) { initialised.push_back(code); });
    auto target = engine.createImageTarget(folder / "livro.png", 0.2f, "ImageTarget_livro");
    ASSERT_TRUE(target.ok()) << target.message();
    EXPECT_TRUE(log.containsPart("[ArEngine] target ImageTarget_livro rated "));
    std::vector<TargetStatus> statuses;
    const auto toldStatus =
        (*target)->onStatusChanged([&](const TargetStatusInfo& s) { statuses.push_back(s.status); });
    (*target)->enable();
    engine.enable();
    // Enabling the engine only queues the news: the callbacks run inside update(), on the thread
    // that calls it.
    EXPECT_TRUE(initialised.empty()); // nothing is delivered outside update()
    EXPECT_FALSE(engine.cameraFrame().has_value());

    for (int i = 0; i < 4; ++i)
        engine.update();
    EXPECT_EQ(initialised, std::vector<int>{0});
    // Four frames with the marker in view give one entry, because the callback reports changes of
    // status and not each frame.
    EXPECT_EQ(statuses, std::vector<TargetStatus>{TargetStatus::Tracked});
    EXPECT_EQ((*target)->status().status, TargetStatus::Tracked);
    EXPECT_LT((*target)->pose().position[2], 0.0f); // in front of the camera
    const auto frame = engine.cameraFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->width, 640);
    // Frames are numbered from 0 and each update takes one, so after four updates the latest is 3.
    // Its picture is packed RGB: 640 * 480 * 3 = 921600 bytes.
    EXPECT_EQ(frame->number, 3u);
    EXPECT_EQ(frame->rgb->size(), 640u * 480u * 3u);

    // A late subscriber still hears of the initialisation, once.
    int late = 0;
    const auto toldLate = engine.onInitialised([&](int) { ++late; });
    // The sequence has run out by now, so this also shows that the notice does not wait for a new
    // frame. The second update checks that it is not repeated.
    engine.update();
    engine.update();
    EXPECT_EQ(late, 1);

    bool destroyed = false;
    const auto toldDestroyed = (*target)->onDestroyed([&] { destroyed = true; });
    // Unlike the other events, this one arrives during the call itself, with no update() in
    // between.
    engine.destroyImageTarget(*target);
    EXPECT_TRUE(destroyed);
}

TEST_F(OpenCvArEngineTest, ATargetNotEnabledOrWithAWrongWidthSaysSo)
{
    OpenCvArEngine engine(log, settings());
    auto idle = engine.createImageTarget(folder / "livro.png", 0.2f, "ImageTarget_idle");
    // Both targets use the picture that the frames show, so only the missing enable() and the
    // stated width can make their results differ.
    auto huge = engine.createImageTarget(folder / "livro.png", 500.0f, "ImageTarget_huge");
    ASSERT_TRUE(idle.ok() && huge.ok());
    (*huge)->enable();
    engine.enable();
    for (int i = 0; i < 4; ++i)
        engine.update();
    EXPECT_EQ((*idle)->status().status, TargetStatus::NoPose);
    EXPECT_EQ((*huge)->status().status, TargetStatus::Tracked);
    // Distance is worked out from the stated width, so 500 m instead of 0.2 m puts the marker 2500
    // times too far away. The picture is still followed; only the detail tells that the scale
    // cannot be right.
    EXPECT_EQ((*huge)->status().detail, TargetStatusDetail::WrongScale);
}

TEST_F(OpenCvArEngineTest, RefusesBadTargetsAndReportsACameraThatCannotOpen)
{
    OpenCvArSettings s = settings();
    // Parsing the address does not look for the folder, so the failure shows only once the engine
    // is enabled and updated.
    s.camera = *parseCameraAddress((folder / "nowhere").string());
    OpenCvArEngine engine(log, s);
    // The first two rows pair a good picture with a bad width, the last two a good width with a
    // bad picture, so each row has one reason to fail. "frames" exists but is a folder.
    static const struct {
        std::filesystem::path picture;
        float width;
        const char* messagePart;
    } cases[] = {
        {"livro.png", 0.0f, "above 0"},
        {"livro.png", -1.0f, "above 0"},
        {"missing.png", 0.2f, "cannot open the marker picture"},
        {"frames", 0.2f, "cannot open the marker picture"},
    };
    for (const auto& c : cases) {
        auto made = engine.createImageTarget(folder / c.picture, c.width, "ImageTarget_x");
        ASSERT_FALSE(made.ok()) << c.picture;
        EXPECT_NE(made.message().find(c.messagePart), std::string::npos) << made.message();
    }
    std::vector<int> codes;
    const auto told = engine.onInitialised([&](int code) { codes.push_back(code); });
    engine.enable();
    engine.update();
    // Code 1 is the failure, against 0 for a camera that opened. It comes once and through
    // update() as well, while the reason goes to the log.
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_TRUE(log.containsPart("no such video file or folder"));
    EXPECT_FALSE(engine.cameraFrame().has_value());
}
