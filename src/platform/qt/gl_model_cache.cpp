/*
 * Keeps meshes on the GPU between frames, so that drawing one again costs a lookup and not an
 * upload. get() finds a mesh by its address, uses a weak reference to its owner to tell whether
 * that address still means the same mesh, uploads on a miss and stamps the entry with the current
 * frame. endFrame() moves the frame count on and drops entries that lost their owner or went
 * undrawn for too long. Both can create or delete GL objects, so the context must be current.
 */
#include "platform/qt/gl_model_cache.h"

#include "platform/log.h"
#include "platform/models.h"
#include "platform/qt/mesh_normals.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace platform::qt {

namespace {

// Frames a mesh stays uploaded without being drawn (about ten seconds), so that a marker that is
// lost and found again does not upload its model once more.
constexpr std::uint64_t kKeepFrames = 600;

glm::vec3 toVec(const std::array<float, 3>& a)
{
    return {a[0], a[1], a[2]};
}

// Embedded bytes win over a path, and bytes that cannot be decoded do not fall back to it. The
// result is null if nothing could be read.
QImage basePicture(const MeshMaterial& material)
{
    QImage image;
    if (!material.textureBytes.empty())
        image.loadFromData(material.textureBytes.data(), static_cast<int>(material.textureBytes.size()));
    else if (!material.texturePath.empty())
        image.load(QString::fromStdString(material.texturePath.string()));
    // Model coordinates put v = 0 at the picture's bottom row: the rows go up bottom first.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGBA8888).mirrored();
}

} // namespace

// The reference stays good while other meshes are added, since the entry holds the GlMesh by
// pointer. It ends when the entry is erased, by endFrame() or by a call with the same address and
// another owner.
GlMesh& GlModelCache::get(const Mesh& mesh, const std::shared_ptr<const void>& owner)
{
    auto it = m_meshes.find(&mesh);
    // The same address under another owner is another mesh.
    if (it != m_meshes.end() && it->second.owned && (it->second.owner.expired() || it->second.owner.lock() != owner))
        m_meshes.erase(it), it = m_meshes.end();
    if (it == m_meshes.end()) {
        Entry entry;
        entry.gpu = upload(mesh);
        entry.owner = owner;
        // An empty weak reference also counts as expired, so this flag is what keeps a mesh
        // without an owner from being dropped at once. Such a mesh is known by its address alone
        // and leaves just by going undrawn.
        entry.owned = owner != nullptr;
        it = m_meshes.emplace(&mesh, std::move(entry)).first;
    }
    it->second.lastFrame = m_frame;
    return *it->second.gpu;
}

// Age is counted in calls, not in time: a mesh last drawn in frame 100 is still kept at 700 and
// goes at 701.
void GlModelCache::endFrame()
{
    ++m_frame;
    std::erase_if(m_meshes, [this](const auto& e) {
        return (e.second.owned && e.second.owner.expired()) || m_frame - e.second.lastFrame > kKeepFrames;
    });
}

std::unique_ptr<GlMesh> GlModelCache::upload(const Mesh& mesh)
{
    auto gpu = std::make_unique<GlMesh>();
    const std::size_t n = mesh.positions.size();
    std::vector<glm::vec3> made;
    // Normals are used when there is one for each vertex; otherwise the whole set is computed, and
    // a filled `made` tells the loop below to read from it.
    if (mesh.normals.size() != n)
        made = smoothNormals(mesh);
    // Position, normal and texture coordinate, eight floats a vertex.
    std::vector<float> interleaved;
    interleaved.reserve(n * 8);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = mesh.positions[i];
        const glm::vec3 normal = made.empty() ? toVec(mesh.normals[i]) : made[i];
        // Texture coordinates that do not match the vertices in number are replaced by 0, 0
        // throughout.
        const std::array<float, 2> uv = mesh.uvs.size() == n ? mesh.uvs[i] : std::array<float, 2>{0, 0};
        interleaved.insert(interleaved.end(), {p[0], p[1], p[2], normal.x, normal.y, normal.z, uv[0], uv[1]});
    }
    // Indices that point past the vertices would read outside the buffer: such triangles are left out.
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.indices.size());
    // With 10 vertices the triangle 3, 7, 10 is dropped, as 9 is the last valid index. The i + 2
    // test also leaves out an incomplete triangle at the end: 8 indices give two triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        if (mesh.indices[i] < n && mesh.indices[i + 1] < n && mesh.indices[i + 2] < n)
            indices.insert(indices.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(i),
                           mesh.indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
    gpu->indexCount = static_cast<int>(indices.size());
    if (n > 0) {
        // Starts from a real vertex, because starting from zero would pull the origin into the
        // bounds of a model that lies away from it.
        gpu->low = gpu->high = toVec(mesh.positions[0]);
        for (const auto& p : mesh.positions) {
            gpu->low = glm::min(gpu->low, toVec(p));
            gpu->high = glm::max(gpu->high, toVec(p));
        }
    }

    QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
    gpu->vertices.create();
    // While bound, the vertex array records the index buffer and the attribute layout set below,
    // so drawing later needs just this object bound. The index buffer must therefore not be
    // released before the binder goes out of scope.
    QOpenGLVertexArrayObject::Binder bound(&gpu->vertices);
    gpu->vertexBuffer.create();
    gpu->vertexBuffer.bind();
    gpu->vertexBuffer.allocate(interleaved.data(), static_cast<int>(interleaved.size() * sizeof(float)));
    gpu->indexBuffer.create();
    gpu->indexBuffer.bind();
    gpu->indexBuffer.allocate(indices.data(), static_cast<int>(indices.size() * sizeof(std::uint32_t)));
    const GLsizei stride = 8 * sizeof(float);
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        f->glEnableVertexAttribArray(attribute);
    // These calls take the vertex buffer bound at this moment. A vertex is 32 bytes: position at
    // 0, normal at 12, texture coordinate at 24.
    f->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    f->glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    f->glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));

    const MeshMaterial& material = mesh.material;
    if (!material.textureBytes.empty() || !material.texturePath.empty()) {
        const QImage picture = basePicture(material);
        // An unreadable texture does not fail the upload. The mesh is cached without one, so the
        // warning comes once an upload and not once a frame.
        if (picture.isNull()) {
            m_log.warning("[AR view] cannot read the texture "
                          + (material.texturePath.empty() ? std::string("embedded in a model")
                                                          : material.texturePath.string())
                          + "; the model shows its colour alone");
        } else {
            // The minifying filter below reads the smaller levels, so they have to be generated
            // here.
            gpu->texture = std::make_unique<QOpenGLTexture>(picture, QOpenGLTexture::GenerateMipMaps);
            gpu->texture->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
            // Coordinates outside 0 to 1 tile the picture: 1.25 reads the same spot as 0.25.
            gpu->texture->setWrapMode(QOpenGLTexture::Repeat);
        }
    }
    return gpu;
}

} // namespace platform::qt
