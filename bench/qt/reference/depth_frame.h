#pragma once
// DepthFrame: the AR view's software rasteriser, kept as the benches' reference. A colour picture with a depth per pixel, into which
// lit triangles and pictured quads are drawn with a depth test. Vertices come in clip space (after
// the camera's projection); triangles are clipped at the near plane and at the picture's edges.
// Drawn on the CPU so that the AR view looks the same with and without a GPU.

#include <QImage>
#include <QSize>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::qt::reference {

class DepthFrame {
public:
    // Makes the picture `size` pixels (its contents are undefined until drawn over) and clears the depth.
    void reset(QSize size);
    QImage& colour() { return m_colour; }
    const QImage& colour() const { return m_colour; }
    QSize size() const { return m_colour.size(); }
    // Depth in normalised device units, -1 near .. 1 far; above 1 where nothing was drawn.
    float depthAt(int x, int y) const { return m_depth[static_cast<std::size_t>(y) * m_width + x]; }

    // Opaque triangles: `clip` positions and `colour` (red green blue, 0..1) per vertex, three indices
    // per triangle. Both windings are drawn.
    void drawTriangles(std::span<const glm::vec4> clip, std::span<const glm::vec3> colour,
                       std::span<const std::uint32_t> indices);
    // A picture on a quad whose clip-space corners are its top-left, top-right, bottom-right and
    // bottom-left; blended by the picture's opacity (premultiplied ARGB32), and hiding what lies
    // behind it only where it is mostly opaque.
    void drawPicture(const std::array<glm::vec4, 4>& clip, const QImage& picture);

private:
    struct Vertex {
        glm::vec4 clip;
        glm::vec3 attr; // colour, or (u, v, 0) for a picture
    };
    void drawClipped(const Vertex& a, const Vertex& b, const Vertex& c, const QImage* picture);
    void fill(const Vertex& a, const Vertex& b, const Vertex& c, const QImage* picture);

    QImage m_colour;
    std::vector<float> m_depth;
    int m_width = 0;
    int m_height = 0;
};

} // namespace platform::qt::reference
