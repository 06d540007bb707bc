#pragma once
// What the window's AR view shows for the app: it is on while the AR engine runs; with the scripted
// engine, which has no camera, its picture is a still one of the marker of the target reported
// tracked (a generated marker before any).

#include "platform/qt/camera_picture.h"

namespace vilmora {

struct App;

platform::qt::ArViewSource arViewSource(App& app);

} // namespace vilmora
