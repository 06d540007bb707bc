#pragma once
// What the window's AR view shows for the app: it is on while the AR engine runs, over the camera
// picture the engine last read; the scripted engine has no camera, so its picture is a still one
// of the marker of the target reported tracked (a generated marker before any).

#include "platform/qt/camera_picture.h"

namespace vilmora {

struct App;

platform::qt::ArViewSource arViewSource(App& app);

} // namespace vilmora
