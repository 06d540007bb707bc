/*
 * Sets speed before snapping, because update glides at whatever speed was set last.
 */
#include "widgets/pontes_image_slider.h"

namespace vilmora {

void Pontes_ImageSlider::Sliding(int inc, bool bolinha)
{
    speed = bolinha ? kDotSpeed : kSwipeSpeed;
    snapTo(bolinha ? static_cast<float>(inc) : stripX() + static_cast<float>(inc));
}

} // namespace vilmora
