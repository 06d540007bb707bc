#pragma once
// Touch behaviours that turn a model with one finger: RotateModel (books: about X and Y by the
// movement times `rotationRate`, after the frame's updates) and ARObject3D_RotateModelHorizontal
// (3D objects: about Y, one degree per pixel).

#include "engine/behaviour.h"

namespace vilmora {

class RotateModel : public engine::Behaviour {
public:
    float rotationRate = 1.0f;
    void lateUpdate() override;
};

class ARObject3D_RotateModelHorizontal : public engine::Behaviour {
public:
    float rotationSpeed = 2.0f; // not read
    void update() override;
};

} // namespace vilmora

namespace vilmora {

// Two fingers moving apart or together scale the node by the change of their distance.
class PinchToScale : public engine::Behaviour {
public:
    void update() override;
};

} // namespace vilmora
