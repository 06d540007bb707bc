#include "ar/camera_lens.h"

#include "engine/camera.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace vilmora {

void matchCameraToPicture(engine::Camera& camera, const platform::CameraFrame& frame, glm::vec2 view)
{
    if (!frame.intrinsics || frame.width <= 0 || frame.height <= 0 || view.x <= 0 || view.y <= 0)
        return;
    const float fy = (*frame.intrinsics)[1];
    if (fy <= 0)
        return;
    // The picture is scaled to cover the view; the rows that stay in view span this many of its pixels.
    const float cover = std::max(view.x / static_cast<float>(frame.width), view.y / static_cast<float>(frame.height));
    const float shownRows = view.y / cover;
    camera.fieldOfView = glm::degrees(2.0f * std::atan(shownRows / 2.0f / fy));
}

} // namespace vilmora
