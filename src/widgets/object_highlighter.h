#pragma once
// ObjectHighlighter: a tap on the object turns the model it is bound to (`baseObject`, named
// `obj_name` in its log line) red and see-through, the next tap gives it back the material it had.

#include "engine/behaviour.h"
#include "engine/mesh_renderer.h"

#include <string>

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class ObjectHighlighter : public engine::Behaviour {
public:
    bool isHighlighted = false;
    std::string obj_name = "Cubo(Clone)";
    engine::Node* baseObject = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;
    engine::Material originalMaterial;
    engine::Material redMaterial;

    void awake() override;
    void start() override;
    void OnMouseDown();
};

} // namespace vilmora
