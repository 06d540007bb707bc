#pragma once
// How big the picture of a world-space canvas is painted: the area its shown content covers, and a
// side in pixels rounded up to a step so that small changes of size do not repaint it.

#include "engine/rect.h"

namespace engine {
class Node;
} // namespace engine

namespace platform::qt {

// The canvas's own rect grown by every active child with a rect part, nested canvases left out.
engine::Rect canvasShownBounds(const engine::Node& canvasNode);
// `pixels` rounded up to a multiple of 32, between 32 and 2048.
int canvasPictureSide(float pixels);

} // namespace platform::qt
