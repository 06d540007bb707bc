/*
 * Checks how ViewTransform places the 1080 x 1920 canvas in a window. For each orientation it
 * compares the viewport and where the canvas's corner lands, then sends a point to the window and
 * back. An empty window is checked by itself, since it leaves no scale to work with.
 */
#include "platform/qt/view_transform.h"

#include <gtest/gtest.h>

namespace {

using platform::Orientation;
using platform::qt::ViewTransform;

const QSizeF kCanvas(1080, 1920);

TEST(ViewTransform, FitsTheCanvasWithBarsAndTurnsItPerOrientation)
{
    // The scale is the smaller of the two ratios. For 1000 x 960 that is 960 / 1920 = 0.5, so the
    // canvas is 540 wide and the bars are (1000 - 540) / 2 = 230. In landscape the sides swap
    // before fitting, so 960 x 540 is filled completely.
    static const struct {
        QSizeF window;
        Orientation orientation;
        QRectF viewport;          // where the canvas lands
        QPointF topLeftLandsAt;   // the canvas's (0, 0) corner in the window
    } cases[] = {
        {{540, 960}, Orientation::Portrait, {0, 0, 540, 960}, {0, 0}},
        {{1000, 960}, Orientation::Portrait, {230, 0, 540, 960}, {230, 0}},      // bars left and right
        {{540, 1200}, Orientation::Portrait, {0, 120, 540, 960}, {0, 120}},      // bars above and below
        {{960, 540}, Orientation::LandscapeRight, {0, 0, 960, 540}, {960, 0}},   // turned clockwise
        {{960, 540}, Orientation::LandscapeLeft, {0, 0, 960, 540}, {0, 540}},    // turned counter-clockwise
        {{540, 960}, Orientation::PortraitUpsideDown, {0, 0, 540, 960}, {540, 960}},
        {{540, 960}, Orientation::AutoRotation, {0, 0, 540, 960}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(platform::orientationName(c.orientation)) + " in " +
                     std::to_string(c.window.width()) + "x" + std::to_string(c.window.height()));
        const auto view = ViewTransform::fit(c.window, kCanvas, c.orientation);
        EXPECT_NEAR(view.viewport().x(), c.viewport.x(), 1e-6);
        EXPECT_NEAR(view.viewport().y(), c.viewport.y(), 1e-6);
        EXPECT_NEAR(view.viewport().width(), c.viewport.width(), 1e-6);
        EXPECT_NEAR(view.viewport().height(), c.viewport.height(), 1e-6);
        const QPointF corner = view.toWindowPoint({0, 0});
        EXPECT_NEAR(corner.x(), c.topLeftLandsAt.x(), 1e-6);
        EXPECT_NEAR(corner.y(), c.topLeftLandsAt.y(), 1e-6);

        // Pointer positions map back onto the same canvas point, whatever the turn.
        const QPointF canvasPoint(270, 1500);
        // The point is off centre on both axes, so a swapped or mirrored axis would show. In
        // LandscapeRight it lands at (960 - 750, 135) = (210, 135).
        const QPointF back = view.toCanvas(view.toWindowPoint(canvasPoint));
        EXPECT_NEAR(back.x(), canvasPoint.x(), 1e-6);
        EXPECT_NEAR(back.y(), canvasPoint.y(), 1e-6);
    }
}

TEST(ViewTransform, AnEmptyWindowMapsNothingAndDoesNotDivideByZero)
{
    // The scale here is 0, and mapping a window point back by dividing by it would give infinity.
    const auto view = ViewTransform::fit({0, 0}, kCanvas);
    EXPECT_TRUE(view.viewport().isEmpty());
    EXPECT_TRUE(std::isfinite(view.toCanvas({10, 10}).x()));
}

} // namespace
