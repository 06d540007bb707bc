/*
 * Builds the two callbacks behind the AR view: whether AR is on, and which picture to draw. With a
 * camera engine the picture is its latest frame; with the scripted one it is a still made from a
 * marker and kept until the marker changes. Both callbacks refer to the app, so it must outlive
 * the returned source.
 */
#include "runner/ar_view_source.h"

#include "platform/qt/still_camera_picture.h"
#include "runner/app_setup.h"

#include <memory>
#include <optional>
#include <string>

namespace vilmora {

platform::qt::ArViewSource arViewSource(App& app)
{
    platform::qt::ArViewSource source;
    if (!app.ar)
        return source;
    source.shown = [&app] { return app.ar->isEnabled(); };
    if (!app.scriptedAr) {
        // A camera engine: the picture it last read.
        source.picture = [&app]() -> std::optional<platform::qt::CameraPicture> {
            const auto frame = app.ar->cameraFrame();
            if (!frame)
                return std::nullopt;
            return platform::qt::CameraPicture{frame->width, frame->height, frame->number + 1, frame->rgb};
        };
        return source;
    }
    struct Still {
        std::string marker;
        std::optional<platform::qt::CameraPicture> picture;
        std::uint64_t number = 0;
    };
    // The cache sits behind a shared_ptr so that copies of this callback share one picture and one
    // count.
    source.picture = [&app, still = std::make_shared<Still>()]() -> std::optional<platform::qt::CameraPicture> {
        // Starting from the last marker keeps its picture up when tracking is lost. Otherwise the
        // first tracked target in creation order wins.
        std::string marker = still->marker;
        for (const auto& made : app.scriptedAr->created) {
            const auto target = app.scriptedAr->target(made.name);
            if (target && target->status().status == platform::TargetStatus::Tracked && made.picture != "<memory>") {
                marker = made.picture;
                break;
            }
        }
        // The first call has no picture yet and makes one even if the marker is unchanged.
        if (!still->picture || marker != still->marker) {
            still->marker = marker;
            still->picture = platform::qt::stillCameraPicture(720, 1280, marker);
            still->picture->number = ++still->number;
        }
        return still->picture;
    };
    return source;
}

} // namespace vilmora
