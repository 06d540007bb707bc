/*
 * Builds a frame from two layers: the AR view, drawn by OpenGL, and the panels, painted on the CPU
 * and blended over it as a texture. ScreenLayer holds the panels' image, its texture and the rows
 * worth drawing, and does nothing while its inputs stay the same. GlFrameRenderer::render() brings
 * that layer up to date, draws the AR view into the canvas's rectangle and then lays the panels on
 * top; grab() takes the same path into a framebuffer of its own. initialise() has to succeed
 * first, because it builds the shaders both rely on.
 */
#include "platform/qt/gl_frame_renderer.h"

#include "engine/canvas.h"
#include "platform/qt/frame_key.h"
#include "platform/qt/scene_renderer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::qt {

void ScreenLayer::update(SceneRenderer& renderer, engine::Scene& scene, const ViewTransform& view, QSize pixels,
                         double ratio, const RenderState& state, std::uint64_t key)
{
    // The texture test makes the first call paint whatever the key, as m_key starts at 0, which a
    // real key could equal.
    if (m_texture && m_image.size() == pixels && m_ratio == ratio && m_key == key)
        return;
    if (m_image.size() != pixels)
        m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // Set on each repaint, because a new QImage starts at ratio 1 and the ratio can change while
    // the size stays. It has to precede the painter, which takes its logical units from it.
    m_image.setDevicePixelRatio(ratio);
    // Clear where the AR view shows through; the scene renderer fills the rest.
    m_image.fill(Qt::transparent);
    QPainter painter(&m_image);
    renderer.render(painter, scene, view, state);
    // Finishes the painting before the pixels are read below.
    painter.end();
    // A QOpenGLTexture cannot change size once its storage is allocated, so a new size means a new
    // texture. Replacing it deletes the old one, which needs the context current.
    if (!m_texture || m_texture->width() != pixels.width() || m_texture->height() != pixels.height()) {
        m_texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
        m_texture->setSize(pixels.width(), pixels.height());
        m_texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
        m_texture->allocateStorage(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8);
        // One texel a pixel: the panels land as painted.
        m_texture->setMinMagFilters(QOpenGLTexture::Nearest, QOpenGLTexture::Nearest);
        m_texture->setWrapMode(QOpenGLTexture::ClampToEdge);
    }
    // The painted format keeps a pixel as one 32-bit word, whose byte order depends on the
    // machine; the upload wants the bytes as R, G, B, A. At four bytes a pixel the rows have no
    // padding for OpenGL to trip over.
    const QImage rgba = m_image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    m_texture->setData(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8, rgba.constBits());
    // Bands of rows with anything painted in them; the clear ones cost nothing to leave out.
    constexpr int kBand = 32;
    m_shownRows.clear();
    // Neighbouring painted bands are joined into one run. A picture 100 rows high has bands at 0,
    // 32 and 64 and a last one of 4 rows at 96; if just the third is clear, the runs are (0, 64)
    // and (96, 4).
    for (int top = 0; top < pixels.height(); top += kBand) {
        const int rows = std::min(kBand, pixels.height() - top);
        bool painted = false;
        for (int y = top; y < top + rows && !painted; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
            painted = std::any_of(line, line + pixels.width(), [](QRgb p) { return qAlpha(p) != 0; });
        }
        if (!painted)
            continue;
        if (!m_shownRows.empty() && m_shownRows.back().first + m_shownRows.back().second == top)
            m_shownRows.back().second += rows;
        else
            m_shownRows.emplace_back(top, rows);
    }
    m_key = key;
    m_ratio = ratio;
    ++m_uploads;
}

QSurfaceFormat glFormat()
{
    QSurfaceFormat format;
    // Goes by the OpenGL library Qt has loaded, not by the operating system.
    if (QOpenGLContext::openGLModuleType() == QOpenGLContext::LibGLES) {
        format.setRenderableType(QSurfaceFormat::OpenGLES);
        format.setVersion(3, 0);
    } else {
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
    }
    format.setDepthBufferSize(24);
    format.setAlphaBufferSize(8);
    return format;
}

GlFrameRenderer::GlFrameRenderer(SceneRenderer& renderer, Log& log) : m_renderer(renderer), m_log(log) {}

GlFrameRenderer::~GlFrameRenderer() = default;

// On failure m_arView stays null, so arView() may be called just after a success.
std::string GlFrameRenderer::initialise()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return "no OpenGL context";
    // The context's own format, which can be lower than the one asked for.
    const QSurfaceFormat format = context->format();
    // The desktop version is compared as a pair, major number first: 3.2 fails, 3.3 and 4.0 pass.
    const bool enough = context->isOpenGLES() ? format.majorVersion() >= 3
                                              : format.version() >= qMakePair(3, 3);
    if (!enough)
        return "OpenGL " + std::to_string(format.majorVersion()) + "." + std::to_string(format.minorVersion())
               + " is too old (ES 3.0 or 3.3 needed)";
    if (std::string why = m_programs.build(); !why.empty())
        return why;
    m_arView = std::make_unique<ArGlView>(m_renderer, m_programs, m_log);
    return {};
}

void GlFrameRenderer::render(engine::Scene& scene, const ViewTransform& view, QSize pixels, double ratio,
                             const RenderState& state, const CameraPicture* picture, ScreenLayer& screen)
{
    QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
    // Counted up by the shared programs while drawing, then copied to m_drawCalls at the end.
    m_programs.drawCalls = 0;
    f->glViewport(0, 0, pixels.width(), pixels.height());
    f->glDisable(GL_SCISSOR_TEST);
    // Nothing is cleared here: the panels' picture covers the whole frame but where the canvas
    // lets the AR view through, and the view covers the canvas.

    screen.update(m_renderer, scene, view, pixels, ratio, state, screenKey(scene, state));

    if (state.arView && m_arView) {
        // The view at the canvas's size on screen, so that it lands pixel for pixel, in the
        // canvas's place (turned with it).
        const double scale = view.scale() * ratio;
        // This is the unturned size. On screen a view of 400 x 300 turned by 90 degrees takes 300
        // x 400, hence the swap below.
        const QSize size(std::max(1, static_cast<int>(std::lround(engine::Canvas::kReferenceSize.x * scale))),
                         std::max(1, static_cast<int>(std::lround(engine::Canvas::kReferenceSize.y * scale))));
        const QRectF place = view.viewport();
        // Width and height come from `size` and not from `place`, so that rounding cannot make the
        // two differ by a pixel.
        const QRect device(static_cast<int>(std::lround(place.left() * ratio)), static_cast<int>(std::lround(place.top() * ratio)),
                           view.rotation() % 180 ? size.height() : size.width(),
                           view.rotation() % 180 ? size.width() : size.height());
        // OpenGL counts rows from the bottom, Qt from the top. In a frame 600 high, a view 400
        // high that starts at row 50 has its lower edge at 600 - 50 - 400 = 150.
        f->glViewport(device.left(), pixels.height() - device.top() - device.height(), device.width(), device.height());
        // Clears keep to the view only where it does not fill the frame: software OpenGL clears a
        // scissored frame pixel by pixel.
        if (device != QRect(QPoint(0, 0), pixels))
            f->glEnable(GL_SCISSOR_TEST);
        f->glScissor(device.left(), pixels.height() - device.top() - device.height(), device.width(), device.height());
        m_arView->render(scene, size, view.rotation(), picture, state);
        // The scissor and viewport go back to the whole frame, or the panels would be cut and
        // squeezed into the view's rectangle.
        f->glDisable(GL_SCISSOR_TEST);
        f->glViewport(0, 0, pixels.width(), pixels.height());
    }

    // The panels over everything, one texel a pixel.
    if (QOpenGLTexture* panels = screen.texture()) {
        f->glEnable(GL_BLEND);
        // The panels' colours are already multiplied by their alpha, so the source factor is one;
        // GL_SRC_ALPHA would darken soft edges by applying it twice.
        f->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        QOpenGLShaderProgram& p = *m_programs.plain;
        p.bind();
        p.setUniformValue("picture", 0);
        f->glActiveTexture(GL_TEXTURE0);
        panels->bind();
        const float height = static_cast<float>(pixels.height());
        for (const auto& [top, rows] : screen.shownRows()) {
            // The band's rows of the picture onto the same rows of the frame.
            const float v0 = static_cast<float>(top) / height, dv = static_cast<float>(rows) / height;
            // Taking the quad's y from 0 to 1, rows 64 to 96 of 100 give v0 = 0.64 and dv = 0.32,
            // so y runs from -0.28 down to -0.92. The negative scale is needed because the
            // texture's first row is the picture's top.
            QMatrix4x4 band;
            band.translate(-1, 1 - 2 * v0, 0);
            band.scale(2, -2 * dv, 1);
            p.setUniformValue("transform", band);
            p.setUniformValue("uvRect", QVector4D(0, v0, 1, dv));
            m_programs.drawQuad();
        }
        f->glDisable(GL_BLEND);
    }
    m_drawCalls = m_programs.drawCalls;
}

// Needs the context current, as render() does. The result is null when the framebuffer cannot be
// made or bound.
QImage GlFrameRenderer::grab(engine::Scene& scene, QSize size, const RenderState& state, const CameraPicture* picture)
{
    // Asks for a depth buffer, which such a framebuffer lacks by default.
    QOpenGLFramebufferObject frame(size, QOpenGLFramebufferObject::Depth);
    if (!frame.isValid() || !frame.bind())
        return {};
    // A layer of its own leaves the window's cached panels alone, at the price of a full paint and
    // upload for each grab.
    ScreenLayer screen;
    const QSizeF reference(engine::Canvas::kReferenceSize.x, engine::Canvas::kReferenceSize.y);
    // The device's orientation is not passed on, unlike in the window's view, and at ratio 1
    // logical and device pixels are the same.
    render(scene, ViewTransform::fit(QSizeF(size), reference), size, 1.0, state, picture, screen);
    QImage image = frame.toImage();
    frame.release();
    return image;
}

} // namespace platform::qt
