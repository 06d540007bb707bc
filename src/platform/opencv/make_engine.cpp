/*
 * Builds the engine's settings from the optional texts of the command line, checking the field of
 * view on the way.
 */
#include "platform/opencv/make_engine.h"

namespace platform::opencv {

Result<std::unique_ptr<OpenCvArEngine>> makeOpenCvArEngine(Log& log, const EngineChoice& choice)
{
    OpenCvArSettings settings;
    if (choice.camera)
        settings.camera = VILMORA_TRY(parseCameraAddress(*choice.camera));
    if (choice.intrinsics)
        settings.intrinsics = VILMORA_TRY(parseIntrinsics(*choice.intrinsics));
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(choice.fieldOfViewDegrees > 0 && choice.fieldOfViewDegrees < 180))
        return Error{"the camera's field of view must be between 0 and 180 degrees"};
    settings.fieldOfViewDegrees = choice.fieldOfViewDegrees;
    return std::make_unique<OpenCvArEngine>(log, std::move(settings));
}

} // namespace platform::opencv
