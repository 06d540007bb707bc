#pragma once
// Puts a loaded model on a node: one child per mesh, each with a MeshRenderer that refers to the
// mesh data and carries the mesh's material colour, shown or hidden as its target's tracking says.

#include "platform/models.h"

#include <memory>
#include <string>

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

void addModelMeshes(engine::Node& node, std::shared_ptr<const platform::Model> model, const std::string& modelName);


} // namespace vilmora
