/*
 * Both behaviours close an animation by setting the shared kExpand parameter to 0. They register
 * their handlers in awake and use the animator unchecked, so it must be bound before a message
 * arrives.
 */
#include "landmarks/animation_controls.h"

#include "engine/animator.h"
#include "landmarks/click_obj_deposito.h"
#include "widgets/tap_relay.h"

#include <charconv>

namespace vilmora {

void ExitAnim::awake() { handle(TapRelay::kTapMessage, [this] { animator->setInteger(kExpand, 0); }); }

void stopAnimation::awake()
{
    handle("StopAnim", std::function<void(const std::string&)>([this](const std::string& argument) {
               int value = 0;
               // Text that is no number leaves value at 0, which StopAnim ignores.
               std::from_chars(argument.data(), argument.data() + argument.size(), value);
               StopAnim(value);
           }));
}

void stopAnimation::StopAnim(int stopAnim)
{
    if (stopAnim == 1)
        animator->setInteger(kExpand, 0);
}

} // namespace vilmora
