#pragma once
// The window's two shader programs, built for the context that is current (GLSL ES 3.00 on
// OpenGL ES, GLSL 3.30 core on desktop OpenGL), and the unit quad the pictures are drawn on.
//
// The picture program draws a texture on a quad: the corners (0, 0)..(1, 1) of the unit quad go
// through `transform` to clip space, and (0, 0) samples the texture's first uploaded row. The mesh
// programs (one per alpha mode) draw a lit model with its material (see ar_gl_view.h).

#include <QOpenGLBuffer>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

#include <memory>
#include <string>

namespace platform::qt {

// How the picture program reads its texture.
enum class PictureBytes {
    Rgba, // as uploaded
    Bgra, // a premultiplied QImage's bytes uploaded as they lie (blue first on little-endian machines)
};

struct GlPrograms {
    std::unique_ptr<QOpenGLShaderProgram> picture;
    std::unique_ptr<QOpenGLShaderProgram> plain; // the picture program that only copies RGBA texels
    std::unique_ptr<QOpenGLShaderProgram> mesh[3]; // by alpha mode: opaque, mask, blend
    QOpenGLVertexArrayObject quad;
    QOpenGLBuffer quadCorners{QOpenGLBuffer::VertexBuffer};
    int drawCalls = 0; // since the frame began; every draw adds one

    // Builds both programs and the quad; on failure returns why (the shader log).
    std::string build();
    // Draws the unit quad with the picture program bound (one draw call).
    void drawQuad();
    // Draws `count` indices of the bound vertex array as triangles (one draw call).
    void drawTriangles(int count);
};

} // namespace platform::qt
