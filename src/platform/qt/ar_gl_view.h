#pragma once
// ArGlView: draws the AR view that lies under the screen while AR runs, with OpenGL: the camera
// picture filling the view; the scene's models with their materials (base colour factor and
// texture, opaque, cut out below a cutoff or blended, one or both sides), lit by the content's
// lights (Light components; a light from above the viewer's shoulder where there is none) and an
// ambient term; and world-space canvases (books, augmented markers, landmark panels) as pictures
// in perspective at their world placement. All seen through the scene's main camera (see
// ar_view_camera.h) with one depth buffer, so a model in front of a book hides it. Opaque and
// cut-out meshes go first; blended meshes and canvases follow, the farthest first.
//
// A canvas's picture is painted by the scene renderer at about its size on screen and uploaded
// again only when its contents or that size change. A MeshRenderer's `meshData->data` is a
// platform::Mesh (what the model loader gives); without mesh data its `mesh` names a built-in mesh.

#include "platform/qt/ar_view_camera.h"
#include "platform/qt/camera_picture.h"
#include "platform/qt/gl_model_cache.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QOpenGLTexture>
#include <QSize>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Canvas;
class MeshRenderer;
class Node;
class Scene;
} // namespace engine

namespace platform::qt {

struct GlPrograms;
class SceneRenderer;
struct RenderState;

class ArGlView {
public:
    ArGlView(SceneRenderer& canvases, GlPrograms& programs, Log& log);
    ~ArGlView();

    // Draws the view into the current viewport, whose picture is `size` pixels before the view's
    // `turn` on screen (clockwise degrees, a multiple of 90). The depth buffer is cleared here.
    void render(engine::Scene& scene, QSize size, int turn, const CameraPicture* background, const RenderState& state);

    // Uploads of canvas pictures since the view was made, for the benches and tests.
    int canvasUploads() const { return m_canvasUploads; }

private:
    struct Light {
        glm::vec3 towards; // world, unit
        glm::vec3 colour;  // times the intensity
    };
    struct MeshItem {
        const engine::MeshRenderer* renderer;
        const Mesh* mesh;
        glm::mat4 world;
        glm::vec3 low, high; // the mesh's box, in its own space
        float depth; // of its centre, in front of the camera (view z; more negative is farther)
    };
    struct CanvasPicture {
        QImage image;
        std::unique_ptr<QOpenGLTexture> texture;
        std::uint64_t key = 0;
        glm::mat4 transform{1.0f}; // the unit quad onto the picture's place in this frame
        bool used = false;
        bool shown = false; // drawn this frame
    };

    void collect(engine::Node& node);
    void drawBackground(const CameraPicture* background, QSize size);
    void clearDepth();
    void drawMesh(const MeshItem& item);
    // Paints and uploads the canvas's picture if it changed, and places it for drawCanvas. Before
    // the first paint of a frame the drawing so far is flushed (`flushed` says it was), so that the
    // GPU draws while this thread paints.
    void prepareCanvas(engine::Scene& scene, const engine::Canvas& canvas, const RenderState& state, bool& flushed);
    void drawCanvas(const engine::Canvas& canvas);

    SceneRenderer& m_canvases;
    GlPrograms& m_programs;
    GlModelCache m_models;
    ArViewCamera m_camera;
    glm::mat4 m_turn{1.0f};
    glm::mat4 m_viewProjection{1.0f}; // with the turn
    QSize m_size;
    std::vector<Light> m_lights;

    std::unique_ptr<QOpenGLTexture> m_background;
    std::uint64_t m_backgroundNumber = 0;
    std::unique_ptr<QOpenGLFramebufferObject> m_scaledBackground; // the picture at the view's size
    std::uint64_t m_scaledNumber = 0;
    std::unordered_map<const engine::Canvas*, CanvasPicture> m_canvasPictures;
    int m_canvasUploads = 0;

    // Per frame, reused.
    std::vector<engine::Node*> m_meshNodes;
    std::vector<const engine::Canvas*> m_worldCanvases;
    std::vector<MeshItem> m_opaque;
    std::vector<MeshItem> m_blended;
};

} // namespace platform::qt
