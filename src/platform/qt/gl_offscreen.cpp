/*
 * Creates a surface and a context of the same format and makes the context current; the steps run
 * in order, the first failure stores its reason, and an empty reason means the context is ready.
 */
#include "platform/qt/gl_offscreen.h"

#include "platform/qt/gl_frame_renderer.h"

namespace platform::qt {

GlOffscreen::GlOffscreen()
{
    m_surface = std::make_unique<QOffscreenSurface>();
    m_surface->setFormat(glFormat());
    m_surface->create();
    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(glFormat());
    if (!m_surface->isValid())
        m_failure = "no offscreen surface";
    else if (!m_context->create())
        m_failure = "no OpenGL context";
    else if (!m_context->makeCurrent(m_surface.get()))
        m_failure = "the OpenGL context cannot be made current";
}

GlOffscreen::~GlOffscreen()
{
    if (m_context && m_context->isValid())
        m_context->doneCurrent();
}

} // namespace platform::qt
