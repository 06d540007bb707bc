#include "widgets/obelisco_vbtn.h"

#include "engine/node.h"

namespace vilmora {

void Obelisco_VBTN::start() { subscribe(); }

// The engine may make the button only once it is first seen; until then it is looked for again.
void Obelisco_VBTN::update()
{
    if (!m_button)
        subscribe();
}

void Obelisco_VBTN::subscribe()
{
    m_button = m_ar ? m_ar->virtualButton(vb) : nullptr;
    if (!m_button)
        return;
    m_pressed = m_button->onPressed([this] { OnButtonPressed(); });
    m_released = m_button->onReleased([this] { OnButtonReleased(); });
}

void Obelisco_VBTN::OnButtonPressed() { cube->setWorldPosition(cube->worldPosition() + glm::vec3(kPush, 0, 0)); }

// Back by as much as the press pushed it, so that the cube does not creep away press after press.
void Obelisco_VBTN::OnButtonReleased() { cube->setWorldPosition(cube->worldPosition() - glm::vec3(kPush, 0, 0)); }

void Obelisco_VBTN::onDestroy()
{
    m_pressed.reset();
    m_released.reset();
    m_button = nullptr;
}

} // namespace vilmora
