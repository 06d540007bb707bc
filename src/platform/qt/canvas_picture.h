#pragma once
// How the picture of a world-space canvas is made: the area its shown content covers, where that
// quad stands in clip space, how many pixels its picture gets (rounded up to a step so that small
// changes of size do not repaint it) and the paint itself. The GL view and the reference
// rasteriser share it.

#include "engine/rect.h"

#include <QImage>
#include <QSize>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <functional>

class QPainter;

namespace engine {
class Node;
} // namespace engine

namespace platform::qt {

// The canvas's own rect grown by every active child with a rect part, nested canvases left out.
engine::Rect canvasShownBounds(const engine::Node& canvasNode);
// `pixels` rounded up to a multiple of 32, between 32 and 2048.
int canvasPictureSide(float pixels);

// The corners of `rect` (in the canvas's plane) through `placed` (the view-projection times the
// canvas's world matrix), in clip space: top left, top right, bottom right, bottom left.
std::array<glm::vec4, 4> canvasClipCorners(const engine::Rect& rect, const glm::mat4& placed);
// The picture's size: the quad's longer sides in pixels of a `screen` seen through `toScreen`
// (applied to the clip corners), or the rect's own size when a corner is behind the camera.
QSize canvasPictureSize(const engine::Rect& rect, const std::array<glm::vec4, 4>& clip, const glm::mat4& toScreen,
                        QSize screen);
// Paints `rect` of the canvas into `image` at `size` (made anew only when the size changes):
// cleared, then `paint` with the painter mapping canvas units onto the picture.
void paintCanvasPicture(QImage& image, QSize size, const engine::Rect& rect, const std::function<void(QPainter&)>& paint);

} // namespace platform::qt
