#include "platform/qt/canvas_picture.h"

#include "engine/canvas.h"
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::qt {

namespace {

constexpr int kPictureStep = 32;
constexpr int kPictureMax = 2048;

} // namespace

engine::Rect canvasShownBounds(const engine::Node& canvasNode)
{
    const engine::Rect own = canvasNode.canvasRect();
    float x0 = own.x, y0 = own.y, x1 = own.x + own.width, y1 = own.y + own.height;
    const std::function<void(const engine::Node&)> grow = [&](const engine::Node& n) {
        for (std::size_t i = 0; i < n.childCount(); ++i) {
            const engine::Node& child = *n.childAt(i);
            if (!child.activeSelf() || child.component<engine::Canvas>())
                continue;
            if (child.rectPart()) {
                const engine::Rect r = child.canvasRect();
                x0 = std::min(x0, r.x);
                y0 = std::min(y0, r.y);
                x1 = std::max(x1, r.x + r.width);
                y1 = std::max(y1, r.y + r.height);
            }
            grow(child);
        }
    };
    grow(canvasNode);
    return {x0, y0, x1 - x0, y1 - y0};
}

int canvasPictureSide(float pixels)
{
    const int n = static_cast<int>(std::ceil(std::max(pixels, 1.0f) / kPictureStep)) * kPictureStep;
    return std::clamp(n, kPictureStep, kPictureMax);
}

} // namespace platform::qt
