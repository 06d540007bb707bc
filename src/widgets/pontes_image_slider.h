#pragma once
// Pontes_ImageSlider: the bridges' photo strip; its navigation dots send it straight to a slide at
// a fast speed, while swipes and the arrows snap at the normal one.

#include "widgets/image_slider.h"

namespace vilmora {

class Pontes_ImageSlider : public ImageSlider {
public:
    static constexpr float kDotSpeed = 10000.0f;
    static constexpr float kSwipeSpeed = 1000.0f;

    Pontes_ImageSlider() : ImageSlider(StripBands::tenSlides()) {}

    // With `bolinha`, `inc` is the absolute place to go to; otherwise a step from where the strip is.
    void Sliding(int inc, bool bolinha);
    void onEndDrag(const engine::PointerEvent&) override { Sliding(0, false); }
};

} // namespace vilmora
