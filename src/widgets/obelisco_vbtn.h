#pragma once
// Obelisco_VBTN: a virtual button printed beside the obelisk marker; covering it pushes the cube
// out along world x, uncovering it brings the cube back.

#include "engine/behaviour.h"
#include "platform/ar_engine.h"

#include <string>

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class Obelisco_VBTN : public engine::Behaviour {
public:
    static constexpr float kPush = 0.3f;

    explicit Obelisco_VBTN(platform::ArEngine* ar) : m_ar(ar) {}

    std::string vb; // the virtual button's name
    engine::Node* cube = nullptr;

    void start() override;
    void update() override;
    void onDestroy() override;
    void OnButtonPressed();
    void OnButtonReleased();

private:
    void subscribe();
    platform::ArEngine* m_ar;
    platform::VirtualButton* m_button = nullptr;
    platform::Subscription m_pressed;
    platform::Subscription m_released;
};

} // namespace vilmora
