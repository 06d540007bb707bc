/*
 * Draws one frame in a fixed order: background, models, then world-space canvases from far to
 * near. render() sets up the camera, lets collect() gather what to draw into two lists, and hands
 * each entry to drawMesh() or drawCanvas(), which project it into the shared DepthFrame. Made
 * normals and painted canvas pictures outlive a frame through a used flag: cleared before drawing,
 * set on use, checked afterwards.
 */
#include "reference/ar_view_renderer.h"

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/world_canvas.h"
#include "platform/models.h"
#include "platform/qt/builtin_meshes.h"
#include "platform/qt/canvas_picture.h"
#include "platform/qt/mesh_normals.h"
#include "platform/qt/frame_key.h"
#include "platform/qt/scene_renderer.h"

#include <QPainter>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <functional>
#include <cmath>

namespace platform::qt::reference {

namespace {

// The two sum to 1, so a surface square to the light keeps its full colour and one edge-on to it
// keeps 35%.
constexpr float kAmbient = 0.35f;
constexpr float kDiffuse = 0.65f;
// Towards the light in the camera's frame: from above, left and behind the viewer.
const glm::vec3 kLightInView = glm::normalize(glm::vec3(-0.35f, 0.6f, 0.72f));

glm::vec3 toVec(const std::array<float, 3>& a)
{
    return {a[0], a[1], a[2]};
}


} // namespace

const QImage& ArViewRenderer::render(engine::Scene& scene, QSize size, const CameraPicture* background,
                                     const RenderState& state)
{
    m_frame.reset(size);
    drawBackground(background);
    m_camera = arViewCamera(scene, size);
    m_viewProjection = m_camera.projection * m_camera.view;
    m_light = glm::vec3(m_camera.rotation * glm::vec4(kLightInView, 0.0f));

    m_meshNodes.clear();
    m_worldCanvases.clear();
    collect(scene.root());

    // drawMesh() sets the flag again; what is still unused after the loop is erased, so a mesh
    // hidden for one frame has its normals made anew when it returns.
    for (auto& [mesh, made] : m_madeNormals)
        made.used = false;
    for (engine::Node* node : m_meshNodes) {
        const glm::mat4 world = node->worldMatrix();
        for (const engine::MeshRenderer* r : node->components<engine::MeshRenderer>()) {
            if (!r->enabled())
                continue;
            // Loaded mesh data wins over the built-in name. The cast is unchecked, so `data` must
            // really hold a platform::Mesh.
            const platform::Mesh* mesh = r->meshData && r->meshData->data
                                             ? static_cast<const platform::Mesh*>(r->meshData->data.get())
                                             : builtinMesh(r->mesh);
            if (mesh)
                drawMesh(*mesh, world, glm::vec3(r->material.color));
        }
    }
    std::erase_if(m_madeNormals, [](const auto& entry) { return !entry.second.used; });

    // Canvases blend over what lies behind them, so the farthest goes first.
    std::vector<std::pair<float, const engine::Canvas*>> byDistance;
    for (const engine::Canvas* c : m_worldCanvases) {
        // In view space the camera looks along -Z, so a farther canvas has the smaller z: one at
        // -5 sorts before one at -2. Only the node's position counts, and the stable sort keeps
        // canvases at equal depth in the order collect() found them.
        const glm::vec4 at = m_camera.view * glm::vec4(c->node()->worldPosition(), 1.0f);
        byDistance.emplace_back(at.z, c);
    }
    std::stable_sort(byDistance.begin(), byDistance.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [picture, entry] : m_canvasPictures)
        entry.used = false;
    for (const auto& [distance, canvas] : byDistance)
        drawCanvas(scene, *canvas, state);
    std::erase_if(m_canvasPictures, [](const auto& entry) { return !entry.second.used; });
    return m_frame.colour();
}

// Walks depth first, parents before children. An inactive node hides its whole subtree, while a
// disabled canvas is passed over as if it were not there.
void ArViewRenderer::collect(engine::Node& node)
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
    // Leaves out the node's own mesh and everything below it. A world-space canvas does not stop
    // the walk, so models under one are still found.
    if (screenCanvas)
        return; // the screen's own canvases are drawn over the view
    if (node.component<engine::MeshRenderer>())
        m_meshNodes.push_back(&node);
    for (std::size_t i = 0; i < node.childCount(); ++i)
        collect(*node.childAt(i));
}

void ArViewRenderer::drawBackground(const CameraPicture* background)
{
    QImage& target = m_frame.colour();
    if (!background || !background->valid()) {
        target.fill(Qt::black);
        return;
    }
    if (!m_backgroundMade || m_backgroundNumber != background->number || m_background.size() != target.size()) {
        // Wraps the camera's bytes without a copy, so they must stay alive until the scaling is
        // done. The row length is given because QImage otherwise expects rows padded to 4 bytes.
        const QImage source(background->rgb->data(), background->width, background->height, background->width * 3,
                            QImage::Format_RGB888);
        // Fills the view and crops what overflows, as a phone's camera view does.
        const QImage covered = source.scaled(target.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        // Centres the crop: a 640x480 picture for a 1080x1920 view is scaled by 4 to 2560x1920,
        // and (2560 - 1080) / 2 = 740 columns go on each side.
        const QRect crop((covered.width() - target.width()) / 2, (covered.height() - target.height()) / 2,
                         target.width(), target.height());
        m_background = covered.copy(crop).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_backgroundNumber = background->number;
        m_backgroundMade = true;
    }
    std::copy_n(m_background.constBits(), std::min(m_background.sizeInBytes(), target.sizeInBytes()), target.bits());
}

void ArViewRenderer::drawMesh(const platform::Mesh& mesh, const glm::mat4& world, glm::vec3 colour)
{
    const std::size_t n = mesh.positions.size();
    if (n == 0 || mesh.indices.empty())
        return;
    const std::vector<std::array<float, 3>>* normals = &mesh.normals;
    // Normals count only when there is one for each vertex; otherwise smooth ones are made and
    // kept until the vertex count changes or the mesh goes undrawn.
    if (mesh.normals.size() != n) {
        MadeNormals& made = m_madeNormals[&mesh];
        if (made.normals.size() != n) {
            const std::vector<glm::vec3> smooth = smoothNormals(mesh);
            made.normals.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                made.normals[i] = {smooth[i].x, smooth[i].y, smooth[i].z};
        }
        made.used = true;
        normals = &made.normals;
    }
    const glm::mat4 mvp = m_viewProjection * world;
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling:
    // with scale (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0). The length changes, hence the division
    // below.
    const glm::mat3 toWorldNormal = glm::inverseTranspose(glm::mat3(world));
    m_clip.resize(n);
    m_lit.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        m_clip[i] = mvp * glm::vec4(toVec(mesh.positions[i]), 1.0f);
        const glm::vec3 normal = toWorldNormal * toVec((*normals)[i]);
        const float len = glm::length(normal);
        // Lit on both sides: models from the field do not always wind their faces one way.
        const float facing = len > 0 ? std::abs(glm::dot(normal / len, m_light)) : 1.0f;
        m_lit[i] = colour * (kAmbient + kDiffuse * facing);
    }
    m_frame.drawTriangles(m_clip, m_lit, mesh.indices);
}

void ArViewRenderer::drawCanvas(engine::Scene& scene, const engine::Canvas& canvas, const RenderState& state)
{
    const engine::Node& node = *canvas.node();
    // Nothing clips a world-space canvas: its picture covers every shown element, also those
    // placed beyond its own rect.
    const engine::Rect rect = canvasShownBounds(node);
    // Leaves before the picture is marked as used, so a canvas with nothing to show also loses its
    // kept picture.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const std::array<glm::vec4, 4> clip = canvasClipCorners(rect, m_viewProjection * engine::worldCanvasMatrix(node));
    const QSize size = canvasPictureSize(rect, clip, glm::mat4(1.0f), m_frame.size());

    CanvasPicture& picture = m_canvasPictures[&canvas];
    picture.used = true;
    // Joins the node's key, the picture size (width in the upper 32 bits) and the address in
    // state.pressed, so a press or release repaints even when nothing else has changed.
    const std::uint64_t key = nodeKey(node) ^ (static_cast<std::uint64_t>(size.width()) << 32) ^
                              static_cast<std::uint64_t>(size.height()) ^ reinterpret_cast<std::uintptr_t>(state.pressed);
    if (picture.image.size() != size || picture.key != key) {
        paintCanvasPicture(picture.image, size, rect,
                           [&](QPainter& painter) { m_canvases.paintCanvas(painter, scene, node, state); });
        picture.key = key;
    }
    m_frame.drawPicture(clip, picture.image);
}

} // namespace platform::qt::reference
