/*
 * Draws square map tiles as PNG images from areas and ways given in latitude and longitude, in the
 * Web Mercator projection. renderTile starts from the land colour, paints areas and then ways, and
 * encodes the pixels; later shapes cover earlier ones, so the order of the style tables is the
 * layering of the map. TileCache keeps finished images and draws only those it does not hold.
 */
#include "tiles.h"

#include "request_paths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace vilmora::webplatform {

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr Rgb kLand{240, 236, 228};

struct AreaStyle {
    AreaKind kind;
    Rgb fill;
};

// Drawn in this order.
constexpr std::array<AreaStyle, 4> kAreaStyles = {{{AreaKind::Park, {200, 224, 178}},
    {AreaKind::Salt, {236, 232, 240}}, {AreaKind::Block, {222, 212, 200}}, {AreaKind::Water, {160, 200, 228}}}};

struct WayStyle {
    WayKind kind;
    double widthMetres;
    Rgb fill;
    Rgb casing; // drawn one pixel wider on each side, under every way of its kind
    bool cased;
};

// Drawn in this order, so main streets end up on top where ways cross. The casing colour of an
// uncased kind is not used.
constexpr std::array<WayStyle, 5> kWayStyles = {{
    {WayKind::Canal, 18, {160, 200, 228}, {160, 200, 228}, false},
    {WayKind::Rail, 4, {150, 150, 160}, {255, 255, 255}, true},
    {WayKind::Path, 3, {214, 190, 150}, {214, 190, 150}, false},
    {WayKind::Street, 8, {255, 255, 255}, {200, 192, 182}, true},
    {WayKind::MainStreet, 14, {252, 226, 150}, {214, 170, 90}, true},
}};

struct Point {
    double x, y;
};

class Canvas {
public:
    Canvas(TileKey key) : m_key(key), m_pixels(kTileSize * kTileSize, kLand)
    {
        // Width of the whole world in pixels at this zoom: one tile at zoom 0, and twice as many
        // with each step, so 8 tiles at zoom 3.
        m_scale = std::ldexp(double(kTileSize), key.z);
    }

    // The point's position in pixels from the tile's top left corner.
    Point project(const GeoPoint& p) const
    {
        const double lat = p.lat * std::numbers::pi / 180.0;
        // Latitude 0, longitude 0 is the middle of the world: at zoom 1 that is one tile width
        // from the left and the top, which is pixel (0, 0) of tile x 1, y 1. Points outside the
        // tile give negative or large values, which the drawing methods clip.
        const double worldX = (p.lng + 180.0) / 360.0 * m_scale;
        const double worldY = (1.0 - std::asinh(std::tan(lat)) / std::numbers::pi) / 2.0 * m_scale;
        return {worldX - double(m_key.x) * kTileSize, worldY - double(m_key.y) * kTileSize};
    }

    // Metres covered by one pixel at the tile's middle.
    double metresPerPixel() const
    {
        const double n = std::ldexp(1.0, m_key.z);
        const double middleY = (m_key.y + 0.5) / n;
        // This undoes the latitude formula of project. Mercator stretches the map away from the
        // equator, so at 60 degrees a pixel covers half the ground it covers at latitude 0.
        const double lat = std::atan(std::sinh(std::numbers::pi * (1.0 - 2.0 * middleY)));
        return 40075016.686 * std::cos(lat) / m_scale;
    }

    // Even-odd fill, sampled at pixel centres.
    void fill(const std::vector<Point>& ring, Rgb colour)
    {
        // The ring must hold at least one point; nearTile needs the same.
        double top = ring[0].y, bottom = ring[0].y;
        for (const auto& p : ring) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        const int first = std::max(0, int(std::floor(top)));
        const int last = std::min(kTileSize - 1, int(std::ceil(bottom)));
        std::vector<double> crossings;
        for (int row = first; row <= last; ++row) {
            const double y = row + 0.5;
            crossings.clear();
            // j trails i and starts at the last point, so the ring is closed without repeating its
            // first point.
            for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                const auto& a = ring[i];
                const auto& b = ring[j];
                // With one strict and one negated comparison, a corner shared by two edges is
                // counted consistently, and a level edge is skipped, which also keeps the division
                // below from being by zero.
                if ((a.y > y) != (b.y > y))
                    crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                // A column counts when its centre lies between the two crossings: 2.3 and 5.7 give
                // columns 2 to 5, whose centres run from 2.5 to 5.5.
                const int from = std::max(0, int(std::ceil(crossings[k] - 0.5)));
                const int to = std::min(kTileSize - 1, int(std::floor(crossings[k + 1] - 0.5)));
                for (int column = from; column <= to; ++column)
                    m_pixels[row * kTileSize + column] = colour;
            }
        }
    }

    // A segment `width` pixels wide with round ends, its edge smoothed over one pixel.
    void stroke(Point a, Point b, double width, Rgb colour)
    {
        const double half = width / 2.0;
        const int left = std::max(0, int(std::floor(std::min(a.x, b.x) - half - 1)));
        const int right = std::min(kTileSize - 1, int(std::ceil(std::max(a.x, b.x) + half + 1)));
        const int top = std::max(0, int(std::floor(std::min(a.y, b.y) - half - 1)));
        const int bottom = std::min(kTileSize - 1, int(std::ceil(std::max(a.y, b.y) + half + 1)));
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                const double px = column + 0.5 - a.x, py = row + 0.5 - a.y;
                // t is the place on the segment nearest to the pixel, from 0 at a to 1 at b. The
                // clamp makes the ends round, and a segment of no length becomes a dot.
                const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
                const double distance = std::hypot(px - t * dx, py - t * dy);
                // For a width of 4, pixels up to 1.5 from the line are fully covered, those at 2
                // by half, and those from 2.5 on not at all.
                const double cover = std::clamp(half + 0.5 - distance, 0.0, 1.0);
                if (cover > 0)
                    blend(m_pixels[row * kTileSize + column], colour, cover);
            }
        }
    }

    std::string png() const
    {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(m_pixels.size() * 3);
        for (const auto& p : m_pixels) {
            bytes.push_back(p.r);
            bytes.push_back(p.g);
            bytes.push_back(p.b);
        }
        std::string out;
        stbi_write_png_to_func(
            [](void* context, void* data, int size) {
                static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size));
            },
            &out, kTileSize, kTileSize, 3, bytes.data(), kTileSize * 3);
        return out;
    }

private:
    static void blend(Rgb& pixel, Rgb colour, double cover)
    {
        const auto mix = [cover](std::uint8_t from, std::uint8_t to) {
            // As cover lies between 0 and 1, the result stays between the two values and fits a
            // byte: 240 towards 200 at 0.5 gives 220.
            return std::uint8_t(std::lround(from + (to - from) * cover));
        };
        pixel = {mix(pixel.r, colour.r), mix(pixel.g, colour.g), mix(pixel.b, colour.b)};
    }

    TileKey m_key;
    double m_scale = 0;
    std::vector<Rgb> m_pixels;
};

std::vector<Point> projected(const Canvas& canvas, const std::vector<GeoPoint>& points)
{
    std::vector<Point> out;
    out.reserve(points.size());
    for (const auto& p : points)
        out.push_back(canvas.project(p));
    return out;
}

// Whether any part of the shape, grown by `margin` pixels, can touch the tile.
bool nearTile(const std::vector<Point>& points, double margin)
{
    double left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const auto& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Tests the bounding box only, so a shape may pass without touching the tile, and the clipping
    // then drops it.
    return right >= -margin && left <= kTileSize + margin && bottom >= -margin && top <= kTileSize + margin;
}

void drawWays(Canvas& canvas, const MapOutline& outline, const WayStyle& style, double width, Rgb colour)
{
    for (const auto& way : outline.ways) {
        if (way.kind != style.kind)
            continue;
        const auto points = projected(canvas, way.points);
        if (!nearTile(points, width))
            continue;
        // Each pair of neighbouring points is its own stroke, and the round ends close the gaps at
        // bends. A way of one point draws nothing.
        for (std::size_t i = 1; i < points.size(); ++i)
            canvas.stroke(points[i - 1], points[i], width, colour);
    }
}

} // namespace

std::optional<TileKey> parseTileKey(std::string_view z, std::string_view x, std::string_view y)
{
    const auto zoom = parseDecimal(z);
    if (!zoom || *zoom > kMaxZoom)
        return std::nullopt;
    const auto column = parseDecimal(x);
    const auto row = parseDecimal(y);
    // The zoom limit has to be checked before this shift. Zoom 3 has 8 tiles each way, so columns
    // and rows run from 0 to 7.
    const long long count = 1LL << *zoom;
    if (!column || !row || *column >= count || *row >= count)
        return std::nullopt;
    return TileKey{*zoom, *column, *row};
}

std::string renderTile(const MapOutline& outline, TileKey key)
{
    Canvas canvas(key);
    for (const auto& style : kAreaStyles) {
        for (const auto& area : outline.areas) {
            if (area.kind != style.kind)
                continue;
            const auto ring = projected(canvas, area.points);
            if (nearTile(ring, 0))
                canvas.fill(ring, style.fill);
        }
    }
    const double metresPerPixel = canvas.metresPerPixel();
    for (const auto& style : kWayStyles) {
        const double width = style.widthMetres / metresPerPixel;
        // Ways thinner than 0.6 pixels are left out: an 8 metre street appears once a pixel covers
        // no more than about 13.3 metres.
        if (width < 0.6)
            continue;
        // All casings of a kind go down before its fills, so that crossing streets join without an
        // edge line between them.
        if (style.cased)
            drawWays(canvas, outline, style, width + 2.0, style.casing);
        drawWays(canvas, outline, style, width, style.fill);
    }
    return canvas.png();
}

std::string TileCache::tile(TileKey key)
{
    {
        platform::Lock lock(m_mutex);
        if (const auto found = m_tiles.find(key); found != m_tiles.end())
            return found->second;
    }
    // Drawn without the lock, so a slow tile does not hold up requests for others. Two threads may
    // draw the same tile at once; emplace then keeps the first and each returns its own copy.
    auto drawn = renderTile(m_outline, key);
    platform::Lock lock(m_mutex);
    // A full cache is emptied as a whole, which bounds memory without tracking use; tiles still
    // wanted are drawn again.
    if (m_tiles.size() >= kCapacity)
        m_tiles.clear();
    m_tiles.emplace(key, drawn);
    return drawn;
}

} // namespace vilmora::webplatform
