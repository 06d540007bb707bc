#pragma once
// GlFrameRenderer: draws a whole window frame with OpenGL into the bound framebuffer: the letterboxed
// canvas with, while AR runs, the AR view (ar_gl_view.h) under the screen, then the screen's panels
// over everything. The panels are painted by the scene renderer exactly as in a picture of the
// screen, into a ScreenLayer that is painted and uploaded again only when the screen's digest
// (screenKey) changes. Needs a current OpenGL ES 3.0 or desktop 3.3 core context.

#include "platform/qt/ar_gl_view.h"
#include "platform/qt/camera_picture.h"
#include "platform/qt/gl_programs.h"
#include "platform/qt/view_transform.h"

#include <QImage>
#include <QOpenGLTexture>
#include <QSize>
#include <QSurfaceFormat>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Scene;
}

namespace platform {
class Log;
}

namespace platform::qt {

class SceneRenderer;
struct RenderState;

// The screen's panels as one picture on the GPU.
class ScreenLayer {
public:
    // Paints and uploads the panels when `key`, the size or the pixel ratio differ from the last time.
    void update(SceneRenderer& renderer, engine::Scene& scene, const ViewTransform& view, QSize pixels, double ratio,
                const RenderState& state, std::uint64_t key);
    QOpenGLTexture* texture() const { return m_texture.get(); }
    int uploads() const { return m_uploads; }
    // The runs of rows (device pixels, top first) where the picture is not clear: only those are
    // drawn over the AR view.
    const std::vector<std::pair<int, int>>& shownRows() const { return m_shownRows; }

private:
    std::vector<std::pair<int, int>> m_shownRows; // first row, row count
    QImage m_image;
    std::unique_ptr<QOpenGLTexture> m_texture;
    std::uint64_t m_key = 0;
    double m_ratio = 0;
    int m_uploads = 0;
};

// The format the window and the offscreen frames ask for: ES 3.0 where OpenGL is ES, else 3.3 core.
QSurfaceFormat glFormat();

class GlFrameRenderer {
public:
    GlFrameRenderer(SceneRenderer& renderer, Log& log);
    ~GlFrameRenderer();

    // With the context current: builds the shaders. Empty, or why it could not.
    std::string initialise();

    // Draws the frame into the bound framebuffer, `pixels` device pixels of `ratio` to a logical
    // pixel; `view` places the canvas in logical pixels. `picture` is the camera's while AR runs.
    void render(engine::Scene& scene, const ViewTransform& view, QSize pixels, double ratio, const RenderState& state,
                const CameraPicture* picture, ScreenLayer& screen);
    // The frame drawn at `size` (the canvas filling it) into a framebuffer of its own and read back.
    QImage grab(engine::Scene& scene, QSize size, const RenderState& state, const CameraPicture* picture);

    int drawCalls() const { return m_drawCalls; } // in the last frame
    ArGlView& arView() { return *m_arView; }

private:
    SceneRenderer& m_renderer;
    Log& m_log;
    GlPrograms m_programs;
    std::unique_ptr<ArGlView> m_arView;
    int m_drawCalls = 0;
};

} // namespace platform::qt
