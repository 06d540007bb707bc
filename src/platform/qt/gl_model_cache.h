#pragma once
// GlModelCache: a model mesh's vertices, indices and base colour texture on the GPU, made the first
// time the mesh is drawn and kept while its model lives and it is drawn now and then. Normals are
// made from the faces for a mesh that brings none. A texture that cannot be read is logged once
// and the mesh drawn in its colour factor alone. Needs the context it was used with to be current.

#include <glm/vec3.hpp>

#include <QOpenGLBuffer>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {
class Log;
struct Mesh;
} // namespace platform

namespace platform::qt {

struct GlMesh {
    QOpenGLVertexArrayObject vertices;
    QOpenGLBuffer vertexBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indexBuffer{QOpenGLBuffer::IndexBuffer};
    int indexCount = 0;
    glm::vec3 low{0.0f}, high{0.0f}; // the box around the positions, in the mesh's own space
    std::unique_ptr<QOpenGLTexture> texture; // the base colour picture, mipmapped; null: none
};

class GlModelCache {
public:
    explicit GlModelCache(Log& log) : m_log(log) {}

    // The mesh on the GPU; `owner` keeps it alive (empty for the built-in meshes, which always are).
    GlMesh& get(const Mesh& mesh, const std::shared_ptr<const void>& owner);
    // Drops what was not drawn for a while or whose model is gone; once a frame.
    void endFrame();
    std::size_t size() const { return m_meshes.size(); }

private:
    struct Entry {
        std::unique_ptr<GlMesh> gpu;
        std::weak_ptr<const void> owner;
        bool owned = false; // a model's, not a built-in mesh
        std::uint64_t lastFrame = 0;
    };
    std::unique_ptr<GlMesh> upload(const Mesh& mesh);

    Log& m_log;
    std::unordered_map<const Mesh*, Entry> m_meshes;
    std::uint64_t m_frame = 0;
};

} // namespace platform::qt
