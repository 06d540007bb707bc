#pragma once
// The AR view as the window drew it on the CPU before it drew with OpenGL, kept here only as the
// reference the benches measure the OpenGL view against.
//
// ArViewRenderer: draws the AR view that lies under the screen while AR runs: the camera picture
// filling the view, the scene's models lit from the camera's side with depth, and world-space
// canvases in perspective at their world placement, all seen through the scene's main camera (or,
// without one, a camera at the origin looking along -Z). Everything goes through one depth buffer,
// so a model in front of a book hides it and one behind it is hidden. A world-space canvas is
// painted by the scene renderer into a picture of about its size on screen, kept while its
// contents stay the same.
//
// A MeshRenderer's `meshData->data` is a platform::Mesh (what the model loader gives); without
// mesh data its `mesh` names a built-in mesh.

#include "platform/qt/camera_picture.h"
#include "platform/qt/ar_view_camera.h"
#include "reference/depth_frame.h"

#include <glm/mat4x4.hpp>

#include <QImage>
#include <QSize>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class Node;
class Scene;
} // namespace engine

namespace platform {
struct Mesh;
}

namespace platform::qt {
class SceneRenderer;
struct RenderState;
} // namespace platform::qt

namespace platform::qt::reference {

class ArViewRenderer {
public:
    explicit ArViewRenderer(SceneRenderer& canvases) : m_canvases(canvases) {}

    // Draws the view at `size` pixels; the picture stays valid until the next call.
    const QImage& render(engine::Scene& scene, QSize size, const CameraPicture* background, const RenderState& state);
    const DepthFrame& frame() const { return m_frame; }

private:
    void drawBackground(const CameraPicture* background);
    void drawMesh(const platform::Mesh& mesh, const glm::mat4& world, glm::vec3 colour);
    void drawCanvas(engine::Scene& scene, const engine::Canvas& canvas, const RenderState& state);
    void collect(engine::Node& node);

    SceneRenderer& m_canvases;
    DepthFrame m_frame;
    ArViewCamera m_camera;
    glm::mat4 m_viewProjection{1.0f};
    glm::vec3 m_light{0, 0, 1}; // towards the light, world space

    // The camera picture scaled to cover the view, made again when it or the size changes.
    QImage m_background;
    std::uint64_t m_backgroundNumber = 0;
    bool m_backgroundMade = false;

    struct CanvasPicture {
        QImage image;
        std::uint64_t key = 0;
        bool used = false;
    };
    std::unordered_map<const engine::Canvas*, CanvasPicture> m_canvasPictures;
    // Normals made for meshes that bring none, by mesh; dropped when the mesh is no longer drawn.
    struct MadeNormals {
        std::vector<std::array<float, 3>> normals;
        bool used = false;
    };
    std::unordered_map<const platform::Mesh*, MadeNormals> m_madeNormals;

    // Per frame, reused.
    std::vector<engine::Node*> m_meshNodes;
    std::vector<const engine::Canvas*> m_worldCanvases;
    std::vector<glm::vec4> m_clip;
    std::vector<glm::vec3> m_lit;
};

} // namespace platform::qt::reference
