#pragma once
// GlOffscreen: an OpenGL context current on an offscreen surface, for drawing frames without a
// window (benches, tests, tools) into framebuffers of their own.

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <memory>
#include <string>

namespace platform::qt {

class GlOffscreen {
public:
    // Needs the QGuiApplication; on failure `failure()` says why.
    GlOffscreen();
    ~GlOffscreen();

    bool ok() const { return m_failure.empty(); }
    const std::string& failure() const { return m_failure; }

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::string m_failure;
};

} // namespace platform::qt
