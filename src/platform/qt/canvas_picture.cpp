/*
 * Works out how large a picture a canvas needs and paints it. The shown bounds give a rect, its
 * corners go to clip space, and their spread on screen sets the pixel size the painter then fills.
 * The steps share no state, so the same rect must be passed to each for the picture to fit its
 * quad.
 */
#include "platform/qt/canvas_picture.h"

#include "engine/canvas.h"
#include "engine/node.h"

#include <QPainter>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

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
            // Skipping here drops the child's whole subtree, while a child without a rect part is
            // still descended into below.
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
    // 33 pixels become 2 steps, so 64; 0 is raised to 1 and gives 32; 5000 rounds to 5024 and is
    // clamped to 2048.
    const int n = static_cast<int>(std::ceil(std::max(pixels, 1.0f) / kPictureStep)) * kPictureStep;
    return std::clamp(n, kPictureStep, kPictureMax);
}

std::array<glm::vec4, 4> canvasClipCorners(const engine::Rect& rect, const glm::mat4& placed)
{
    const glm::vec2 corners[4] = {{rect.x, rect.y},
                                  {rect.x + rect.width, rect.y},
                                  {rect.x + rect.width, rect.y + rect.height},
                                  {rect.x, rect.y + rect.height}};
    std::array<glm::vec4, 4> clip;
    for (std::size_t i = 0; i < 4; ++i)
        clip[i] = placed * glm::vec4(corners[i], 0.0f, 1.0f);
    return clip;
}

QSize canvasPictureSize(const engine::Rect& rect, const std::array<glm::vec4, 4>& clip, const glm::mat4& toScreen,
                        QSize screen)
{
    float across = rect.width, down = rect.height;
    // Dividing by a w near zero or negative would give meaningless pixels, so one such corner
    // keeps the rect's own size.
    if (std::all_of(clip.begin(), clip.end(), [](const glm::vec4& c) { return c.w > 1e-4f; })) {
        std::array<glm::vec2, 4> px;
        for (std::size_t i = 0; i < 4; ++i) {
            const glm::vec4 c = toScreen * clip[i];
            // From -1..1 to pixels, with y flipped to run downwards: x/w of 0.5 on an 800 wide
            // screen lands at 600.
            px[i] = {(c.x / c.w + 1) * 0.5f * static_cast<float>(screen.width()),
                     (1 - c.y / c.w) * 0.5f * static_cast<float>(screen.height())};
        }
        // Perspective makes opposite edges differ in length; taking the longer keeps enough pixels
        // for the nearer one.
        across = std::max(glm::length(px[1] - px[0]), glm::length(px[2] - px[3]));
        down = std::max(glm::length(px[3] - px[0]), glm::length(px[2] - px[1]));
    }
    return QSize(canvasPictureSide(across), canvasPictureSide(down));
}

void paintCanvasPicture(QImage& image, QSize size, const engine::Rect& rect, const std::function<void(QPainter&)>& paint)
{
    if (image.size() != size)
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // A reused image still holds the last paint, and a new one starts uninitialised.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Points are translated first, then scaled: with rect.x -50, width 200 and 400 pixels, x 150
    // becomes 200, then 400.
    painter.scale(size.width() / rect.width, size.height() / rect.height);
    painter.translate(-rect.x, -rect.y);
    paint(painter);
}

} // namespace platform::qt
