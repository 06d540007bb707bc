/*
 * Draws the marker pictures and the backdrops that sequences are filmed against, as 8-bit BGR
 * images. The seeded pictures each start a local generator from their seed and take every random
 * value from it, so a result depends on the size and seed alone. That makes the order and number
 * of draws part of the result: adding, removing or moving one changes everything drawn after it.
 * The chequered and plain markers use no random values.
 */
#include "sequences/marker_picture.h"

#include <opencv2/imgproc.hpp>

namespace sequences {

// Every value is drawn from the generator in its own statement: the order of a call's arguments is
// up to the compiler, and the same seed must give the same picture whichever compiler built it.
// (The order below is the one the pictures were first made with.)

namespace {

// The channels are drawn last to first, and each lies from low to high - 1, since the upper bound
// of uniform is exclusive.
cv::Scalar drawColour(cv::RNG& rng, int low, int high)
{
    const int third = rng.uniform(low, high);
    const int second = rng.uniform(low, high);
    const int first = rng.uniform(low, high);
    return cv::Scalar(first, second, third);
}

// Draws y before x. It also serves for offsets from a point and for the half-axes of ellipses,
// where the result is a pair of numbers rather than a position.
cv::Point drawPoint(cv::RNG& rng, int lowX, int highX, int lowY, int highY)
{
    const int y = rng.uniform(lowY, highY);
    const int x = rng.uniform(lowX, highX);
    return cv::Point(x, y);
}

} // namespace

cv::Mat texturedMarker(int width, int height, unsigned seed)
{
    cv::RNG rng(seed);
    cv::Mat picture(height, width, CV_8UC3);
    // Soft colour blobs first, so that no area is flat.
    cv::Mat small(8, 8, CV_8UC3);
    rng.fill(small, cv::RNG::UNIFORM, 40, 220);
    // Enlarging an 8x8 grid of random colours with cubic interpolation gives smooth transitions
    // between them across the whole picture.
    cv::resize(small, picture, picture.size(), 0, 0, cv::INTER_CUBIC);
    // One shape per 900 pixels keeps the density equal at any size: 480x480 gives 256 shapes here
    // and 25 letters below.
    const int shapes = width * height / 900;
    for (int i = 0; i < shapes; ++i) {
        const cv::Scalar colour = drawColour(rng, 0, 256);
        const cv::Point at = drawPoint(rng, 0, width, 0, height);
        // The max keeps the range from being empty in narrow pictures. At a width of 480, r runs
        // from 4 to 39.
        const int r = rng.uniform(4, std::max(6, width / 12));
        switch (rng.uniform(0, 4)) {
        case 0:
            cv::rectangle(picture, at, at + drawPoint(rng, -r, r, -r, r), colour, cv::FILLED);
            break;
        case 1: {
            std::vector<cv::Point> polygon;
            // The bound is drawn anew at each test, so one value is consumed before every vertex
            // and one more at the end. The outcome is 3 to 5 vertices. Drawing the bound once
            // before the loop would change every picture made from a given seed.
            for (int k = 0; k < 3 + rng.uniform(0, 3); ++k)
                polygon.push_back(at + drawPoint(rng, -r, r, -r, r));
            cv::fillPoly(picture, std::vector<std::vector<cv::Point>>{polygon}, colour);
            break;
        }
        case 2:
            cv::circle(picture, at, r / 2 + 2, colour, rng.uniform(0, 2) ? cv::FILLED : 2);
            break;
        default: {
            // Drawn in its own statement, ahead of the end point, to keep the order of draws
            // fixed.
            const int thickness = rng.uniform(1, 4);
            cv::line(picture, at, at + drawPoint(rng, -2 * r, 2 * r, -2 * r, 2 * r), colour, thickness);
        }
        }
    }
    for (int i = 0; i < shapes / 10; ++i) {
        const char letters[] = "AKMRWXZ47#";
        const std::string text(1, letters[rng.uniform(0, 10)]);
        const cv::Scalar ink = drawColour(rng, 0, 80);
        const double scale = rng.uniform(0.5, 1.6);
        const cv::Point at = drawPoint(rng, 0, width, 0, height);
        cv::putText(picture, text, at, cv::FONT_HERSHEY_DUPLEX, scale, ink, 2);
    }
    return picture;
}

cv::Mat chequeredMarker(int width, int height, int squares)
{
    cv::Mat picture(height, width, CV_8UC3, cv::Scalar(255, 255, 255));
    // With more squares than pixels across, the division gives 0 and the loops below would never
    // advance; the max prevents that.
    const int side = std::max(1, width / squares);
    for (int y = 0; y < height; y += side)
        for (int x = 0; x < width; x += side)
            if (((x / side) + (y / side)) % 2 == 0)
                cv::rectangle(picture, cv::Rect(x, y, side, side), cv::Scalar(0, 0, 0), cv::FILLED);
    return picture;
}

cv::Mat plainMarker(int width, int height)
{
    cv::Mat picture(height, width, CV_8UC3);
    // The 40.0 makes the division a floating-point one; in whole numbers y / height would be 0 in
    // each row. Green rises from 150 to just under 190.
    for (int y = 0; y < height; ++y)
        picture.row(y).setTo(cv::Scalar(180, 150 + 40.0 * y / height, 120));
    return picture;
}

cv::Mat sparseMarker(int width, int height, unsigned seed)
{
    cv::RNG rng(seed);
    cv::Mat picture(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y)
        picture.row(y).setTo(cv::Scalar(225 - 20.0 * y / height, 232, 238));
    for (int i = 0; i < 3; ++i) {
        const cv::Scalar colour = drawColour(rng, 60, 200);
        // Centres keep away from the edges and below the title: at 480x480, x runs from 80 to 399
        // and y from 160 to 399, with r from 34 to 67.
        const cv::Point at = drawPoint(rng, width / 6, 5 * width / 6, height / 3, 5 * height / 6);
        const int r = rng.uniform(width / 14, width / 7);
        if (i % 2)
            cv::circle(picture, at, r, colour, cv::FILLED, cv::LINE_AA);
        else
            cv::rectangle(picture, at - cv::Point(r, r / 2), at + cv::Point(r, r / 2), colour, cv::FILLED);
    }
    // The title grows with the width: 480 gives a scale of about 1.85 and strokes 3 pixels thick.
    const double scale = width / 260.0;
    cv::putText(picture, "VILMORA", cv::Point(width / 10, height / 5), cv::FONT_HERSHEY_DUPLEX, scale,
                cv::Scalar(60, 50, 40), std::max(1, int(2 * scale)), cv::LINE_AA);
    return picture;
}

cv::Mat wallBackdrop(cv::Size size, unsigned seed)
{
    cv::RNG rng(seed);
    cv::Mat picture(size, CV_8UC3, cv::Scalar(170, 180, 185)); // the mortar
    const int brickW = 46, brickH = 20, gap = 3;
    for (int row = 0, y = 0; y < size.height; ++row, y += brickH) {
        // Odd rows start half a brick to the left, at -23, so that the joints are staggered;
        // OpenCV clips what falls outside the picture.
        for (int x = (row % 2) ? -brickW / 2 : 0; x < size.width; x += brickW) {
            // One shade shifts all three channels, so bricks differ in brightness by up to 25
            // levels either way but keep a similar hue.
            const int shade = rng.uniform(-25, 25);
            const cv::Scalar colour(60 + shade, 80 + shade, 150 + shade);
            cv::rectangle(picture, cv::Rect(x + gap, y + gap, brickW - gap, brickH - gap), colour, cv::FILLED);
        }
    }
    // The grain has negative values, so it is added in signed 16-bit; converting back to 8-bit
    // clamps to 0..255 instead of wrapping round.
    cv::Mat grain(size, CV_16SC3);
    rng.fill(grain, cv::RNG::NORMAL, 0, 9);
    cv::Mat wide;
    picture.convertTo(wide, CV_16SC3);
    wide += grain;
    wide.convertTo(picture, CV_8UC3);
    cv::GaussianBlur(picture, picture, cv::Size(0, 0), 0.8);
    return picture;
}

cv::Mat backdrop(cv::Size size, unsigned seed)
{
    cv::RNG rng(seed);
    cv::Mat small(6, 8, CV_8UC3);
    rng.fill(small, cv::RNG::UNIFORM, 60, 200);
    cv::Mat picture;
    cv::resize(small, picture, size, 0, 0, cv::INTER_CUBIC);
    // A few soft shapes: a table top or a wall, not a second marker.
    for (int i = 0; i < 25; ++i) {
        const cv::Scalar colour = drawColour(rng, 50, 210);
        const int angle = rng.uniform(0, 180);
        const cv::Point axes = drawPoint(rng, 10, 80, 10, 80);
        const cv::Point centre = drawPoint(rng, 0, size.width, 0, size.height);
        cv::ellipse(picture, centre, cv::Size(axes.x, axes.y), angle, 0, 360, colour, cv::FILLED, cv::LINE_AA);
    }
    // A zero kernel size lets OpenCV work it out from the sigma. The blur softens the shapes'
    // edges, leaving fewer sharp corners than the brick wall has.
    cv::GaussianBlur(picture, picture, cv::Size(0, 0), 2.0);
    return picture;
}

} // namespace sequences
