#pragma once
// Obelisco_ImageSlider: the obelisk's strip of six photos; never locked, and it reports no slide.

#include "widgets/image_slider.h"

namespace vilmora {

class Obelisco_ImageSlider : public ImageSlider {
public:
    Obelisco_ImageSlider() : ImageSlider(StripBands::obelisk()) {}

protected:
    bool locked() const override { return false; }
    void report() override {}
};

} // namespace vilmora
