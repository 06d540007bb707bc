#pragma once
// A still camera picture for running without a camera (the scripted AR engine): a printed marker
// lying on a table outdoors, seen from above at an angle, drawn by our own code. Always the same
// for the same size and marker. No Qt type appears here.

#include "platform/qt/camera_picture.h"

#include <filesystem>

namespace platform::qt {

// `marker`: the picture printed on the card; empty or unreadable: a generated pattern.
CameraPicture stillCameraPicture(int width, int height, const std::filesystem::path& marker = {});

} // namespace platform::qt
