#pragma once
// The AR camera's lens kept to the AR engine's: the camera picture fills the AR view and crops
// what overflows, so content drawn through the main camera lands where the picture shows its marker.

#include "platform/ar_engine.h"

#include <glm/vec2.hpp>

namespace engine {
class Camera;
} // namespace engine

namespace vilmora {

// Sets the camera's vertical field of view to what `frame` shows of its height in a view of
// `view` units; a picture without intrinsics leaves the camera as it is.
void matchCameraToPicture(engine::Camera& camera, const platform::CameraFrame& frame, glm::vec2 view);

} // namespace vilmora
