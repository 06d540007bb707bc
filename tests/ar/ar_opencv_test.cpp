// A book of the AR pack through the real OpenCV engine on a short synthetic sequence of its
// marker: the builders make the engine's targets from the pack's pictures, the book is shown at
// the marker's pose while it is tracked and hidden once the marker has left the view.

#include "ar/camera_lens.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/world_canvas.h"
#include "platform/opencv/opencv_ar_engine.h"
#include "sequences/sequence_plan.h"
#include "sequences/sequence_writer.h"
#include "support/app/screen_harness.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace {

const std::string kPack = VILMORA_SOURCE_DIR "/webplatform/content/os33arbooks";
const cv::Size kFrame{320, 240};
const sequences::SequenceRequest kSequence{sequences::Motion::OutOfView, 40, kFrame, 1};

// The camera and its frames outlive the screen, whose behaviours unsubscribe from the engine.
struct CameraParts {
    fakes::TempFolder frames;
    fakes::CapturingLog engineLog;
    std::unique_ptr<platform::opencv::OpenCvArEngine> ar;
    cv::Mat marker = cv::imread(kPack + "/imagens/sobreiro_marcador.png");

    CameraParts()
    {
        EXPECT_TRUE(sequences::writeSequence(frames / "seq", marker, kSequence).ok());
        std::filesystem::remove(frames / "seq" / "truth.jsonl");
        platform::opencv::OpenCvArSettings settings;
        settings.camera = *platform::opencv::parseCameraAddress((frames / "seq").string());
        settings.detection = platform::opencv::DetectionMode::OnFrame;
        settings.loop = platform::opencv::Loop::No;
        ar = std::make_unique<platform::opencv::OpenCvArEngine>(engineLog, settings);
    }
};

class OpenCvBook : public CameraParts, public screentest::ScreenHarness {
public:
    OpenCvBook()
    {
        platform.ar = ar.get();
        engine.onFrameStart([this] {
            ar->update();
            if (const auto frame = ar->cameraFrame())
                if (engine::Camera* camera = engine.scene().mainCamera())
                    vilmora::matchCameraToPicture(*camera, *frame, engine::Canvas::kReferenceSize);
        });
    }
};

} // namespace

TEST(OpenCvBookTest, ABookShowsOnItsMovingMarkerAndHidesOnceItLeavesTheView)
{
    OpenCvBook h;
    h.launch();
    std::filesystem::create_directories(h.folder / "data");
    std::filesystem::copy(kPack, h.folder / "data" / "os33arbooks", std::filesystem::copy_options::recursive);
    h.manager->changePanel("arbookfrommodolivre");

    const auto plan = sequences::planSequence(kSequence, h.marker.size());
    int shownInView = 0, hiddenOutOfView = 0, outOfViewFor = 0;
    std::uint64_t last = ~0ull;
    for (int step = 0; step < 2 * kSequence.frames; ++step) {
        h.tick();
        const auto frame = h.ar->cameraFrame();
        if (!frame || frame->number == last)
            continue;
        last = frame->number;
        engine::Node* target = h.node("ARContainer_sobreiro/ImageTarget_sobreiro");
        ASSERT_NE(target, nullptr) << "the builder made the engine's target from the pack's picture";
        auto* canvas = h.node("ImageTarget_sobreiro/UI_Panel_Initial/UI_Canvas")->component<engine::Canvas>();
        const auto& planned = plan[static_cast<std::size_t>(frame->number)];
        const double visible = sequences::visibleShare(planned, h.marker.size(), kFrame);
        outOfViewFor = visible == 0 ? outOfViewFor + 1 : 0;
        SCOPED_TRACE("frame " + std::to_string(frame->number));
        if (canvas->enabled() && visible == 1) {
            ++shownInView;
            // The book sits on the marker: its centre lands on the marker's centre in the picture,
            // and it faces the camera as the marker does.
            const auto corners = sequences::frameCorners(planned, h.marker.size());
            cv::Point2f centre(0, 0);
            for (const auto& c : corners)
                centre += c * 0.25f;
            const glm::vec3 at = target->worldPosition();
            const auto& k = *frame->intrinsics;
            EXPECT_NEAR(k[0] * at.x / -at.z + k[2], centre.x, 0.05 * kFrame.width);
            EXPECT_NEAR(k[3] - k[1] * at.y / -at.z, centre.y, 0.05 * kFrame.width);
            const glm::vec3 facing = canvas->node()->worldRotation() * glm::vec3(0, 0, 1);
            EXPECT_GT(facing.z, 0.8f);
            // The page is about as wide as its printed marker (0.15 m).
            const engine::Rect page = canvas->node()->canvasRect();
            const glm::mat4 toWorld = engine::worldCanvasMatrix(*canvas->node());
            const float wide = glm::length(glm::vec3(toWorld * glm::vec4(page.x + page.width, page.y, 0, 1))
                                           - glm::vec3(toWorld * glm::vec4(page.x, page.y, 0, 1)));
            EXPECT_NEAR(wide, 0.15f, 0.03f);
        }
        if (outOfViewFor >= 3) {
            EXPECT_FALSE(canvas->enabled()) << "the marker has been out of view for 3 frames";
            hiddenOutOfView += canvas->enabled() ? 0 : 1;
        }
    }
    EXPECT_GT(shownInView, 5);
    EXPECT_GT(hiddenOutOfView, 0);
}
