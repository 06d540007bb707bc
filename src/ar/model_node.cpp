#include "ar/model_node.h"

#include "ar/observer_event_handler.h"

#include "engine/mesh_renderer.h"
#include "engine/node.h"

#include <algorithm>
#include <limits>

namespace vilmora {

void addModelMeshes(engine::Node& node, std::shared_ptr<const platform::Model> model, const std::string& modelName)
{
    for (std::size_t i = 0; i < model->meshes.size(); ++i) {
        const platform::Mesh& source = model->meshes[i];
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->name = modelName + "#" + std::to_string(i);
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (const auto& p : source.positions)
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], p[static_cast<std::size_t>(k)]);
                hi[k] = std::max(hi[k], p[static_cast<std::size_t>(k)]);
            }
        if (!source.positions.empty()) {
            mesh->boundsMin = lo;
            mesh->boundsMax = hi;
        }
        // The engine keeps the mesh opaque; the renderer that draws it knows it is a platform::Mesh.
        mesh->data = std::shared_ptr<const void>(model, &source);
        engine::Node* part = node.createChild("Mesh_" + std::to_string(i));
        auto& renderer = part->addComponent<engine::MeshRenderer>();
        renderer.mesh = mesh->name;
        renderer.meshData = std::move(mesh);
        const auto& c = source.material.colour;
        renderer.material.color = {c[0], c[1], c[2], c[3]};
    }
    // A model that loads after its target was lost must not show where the target last was.
    ObserverEventHandler::matchTracking(node);
}

} // namespace vilmora
