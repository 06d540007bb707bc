/*
 * Compiles the shader programs for pictures and models and issues the draw calls that use them.
 * build() needs a current context, because the GLSL version header, the vertex array and the
 * buffer all depend on it, and it has to succeed before drawQuad(). The draw methods bind no
 * program and set no uniforms: the caller does that first. Both add to drawCalls, which nothing
 * here resets.
 */
#include "platform/qt/gl_programs.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

namespace platform::qt {

namespace {

// uvRect picks the part of the texture the quad shows: with offset (0.5, 0) and size (0.5, 1),
// corner (0, 0) samples (0.5, 0) and corner (1, 1) samples (1, 1), the right half.
const char* const kPictureVertex = R"(
uniform mat4 transform;
uniform vec4 uvRect; // offset xy, size zw
in vec2 corner;
out vec2 uv;
void main()
{
    uv = uvRect.xy + corner * uvRect.zw;
    gl_Position = transform * vec4(corner, 0.0, 1.0);
}
)";

// The colour is premultiplied, so opacity scales all four channels. The discard test comes after
// that: alpha 0.8 at opacity 0.5 is compared as 0.4. A discardBelow of 0 discards nothing.
const char* const kPictureFragment = R"(
uniform sampler2D picture;
uniform int bgra;
uniform float opacity;      // multiplies the premultiplied colour
uniform float discardBelow; // fragments clearer than this leave colour and depth alone
in vec2 uv;
out vec4 colour;
void main()
{
    vec4 c = texture(picture, uv);
    if (bgra == 1)
        c = c.bgra;
    c *= opacity;
    if (c.a < discardBelow)
        discard;
    colour = c;
}
)";

// The same without choices: software OpenGL draws such a plain copy far faster.
const char* const kPlainFragment = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 colour;
void main()
{
    colour = texture(picture, uv);
}
)";

// The normal may leave here at any length; the fragment shader normalizes it after interpolation,
// which would shorten it anyway.
const char* const kMeshVertex = R"(
uniform mat4 mvp;
uniform mat4 world;
uniform mat3 normalMatrix;
in vec3 position;
in vec3 normal;
in vec2 texcoord;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 uv;
void main()
{
    worldPosition = (world * vec4(position, 1.0)).xyz;
    worldNormal = normalMatrix * normal;
    uv = texcoord;
    gl_Position = mvp * vec4(position, 1.0);
}
)";

// ALPHA_MODE, set per program: 0 opaque, 1 mask (cut out below alphaCutoff), 2 blend
// (premultiplied out). Three programs rather than a choice per fragment, which software OpenGL
// pays for on every pixel.
const char* const kMeshFragment = R"(
uniform vec4 baseColour;
uniform sampler2D baseTexture;
uniform int textured;
uniform float alphaCutoff;
uniform vec3 eye;
uniform vec3 ambient;
uniform vec3 towardsLight[4];
uniform vec3 lightColour[4];
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 uv;
out vec4 colour;
void main()
{
    vec4 base = baseColour;
    if (textured == 1)
        base *= texture(baseTexture, uv);
#if ALPHA_MODE == 1
    if (base.a < alphaCutoff)
        discard;
#endif
    vec3 n = normalize(worldNormal);
    // The side the camera sees is lit, whichever way the faces are wound.
    if (dot(n, eye - worldPosition) < 0.0)
        n = -n;
    // Lights past the content's own are black.
    vec3 lit = ambient;
    for (int i = 0; i < 4; ++i)
        lit += lightColour[i] * max(dot(n, towardsLight[i]), 0.0);
    vec3 rgb = min(base.rgb * lit, vec3(1.0));
#if ALPHA_MODE == 2
    colour = vec4(rgb * base.a, base.a);
#else
    colour = vec4(rgb, 1.0);
#endif
}
)";

// GLSL wants the version line before everything else, so the sources above carry none and defines
// go behind this header.
std::string header()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context && context->isOpenGLES())
        return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    return "#version 330 core\n";
}

// Returns an empty string on success, else the program's log. Attributes get locations by their
// place in the list: position 0, normal 1, texcoord 2.
std::string link(QOpenGLShaderProgram& program, const char* vertex, const char* fragment,
                 std::initializer_list<const char*> attributes, const std::string& defines = {})
{
    const std::string prefix = header() + defines;
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, QByteArray::fromStdString(prefix + vertex))
        || !program.addShaderFromSourceCode(QOpenGLShader::Fragment, QByteArray::fromStdString(prefix + fragment)))
        return program.log().toStdString();
    // Locations take effect at link time, so they have to be bound before link().
    int location = 0;
    for (const char* name : attributes)
        program.bindAttributeLocation(name, location++);
    if (!program.link())
        return program.log().toStdString();
    return {};
}

} // namespace

std::string GlPrograms::build()
{
    picture = std::make_unique<QOpenGLShaderProgram>();
    plain = std::make_unique<QOpenGLShaderProgram>();

    if (std::string why = link(*picture, kPictureVertex, kPictureFragment, {"corner"}); !why.empty())
        return "the picture shader: " + why;
    if (std::string why = link(*plain, kPictureVertex, kPlainFragment, {"corner"}); !why.empty())
        return "the plain picture shader: " + why;
    // The index into mesh is also the ALPHA_MODE value compiled in, so the order opaque, mask,
    // blend must match the shader's tests.
    for (int mode = 0; mode < 3; ++mode) {
        mesh[mode] = std::make_unique<QOpenGLShaderProgram>();
        const std::string defines = "#define ALPHA_MODE " + std::to_string(mode) + "\n";
        if (std::string why = link(*mesh[mode], kMeshVertex, kMeshFragment, {"position", "normal", "texcoord"}, defines);
            !why.empty())
            return "the model shader: " + why;
    }

    quad.create();
    // While bound, the vertex array records the attribute set up below, so drawQuad() only needs
    // to bind it again.
    QOpenGLVertexArrayObject::Binder bound(&quad);
    quadCorners.create();
    quadCorners.bind();
    // The corners (0, 0), (1, 0), (0, 1), (1, 1) give two triangles that share the diagonal and
    // fill the unit square.
    static const float kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1}; // a strip
    quadCorners.allocate(kCorners, sizeof(kCorners));
    QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
    f->glEnableVertexAttribArray(0);
    f->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // The attribute already refers to this buffer, so releasing it does not undo the setup.
    quadCorners.release();
    return {};
}

void GlPrograms::drawQuad()
{
    QOpenGLVertexArrayObject::Binder bound(&quad);
    QOpenGLContext::currentContext()->extraFunctions()->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++drawCalls;
}

void GlPrograms::drawTriangles(int count)
{
    // The null pointer is offset 0 into the index buffer of the bound vertex array, which must
    // hold at least `count` 32-bit indices.
    QOpenGLContext::currentContext()->extraFunctions()->glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
}

} // namespace platform::qt
