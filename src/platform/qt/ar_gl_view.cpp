/*
 * Draws one frame of an engine scene over the camera picture with OpenGL. render() fills the
 * background, walks the node tree for meshes, world-space canvases and lights, clears depth where
 * content can land, then draws opaque meshes, followed by blended meshes and canvases sorted by
 * distance. The camera, the matrices and the collected lists are members rebuilt for each frame,
 * and the helpers read them, so render() has to set them first. The background texture and the
 * painted canvas pictures outlive a frame and are renewed when their content or size changes. A
 * current OpenGL context is required throughout.
 */
#include "platform/qt/ar_gl_view.h"

#include "engine/canvas.h"
#include "engine/light.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/world_canvas.h"
#include "platform/models.h"
#include "platform/qt/builtin_meshes.h"
#include "platform/qt/canvas_picture.h"
#include "platform/qt/frame_key.h"
#include "platform/qt/gl_programs.h"
#include "platform/qt/scene_renderer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QPainter>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::qt {

namespace {

constexpr float kAmbient = 0.35f;
// Where the content brings no light: one from above, left and behind the viewer.
constexpr float kDefaultLight = 0.65f;
// Given in view space; render() turns it into world space each frame, so this light stays fixed to
// the viewer as the camera moves.
const glm::vec3 kLightInView = glm::normalize(glm::vec3(-0.35f, 0.6f, 0.72f));
constexpr std::size_t kMaxLights = 4; // what the model shader takes
// Canvas pixels clearer than this leave what lies behind them, depth included.
constexpr float kCanvasClear = 0.5f / 255.0f;

// The unit quad's corners (0, 0) top-left .. (1, 1) bottom-right onto the whole viewport.
const glm::mat4 kFullView = glm::translate(glm::mat4(1.0f), glm::vec3(-1, 1, 0)) * glm::scale(glm::mat4(1.0f), glm::vec3(2, -2, 1));

// Loaded model data wins over the built-in mesh named by the renderer. The data is held as an
// untyped pointer, so whatever fills it must store a Mesh there, or the cast reads garbage.
const Mesh* meshOf(const engine::MeshRenderer& r)
{
    if (r.meshData && r.meshData->data)
        return static_cast<const Mesh*>(r.meshData->data.get());
    return builtinMesh(r.mesh);
}

// Decides both the pass a mesh is drawn in and the shader it gets, so render() and drawMesh() must
// both ask here. A built-in mesh with alpha 0.5 blends, while one at 1.0 goes with the opaque
// ones.
AlphaMode alphaModeOf(const engine::MeshRenderer& r, const Mesh& mesh)
{
    // A built-in mesh blends when its colour is see-through; a model as its material says.
    if (!(r.meshData && r.meshData->data))
        return r.material.color.a < 0.999f ? AlphaMode::Blend : AlphaMode::Opaque;
    return mesh.material.alphaMode;
}

} // namespace

ArGlView::ArGlView(SceneRenderer& canvases, GlPrograms& programs, Log& log)
    : m_canvases(canvases), m_programs(programs), m_models(log)
{
}

ArGlView::~ArGlView() = default;

void ArGlView::render(engine::Scene& scene, QSize size, int turn, const CameraPicture* background,
                      const RenderState& state)
{
    QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
    m_size = size;
    m_camera = arViewCamera(scene, size);
    // The view turns on screen with the canvas: a clockwise turn there is a negative one in clip space.
    m_turn = glm::rotate(glm::mat4(1.0f), glm::radians(-static_cast<float>(turn)), glm::vec3(0, 0, 1));
    // The turn is applied last, to clip coordinates, so it moves the projected picture as a whole:
    // with a turn of 90, a point at the right edge (1, 0) lands at the bottom (0, -1).
    m_viewProjection = m_turn * m_camera.projection * m_camera.view;

    f->glDisable(GL_DEPTH_TEST);
    f->glDisable(GL_BLEND);
    drawBackground(background, size);

    m_meshNodes.clear();
    m_worldCanvases.clear();
    m_lights.clear();
    collect(scene.root());
    // Runs after collect(), since one enabled light in the content is enough to replace the
    // default. The zero in w makes the vector a direction, which the camera's position cannot
    // shift.
    if (m_lights.empty())
        m_lights.push_back({glm::normalize(glm::vec3(m_camera.rotation * glm::vec4(kLightInView, 0.0f))),
                            glm::vec3(kDefaultLight)});

    m_opaque.clear();
    m_blended.clear();
    for (engine::Node* node : m_meshNodes) {
        const glm::mat4 world = node->worldMatrix();
        for (const engine::MeshRenderer* r : node->components<engine::MeshRenderer>()) {
            if (!r->enabled())
                continue;
            const Mesh* mesh = meshOf(*r);
            if (!mesh || mesh->positions.empty() || mesh->indices.empty())
                continue;
            const GlMesh& gpu = m_models.get(*mesh, r->meshData ? r->meshData->data : nullptr);
            if (gpu.indexCount == 0)
                continue;
            // Masked meshes go with the opaque ones: each of their pixels is either drawn or
            // dropped, so the depth test alone sorts them out and they need no distance.
            if (alphaModeOf(*r, *mesh) != AlphaMode::Blend) {
                m_opaque.push_back({r, mesh, world, gpu.low, gpu.high, 0});
                continue;
            }
            // The middle of the bounding box stands for the whole mesh when sorting. The camera
            // looks along -z, so a centre at -5 is farther away than one at -2.
            const glm::vec4 centre = m_camera.view * world * glm::vec4((gpu.low + gpu.high) * 0.5f, 1.0f);
            m_blended.push_back({r, mesh, world, gpu.low, gpu.high, centre.z});
        }
    }

    // Has to follow the loop above, because the cleared area is worked out from the collected
    // items. It also relies on depth writes being on, as glClear leaves the depth buffer alone
    // when the depth mask is off.
    clearDepth();
    f->glEnable(GL_DEPTH_TEST);
    f->glDepthFunc(GL_LEQUAL);
    f->glDepthMask(GL_TRUE);
    for (const MeshItem& item : m_opaque)
        drawMesh(item);

    // What lets the view through goes after, the farthest first: blended meshes and the canvases.
    struct Late {
        // Exactly one of the two pointers is set in each entry. The mesh pointers lead into
        // m_blended, which must not grow or be reordered until the late pass is done.
        float depth;
        const MeshItem* mesh;
        const engine::Canvas* canvas;
    };
    std::vector<Late> late;
    late.reserve(m_blended.size() + m_worldCanvases.size());
    for (const MeshItem& item : m_blended)
        late.push_back({item.depth, &item, nullptr});
    // A canvas is sorted by the position of its node, not by the middle of what it shows.
    for (const engine::Canvas* c : m_worldCanvases)
        late.push_back({(m_camera.view * glm::vec4(c->node()->worldPosition(), 1.0f)).z, nullptr, c});
    // Ascending z puts the farthest first. Being stable, the sort keeps entries of equal depth in
    // the order they were added, meshes before canvases and canvases in tree order, so coplanar
    // content does not swap from frame to frame.
    std::stable_sort(late.begin(), late.end(), [](const Late& a, const Late& b) { return a.depth < b.depth; });

    // The canvases' pictures are painted now, on this thread, while software OpenGL draws what
    // went before on threads of its own (see prepareCanvas).
    for (auto& [canvas, picture] : m_canvasPictures)
        picture.used = false;
    // Shared by all prepareCanvas() calls of this frame, so that at most one of them flushes.
    bool flushed = false;
    for (const engine::Canvas* c : m_worldCanvases)
        prepareCanvas(scene, *c, state, flushed);
    f->glEnable(GL_BLEND);
    f->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // everything blended is premultiplied
    for (const Late& item : late) {
        if (item.mesh) {
            // A blended mesh is still hidden by nearer depth but writes none of its own; otherwise
            // its see-through surfaces would block whatever is drawn after them at a greater
            // depth.
            f->glDepthMask(GL_FALSE);
            drawMesh(*item.mesh);
        } else {
            // Canvases do write depth, though only for the pixels that drawCanvas() does not
            // discard as clear.
            f->glDepthMask(GL_TRUE);
            drawCanvas(*item.canvas);
        }
    }
    // The map is keyed by canvas address, so an entry that was not prepared this frame must not
    // linger after its canvas is gone. A canvas that was merely hidden is painted afresh when it
    // returns.
    std::erase_if(m_canvasPictures, [](const auto& entry) { return !entry.second.used; });
    m_models.endFrame();

    // Leaves the state as the next user of the context may expect it; the depth mask in particular
    // must be on again for the next frame's clearDepth().
    f->glDepthMask(GL_TRUE);
    f->glDisable(GL_DEPTH_TEST);
    f->glDisable(GL_CULL_FACE);
    f->glDisable(GL_BLEND);
}

// Walks depth first, a parent before its children. Stopping at an inactive node drops its whole
// subtree, which is why checking the node's own flag is enough.
void ArGlView::collect(engine::Node& node)
{
    if (!node.activeSelf())
        return;
    bool screenCanvas = false;
    for (const engine::Canvas* c : node.components<engine::Canvas>()) {
        if (!c->enabled())
            continue;
        if (c->renderMode == engine::RenderMode::WorldSpace)
            m_worldCanvases.push_back(c);
        else
            screenCanvas = true;
    }
    // The whole subtree is left out, its meshes and lights included. A world-space canvas on this
    // same node has already been collected by the loop above.
    if (screenCanvas)
        return; // the screen's own canvases are drawn over the view
    // The node is added once however many renderers it carries; render() goes through them and
    // skips the disabled ones.
    if (node.component<engine::MeshRenderer>())
        m_meshNodes.push_back(&node);
    // The first kMaxLights enabled lights in tree order are used and later ones are ignored.
    // Disabled lights take up no place.
    for (const engine::Light* light : node.components<engine::Light>()) {
        if (!light->enabled() || m_lights.size() >= kMaxLights)
            continue;
        // A light shines along its node's -Z: towards it is +Z.
        const glm::vec3 towards = glm::vec3(glm::mat4_cast(node.worldRotation()) * glm::vec4(0, 0, 1, 0));
        // A negative intensity counts as zero, so a light can never darken the scene. A light of
        // zero intensity is still added and therefore keeps the default light away.
        m_lights.push_back({glm::normalize(towards), glm::vec3(light->color) * std::max(light->intensity, 0.0f)});
    }
    for (std::size_t i = 0; i < node.childCount(); ++i)
        collect(*node.childAt(i));
}

// Projects the bounds of everything collected, joins them into one box on screen and clears depth
// inside it by means of the scissor, which limits glClear where the viewport does not.
void ArGlView::clearDepth()
{
    // Only where a model or a canvas can land: clearing the whole frame's depth costs software
    // OpenGL about as much as copying the camera picture, and nothing tests depth elsewhere.
    if (m_opaque.empty() && m_blended.empty() && m_worldCanvases.empty())
        return;
    QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
    bool whole = false;
    // Starts inside out, so that content wholly off one side leaves the box empty. With x from 1.2
    // to 1.5, low.x stays at 1 and high.x is later cut to 1, which the check below takes as
    // nothing to clear.
    glm::vec2 low(1.0f), high(-1.0f); // in normalised device coordinates
    const auto cover = [&](const glm::vec4& clip) {
        if (clip.w <= 1e-4f) {
            whole = true; // behind the eye, its shadow on screen is unbounded
            return;
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    };
    // Blended meshes count too: they write no depth but are tested against it, and stale values
    // from an earlier frame would hide them.
    for (const std::vector<MeshItem>* items : {&m_opaque, &m_blended})
        for (const MeshItem& item : *items) {
            const glm::mat4 placed = m_viewProjection * item.world;
            // The three bits of the number choose low or high on each axis: corner 5, binary 101,
            // takes high x, low y and high z.
            for (int corner = 0; corner < 8 && !whole; ++corner)
                cover(placed * glm::vec4(corner & 1 ? item.high.x : item.low.x, corner & 2 ? item.high.y : item.low.y,
                                         corner & 4 ? item.high.z : item.low.z, 1.0f));
        }
    for (const engine::Canvas* canvas : m_worldCanvases) {
        const engine::Node& node = *canvas->node();
        // The same bounds that prepareCanvas() paints and places, so the cleared box covers
        // elements reaching beyond the canvas's own rect.
        const engine::Rect r = canvasShownBounds(node);
        const glm::mat4 placed = m_viewProjection * engine::worldCanvasMatrix(node);
        for (const glm::vec2 corner : {glm::vec2(r.x, r.y), glm::vec2(r.x + r.width, r.y),
                                       glm::vec2(r.x + r.width, r.y + r.height), glm::vec2(r.x, r.y + r.height)})
            if (!whole)
                cover(placed * glm::vec4(corner, 0.0f, 1.0f));
    }
    low = glm::max(low, glm::vec2(-1.0f));
    high = glm::min(high, glm::vec2(1.0f));
    // When whole is set, low and high miss the corners behind the eye and say nothing about what
    // is visible, so they are not consulted.
    if (!whole && (low.x >= high.x || low.y >= high.y))
        return; // all of it off screen
    GLint viewport[4] = {0, 0, 0, 0}, scissor[4] = {0, 0, 0, 0};
    f->glGetIntegerv(GL_VIEWPORT, viewport);
    const bool scissored = f->glIsEnabled(GL_SCISSOR_TEST);
    if (scissored)
        f->glGetIntegerv(GL_SCISSOR_BOX, scissor);
    // Without a box the clear is limited only by the scissor the caller may have set.
    if (whole) {
        f->glClear(GL_DEPTH_BUFFER_BIT);
        return;
    }
    // A pixel of margin around the box, for the rounding of rasterisation.
    int x0 = viewport[0] + static_cast<int>(std::floor((low.x + 1) * 0.5f * static_cast<float>(viewport[2]))) - 2;
    // Maps -1..1 onto the viewport: with a height of 600 at origin 0, low.y of -0.5 gives 0.25 *
    // 600 = 150, and 148 after the margin. Lower edges round down and upper edges round up, so the
    // box never shrinks.
    int y0 = viewport[1] + static_cast<int>(std::floor((low.y + 1) * 0.5f * static_cast<float>(viewport[3]))) - 2;
    int x1 = viewport[0] + static_cast<int>(std::ceil((high.x + 1) * 0.5f * static_cast<float>(viewport[2]))) + 2;
    int y1 = viewport[1] + static_cast<int>(std::ceil((high.y + 1) * 0.5f * static_cast<float>(viewport[3]))) + 2;
    // The caller's scissor, or else the viewport, stays the outer limit, so the margin cannot
    // clear depth that belongs to something outside this view.
    const GLint* bound = scissored ? scissor : viewport;
    x0 = std::max(x0, bound[0]);
    y0 = std::max(y0, bound[1]);
    x1 = std::min(x1, bound[0] + bound[2]);
    y1 = std::min(y1, bound[1] + bound[3]);
    // The limit may leave nothing over, and glScissor rejects a negative width or height.
    if (x0 >= x1 || y0 >= y1)
        return;
    f->glEnable(GL_SCISSOR_TEST);
    f->glScissor(x0, y0, x1 - x0, y1 - y0);
    f->glClear(GL_DEPTH_BUFFER_BIT);
    // Puts back both the box and the on or off state, as the drawing that follows must be cut as
    // the caller asked.
    if (scissored)
        f->glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    else
        f->glDisable(GL_SCISSOR_TEST);
}

void ArGlView::drawBackground(const CameraPicture* background, QSize size)
{
    QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
    // Without a camera picture the view is plain black, and the content is drawn over that.
    if (!background || !background->valid()) {
        f->glClearColor(0, 0, 0, 1);
        f->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // Uploaded once per camera picture, four bytes a texel: software OpenGL samples three-byte
    // texels on a slow path, and the GPU may keep them as four anyway.
    if (!m_background || m_background->width() != background->width || m_background->height() != background->height) {
        // A QOpenGLTexture cannot change its size once its storage is allocated, so a picture of
        // another size needs a new object.
        m_background = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
        m_background->setSize(background->width, background->height);
        m_background->setFormat(QOpenGLTexture::RGBA8_UNorm);
        m_background->allocateStorage(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8);
        m_background->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
        m_background->setWrapMode(QOpenGLTexture::ClampToEdge);
        m_backgroundNumber = background->number + 1; // not yet uploaded
    }
    if (m_backgroundNumber != background->number) {
        // Wraps the camera's bytes without copying them. The row length is passed because the rows
        // are packed: at a width of 641 a row has 1923 bytes, where QImage would by default assume
        // 1924.
        const QImage rgb(background->rgb->data(), background->width, background->height, background->width * 3,
                         QImage::Format_RGB888);
        const QImage rgbx = rgb.convertToFormat(QImage::Format_RGBX8888);
        m_background->setData(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8, rgbx.constBits());
        m_backgroundNumber = background->number;
    }
    // Fills the view and crops what overflows, as a phone's camera view does.
    const float view = static_cast<float>(size.width()) / static_cast<float>(std::max(1, size.height()));
    const float picture = static_cast<float>(background->width) / static_cast<float>(background->height);
    glm::vec4 uv(0, 0, 1, 1);
    // A wider picture loses its sides: 16:9 in a 4:3 view gives uv.z = 1.333 / 1.778 = 0.75 and
    // uv.x = 0.125, the middle three quarters of the width.
    if (picture > view) {
        uv.z = view / picture;
        uv.x = (1 - uv.z) / 2;
    } else {
        // A narrower picture loses top and bottom in the same way: 4:3 in a 16:9 view shows the
        // middle 0.75 of its height, starting at 0.125.
        uv.w = picture / view;
        uv.y = (1 - uv.w) / 2;
    }
    const auto drawPicture = [&](const glm::mat4& transform) {
        QOpenGLShaderProgram& p = *m_programs.plain;
        p.bind();
        // glm stores matrices by column while QMatrix4x4 reads its array by row, hence the
        // transpose here and at the other matrix uniforms.
        p.setUniformValue("transform", QMatrix4x4(glm::value_ptr(transform)).transposed());
        p.setUniformValue("uvRect", QVector4D(uv.x, uv.y, uv.z, uv.w));
        p.setUniformValue("picture", 0);
        f->glActiveTexture(GL_TEXTURE0);
        m_background->bind();
        m_programs.drawQuad();
    };
    // A blit cannot rotate, so a turned view samples the picture anew each frame and leaves the
    // scaled copy alone.
    if (m_turn != glm::mat4(1.0f)) {
        drawPicture(m_turn * kFullView);
        return;
    }
    // Scaled once per picture and size into a frame of its own, then copied pixel for pixel each
    // frame: a copy costs far less than sampling the picture again.
    GLint drawn = 0, viewport[4] = {0, 0, 0, 0};
    // The framebuffer in use need not be number 0, as Qt may render into one of its own, so it is
    // asked for and bound again afterwards.
    f->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    f->glGetIntegerv(GL_VIEWPORT, viewport);
    const bool scissored = f->glIsEnabled(GL_SCISSOR_TEST);
    if (!m_scaledBackground || m_scaledBackground->size() != size || m_scaledNumber != background->number) {
        if (!m_scaledBackground || m_scaledBackground->size() != size)
            m_scaledBackground = std::make_unique<QOpenGLFramebufferObject>(size);
        f->glBindFramebuffer(GL_FRAMEBUFFER, m_scaledBackground->handle());
        f->glViewport(0, 0, size.width(), size.height());
        // The caller's scissor is meant for its own framebuffer; left on, it would cut the scaled
        // copy, and the missing part would stay missing for as long as the copy is reused.
        f->glDisable(GL_SCISSOR_TEST);
        drawPicture(kFullView);
        f->glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawn));
        f->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        if (scissored)
            f->glEnable(GL_SCISSOR_TEST);
        m_scaledNumber = background->number;
    }
    f->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_scaledBackground->handle());
    // Source and target have the same size, so GL_NEAREST copies pixels exactly. The target starts
    // at the viewport's origin, and a blit obeys the scissor, which is why that was restored
    // before.
    f->glBlitFramebuffer(0, 0, size.width(), size.height(), viewport[0], viewport[1], viewport[0] + size.width(),
                         viewport[1] + size.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    f->glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawn));
    ++m_programs.drawCalls;
}

// Depth and blending are left as render() set them for the current pass; culling is set here for
// each mesh, since it depends on the material.
void ArGlView::drawMesh(const MeshItem& item)
{
    QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
    const engine::MeshRenderer& r = *item.renderer;
    const std::shared_ptr<const void> owner = r.meshData ? r.meshData->data : nullptr;
    GlMesh& gpu = m_models.get(*item.mesh, owner);
    if (gpu.indexCount == 0)
        return;
    const MeshMaterial& material = item.mesh->material;
    // Without model data the mesh is a built-in one, which is shown from both sides whatever its
    // material says.
    const bool builtin = !owner;
    const AlphaMode mode = alphaModeOf(r, *item.mesh);
    if (builtin || material.doubleSided) {
        f->glDisable(GL_CULL_FACE);
    } else {
        f->glEnable(GL_CULL_FACE);
        f->glCullFace(GL_BACK);
        // The view's turn keeps the winding; nothing here mirrors it.
        f->glFrontFace(GL_CCW);
    }

    QOpenGLShaderProgram& p = *m_programs.mesh[mode == AlphaMode::Opaque ? 0 : mode == AlphaMode::Mask ? 1 : 2];
    p.bind();
    const glm::mat4 mvp = m_viewProjection * item.world;
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, a
    // normal along (1, 1, 0) becomes (0.5, 1, 0), where the world matrix itself would tilt it the
    // wrong way.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.world));
    p.setUniformValue("mvp", QMatrix4x4(glm::value_ptr(mvp)).transposed());
    p.setUniformValue("world", QMatrix4x4(glm::value_ptr(item.world)).transposed());
    p.setUniformValue("normalMatrix", QMatrix3x3(glm::value_ptr(glm::transpose(normalMatrix))));
    // The renderer's colour is the material's factor (the model loader copies it there), so it can change at run time.
    const glm::vec4 c = r.material.color;
    p.setUniformValue("baseColour", QVector4D(c.r, c.g, c.b, c.a));
    p.setUniformValue("textured", gpu.texture ? 1 : 0);
    p.setUniformValue("alphaCutoff", material.alphaCutoff);
    p.setUniformValue("eye", QVector3D(m_camera.position.x, m_camera.position.y, m_camera.position.z));
    p.setUniformValue("ambient", QVector3D(kAmbient, kAmbient, kAmbient));
    QVector3D towards[kMaxLights], colours[kMaxLights]; // black past the lights there are
    // Stays within the arrays because collect() stops at kMaxLights and the default light is added
    // only to an empty list.
    for (std::size_t i = 0; i < m_lights.size(); ++i) {
        towards[i] = QVector3D(m_lights[i].towards.x, m_lights[i].towards.y, m_lights[i].towards.z);
        colours[i] = QVector3D(m_lights[i].colour.x, m_lights[i].colour.y, m_lights[i].colour.z);
    }
    // The arrays are sent at full length so that no light from an earlier draw survives in the
    // unused places.
    p.setUniformValueArray("towardsLight", towards, static_cast<int>(kMaxLights));
    p.setUniformValueArray("lightColour", colours, static_cast<int>(kMaxLights));
    p.setUniformValue("baseTexture", 0);
    f->glActiveTexture(GL_TEXTURE0);
    if (gpu.texture)
        gpu.texture->bind();
    QOpenGLVertexArrayObject::Binder bound(&gpu.vertices);
    m_programs.drawTriangles(gpu.indexCount);
}

// Brings the canvas's picture up to date and places it for this frame; drawCanvas() later only
// draws the result. Painting is the costly part and is skipped while the key and the size stay the
// same.
void ArGlView::prepareCanvas(engine::Scene& scene, const engine::Canvas& canvas, const RenderState& state, bool& flushed)
{
    CanvasPicture& picture = m_canvasPictures[&canvas];
    picture.used = true;
    // Set to true only at the very end, so a canvas with nothing to show returns early and
    // drawCanvas() passes over it, even if an older texture is still there.
    picture.shown = false;
    const engine::Node& node = *canvas.node();
    // Nothing clips a world-space canvas: its picture covers every shown element, also those
    // placed beyond its own rect.
    const engine::Rect rect = canvasShownBounds(node);
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const glm::mat4 placed = m_viewProjection * engine::worldCanvasMatrix(node);
    const std::array<glm::vec4, 4> clip = canvasClipCorners(rect, placed);
    // Measured back in the view's own frame, before its turn, in its pixels.
    const QSize size = canvasPictureSize(rect, clip, glm::transpose(m_turn), m_size);

    // Mixes the content's key with the picture's size, width in the upper 32 bits and height in
    // the lower, and with the address of the pressed element, so that pressing or releasing
    // something repaints the canvas.
    const std::uint64_t key = nodeKey(node) ^ (static_cast<std::uint64_t>(size.width()) << 32) ^
                              static_cast<std::uint64_t>(size.height()) ^ reinterpret_cast<std::uintptr_t>(state.pressed);
    if (!picture.texture || picture.image.size() != size || picture.key != key) {
        // What was drawn so far goes to the GPU (software OpenGL's threads) before the paint.
        if (!flushed)
            QOpenGLContext::currentContext()->functions()->glFlush();
        flushed = true;
        paintCanvasPicture(picture.image, size, rect,
                           [&](QPainter& painter) { m_canvases.paintCanvas(painter, scene, node, state); });
        // A repaint at the same size reuses the texture and only replaces its pixels.
        if (!picture.texture || picture.texture->width() != size.width() || picture.texture->height() != size.height()) {
            picture.texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
            picture.texture->setSize(size.width(), size.height());
            picture.texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
            picture.texture->allocateStorage(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8);
            picture.texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
            picture.texture->setWrapMode(QOpenGLTexture::ClampToEdge);
        }
        picture.texture->setData(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8, picture.image.constBits());
        // Recorded once the upload is done, so the key describes what the texture holds.
        picture.key = key;
        ++m_canvasUploads;
    }
    // Worked out every frame, even for an unchanged picture, because the camera or the node may
    // have moved. It stretches the unit quad over the bounds: for a rect at (-50, -20) sized 100
    // by 40, the corner (1, 1) goes to (50, 20).
    picture.transform = placed * glm::translate(glm::mat4(1.0f), glm::vec3(rect.x, rect.y, 0))
                        * glm::scale(glm::mat4(1.0f), glm::vec3(rect.width, rect.height, 1));
    picture.shown = true;
}

void ArGlView::drawCanvas(const engine::Canvas& canvas)
{
    const auto found = m_canvasPictures.find(&canvas);
    if (found == m_canvasPictures.end() || !found->second.shown)
        return;
    const CanvasPicture& picture = found->second;
    QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
    // A mesh drawn just before may have left culling on, which would hide a canvas seen from
    // behind.
    f->glDisable(GL_CULL_FACE);
    QOpenGLShaderProgram& p = *m_programs.picture;
    p.bind();
    p.setUniformValue("transform", QMatrix4x4(glm::value_ptr(picture.transform)).transposed());
    p.setUniformValue("uvRect", QVector4D(0, 0, 1, 1));
    // The painted image was uploaded as it is, without the conversion the camera picture gets, so
    // the shader has to be told its channel order.
    p.setUniformValue("bgra", 1);
    p.setUniformValue("opacity", 1.0f);
    // The limit is half of one 8-bit step: alpha 0 is discarded and writes no depth, while 1/255
    // is still drawn. Without it the clear parts of a canvas would hide what is drawn later behind
    // them.
    p.setUniformValue("discardBelow", kCanvasClear);
    p.setUniformValue("picture", 0);
    f->glActiveTexture(GL_TEXTURE0);
    picture.texture->bind();
    m_programs.drawQuad();
}

} // namespace platform::qt
