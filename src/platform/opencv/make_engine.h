#pragma once
// The OpenCV AR engine as the program's command line describes it.

#include "platform/log.h"
#include "platform/opencv/opencv_ar_engine.h"
#include "platform/result.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::opencv {

struct EngineChoice {
    std::optional<std::string> camera;     // DEVICE|FILE|FOLDER; none: no camera
    std::optional<std::string> intrinsics; // "fx,fy,cx,cy"; none: from the field of view
    double fieldOfViewDegrees = 60.0;
};

// Fails with a clear message when the camera name or the intrinsics cannot be read; a camera that
// cannot be opened is reported when the engine initialises.
Result<std::unique_ptr<OpenCvArEngine>> makeOpenCvArEngine(Log& log, const EngineChoice& choice);

} // namespace platform::opencv
