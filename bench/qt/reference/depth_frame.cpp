/*
 * Turns clip-space triangles into pixels, each tested against a depth kept per pixel.
 * drawTriangles() and drawPicture() both go through drawClipped(), which cuts at the near plane
 * and passes what is left to fill(). A null picture pointer on that path means the vertex
 * attributes are colours; otherwise they are picture coordinates. reset() has to run before
 * drawing, as it sets the size that bounds the loops in fill().
 */
#include "reference/depth_frame.h"

#include <algorithm>
#include <cmath>

namespace platform::qt::reference {

namespace {

constexpr float kFar = 2.0f; // a depth beyond anything drawn

std::uint32_t packColour(glm::vec3 c)
{
    const auto channel = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return 0xFF000000u | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

// Source over destination, both premultiplied ARGB32.
std::uint32_t blend(std::uint32_t src, std::uint32_t dst)
{
    const std::uint32_t keep = 255 - (src >> 24);
    // Each product is at most 255 * 255 + 128 = 65153, below 65536, so the two channels cannot
    // spill into each other. With source alpha 128, keep is 127 and a channel of 200 becomes 100:
    // 25400 + 128 = 25528, plus 99, shifted down by 8.
    const auto scaled = [keep](std::uint32_t v) {
        // (v * keep) / 255 for two channels at once, rounded.
        v = v * keep + 0x00800080u;
        return ((v + ((v >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    const std::uint32_t rb = scaled(dst & 0x00FF00FFu);
    const std::uint32_t ag = scaled((dst >> 8) & 0x00FF00FFu);
    // No channel passes 255: a premultiplied source channel is at most alpha, and the scaled one
    // at most 255 - alpha.
    return src + (rb | (ag << 8));
}

} // namespace

void DepthFrame::reset(QSize size)
{
    if (m_colour.size() != size || m_colour.format() != QImage::Format_ARGB32_Premultiplied)
        m_colour = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_width = size.width();
    m_height = size.height();
    m_depth.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), kFar);
}

void DepthFrame::drawTriangles(std::span<const glm::vec4> clip, std::span<const glm::vec3> colour,
                               std::span<const std::uint32_t> indices)
{
    const std::size_t count = std::min(clip.size(), colour.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= count || b >= count || c >= count)
            continue; // a broken index drops its triangle, not the model
        drawClipped({clip[a], colour[a]}, {clip[b], colour[b]}, {clip[c], colour[c]}, nullptr);
    }
}

void DepthFrame::drawPicture(const std::array<glm::vec4, 4>& clip, const QImage& picture)
{
    // fill() reads texels as raw 32-bit values, so any other format is turned away.
    if (picture.isNull() || picture.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const Vertex tl{clip[0], {0, 0, 0}}, tr{clip[1], {1, 0, 0}}, br{clip[2], {1, 1, 0}}, bl{clip[3], {0, 1, 0}};
    drawClipped(tl, tr, br, &picture);
    drawClipped(tl, br, bl, &picture);
}

void DepthFrame::drawClipped(const Vertex& a, const Vertex& b, const Vertex& c, const QImage* picture)
{
    // Clipping against the near plane (z >= -w) keeps every w positive for the division.
    const auto inside = [](const Vertex& v) { return v.clip.z + v.clip.w >= 1e-5f; };
    if (inside(a) && inside(b) && inside(c)) {
        fill(a, b, c, picture);
        return;
    }
    std::array<Vertex, 3> in{a, b, c};
    std::array<Vertex, 4> out{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vertex& p = in[i];
        const Vertex& q = in[(i + 1) % 3];
        const float dp = p.clip.z + p.clip.w, dq = q.clip.z + q.clip.w;
        if (dp >= 1e-5f)
            out[n++] = p;
        if ((dp >= 1e-5f) != (dq >= 1e-5f)) {
            // The crossing point, where z + w is 1e-5: for dp = 3 and dq = -1, t is about 0.75.
            // Exactly one end is inside here, so dp - dq cannot be zero. Attributes are mixed
            // before the division by w, while they are still linear.
            const float t = (dp - 1e-5f) / (dp - dq);
            out[n++] = {p.clip + (q.clip - p.clip) * t, p.attr + (q.attr - p.attr) * t};
        }
    }
    for (std::size_t i = 1; i + 1 < n; ++i)
        fill(out[0], out[i], out[i + 1], picture);
}

void DepthFrame::fill(const Vertex& a, const Vertex& b, const Vertex& c, const QImage* picture)
{
    struct Screen {
        float x, y, z, invW;
        glm::vec3 attr;
    };
    const auto toScreen = [this](const Vertex& v) {
        const float invW = 1.0f / v.clip.w;
        // y is flipped because clip space points up and rows run down: in a 200x100 picture, (0.5,
        // 0.5) after the division lands at (150, 25).
        return Screen{(v.clip.x * invW + 1.0f) * 0.5f * static_cast<float>(m_width),
                      (1.0f - v.clip.y * invW) * 0.5f * static_cast<float>(m_height), v.clip.z * invW, invW, v.attr};
    };
    const Screen s0 = toScreen(a), s1 = toScreen(b), s2 = toScreen(c);
    const float area = (s1.x - s0.x) * (s2.y - s0.y) - (s1.y - s0.y) * (s2.x - s0.x);
    if (!std::isfinite(area) || std::abs(area) < 1e-8f)
        return;
    // Limiting the box to the picture does the clipping at the sides, which drawClipped() leaves
    // alone.
    const int minX = std::max(0, static_cast<int>(std::floor(std::min({s0.x, s1.x, s2.x}))));
    const int maxX = std::min(m_width - 1, static_cast<int>(std::ceil(std::max({s0.x, s1.x, s2.x}))));
    const int minY = std::max(0, static_cast<int>(std::floor(std::min({s0.y, s1.y, s2.y}))));
    const int maxY = std::min(m_height - 1, static_cast<int>(std::ceil(std::max({s0.y, s1.y, s2.y}))));
    if (minX > maxX || minY > maxY)
        return;

    // Barycentric weights as edge functions divided by the area, so both windings give weights >= 0 inside.
    const float inv = 1.0f / area;
    const auto edge = [inv](const Screen& p, const Screen& q, float x, float y) {
        return ((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x)) * inv;
    };
    // How much each weight changes one pixel to the right, the x slope of edge(). Each row starts
    // from fresh edge() values, so rounding errors do not build up from row to row.
    const float d0x = -(s2.y - s1.y) * inv, d1x = -(s0.y - s2.y) * inv, d2x = -(s1.y - s0.y) * inv;

    const int texW = picture ? picture->width() : 0;
    const int texH = picture ? picture->height() : 0;
    const glm::vec3 colour0 = s0.attr, colour1 = s1.attr, colour2 = s2.attr;
    // Opaque triangles shade per vertex, interpolated along the screen; pictures are looked up
    // with perspective-correct coordinates.
    const glm::vec3 a0 = s0.attr * s0.invW, a1 = s1.attr * s1.invW, a2 = s2.attr * s2.invW;

    for (int y = minY; y <= maxY; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        const float px = static_cast<float>(minX) + 0.5f;
        float w0 = edge(s1, s2, px, py), w1 = edge(s2, s0, px, py), w2 = edge(s0, s1, px, py);
        auto* row = reinterpret_cast<std::uint32_t*>(m_colour.scanLine(y));
        float* depthRow = m_depth.data() + static_cast<std::size_t>(y) * m_width;
        // The steps sit in the loop header so that a skipped pixel still moves the weights on.
        for (int x = minX; x <= maxX; ++x, w0 += d0x, w1 += d1x, w2 += d2x) {
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            const float z = w0 * s0.z + w1 * s1.z + w2 * s2.z;
            // At equal depth the first one drawn stays. The far plane needs its own test, as
            // cleared pixels hold 2 and would accept a depth of 1.5.
            if (z >= depthRow[x] || z > 1.0f)
                continue;
            if (!picture) {
                depthRow[x] = z;
                row[x] = packColour(colour0 * w0 + colour1 * w1 + colour2 * w2);
                continue;
            }
            // 1/w is linear across the screen while u and v are not. Halfway between w = 1, u = 0
            // and w = 3, u = 1, q is 0.667 and u is 0.167 / 0.667 = 0.25, not 0.5.
            const float q = w0 * s0.invW + w1 * s1.invW + w2 * s2.invW;
            const glm::vec3 uv = (a0 * w0 + a1 * w1 + a2 * w2) / q;
            const int tx = std::clamp(static_cast<int>(uv.x * static_cast<float>(texW)), 0, texW - 1);
            const int ty = std::clamp(static_cast<int>(uv.y * static_cast<float>(texH)), 0, texH - 1);
            const std::uint32_t texel = reinterpret_cast<const std::uint32_t*>(picture->constScanLine(ty))[tx];
            const std::uint32_t alpha = texel >> 24;
            if (alpha == 0)
                continue;
            row[x] = alpha == 255 ? texel : blend(texel, row[x]);
            // A fainter texel leaves the old depth in place, so it does not block what is drawn
            // later.
            if (alpha >= 128)
                depthRow[x] = z;
        }
    }
}

} // namespace platform::qt::reference
