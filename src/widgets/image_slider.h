#pragma once
// ImageSlider: a horizontal photo strip that follows a finger and snaps to the nearest slide when
// released; its slide-show controller (bound with the screen, when it has one) locks it while an
// extra view is open and is told each slide.

#include "engine/behaviour.h"
#include "widgets/strip_bands.h"

#include <glm/vec3.hpp>

namespace vilmora {

class SlideShow;

class ImageSlider : public engine::Behaviour {
public:
    ImageSlider() : ImageSlider(StripBands::tenSlides()) {}

    float speed = 1000.0f; // local units per second
    glm::vec3 newPos{0.0f};
    bool endDrag = false;
    int slideNum = 1;
    SlideShow* appControl = nullptr;

    // Moves the snap target by `inc` from where the strip is and reports the slide.
    void Sliding(int inc);

    void start() override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    void update() override;

    // The strip's horizontal place: the anchored position of a rect node, else the local position.
    float stripX() const;
    void setStripX(float x);
    const StripBands& bands() const { return m_bands; }

protected:
    explicit ImageSlider(StripBands bands);
    // Snaps towards the slide whose band holds x; outside the strip the target stays.
    void snapTo(float x);
    virtual bool locked() const;
    virtual void report();

private:
    StripBands m_bands;
};

} // namespace vilmora
