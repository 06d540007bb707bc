/*
 * Moves a photo strip in two ways: a drag shifts it directly, and a release picks a rest position
 * that update() then glides to at constant speed. endDrag switches between the two, cleared by a
 * drag and set by a snap. The slide is reported as soon as the target is chosen, before the glide
 * ends.
 */
#include "widgets/image_slider.h"

#include "engine/node.h"
#include "widgets/slide_show.h"

#include <algorithm>
#include <cmath>

namespace vilmora {

ImageSlider::ImageSlider(StripBands bands) : m_bands(std::move(bands))
{
    setPointerEvents(engine::PointerEvents::Drag);
}

void ImageSlider::start() { slideNum = 1; }

float ImageSlider::stripX() const
{
    return node()->hasRect() ? node()->rectPart()->anchoredPosition.x : node()->localPosition().x;
}

void ImageSlider::setStripX(float x)
{
    if (node()->hasRect())
        node()->rect().anchoredPosition.x = x;
    else
        node()->setLocalPosition({x, node()->localPosition().y, node()->localPosition().z});
}

bool ImageSlider::locked() const { return appControl && appControl->stripLocked(); }

void ImageSlider::report()
{
    if (appControl)
        appControl->GetSlideNum(slideNum);
}

void ImageSlider::onDrag(const engine::PointerEvent& event)
{
    endDrag = false;
    if (locked())
        return;
    // The rests fall from first() to last(), so last() is the lower bound.
    setStripX(std::clamp(stripX() + event.delta.x, m_bands.last(), m_bands.first()));
}

void ImageSlider::onEndDrag(const engine::PointerEvent&) { Sliding(0); }

void ImageSlider::Sliding(int inc) { snapTo(stripX() + static_cast<float>(inc)); }

void ImageSlider::snapTo(float x)
{
    // With ten slides, x = -400 is past the first edge, -375, so slide 2 is chosen and the target
    // is -750.
    if (auto slide = m_bands.slideAt(x)) {
        slideNum = *slide;
        newPos = {m_bands.rests[static_cast<std::size_t>(*slide - 1)], 0.0f, 0.0f};
    }
    report();
    endDrag = true;
}

void ImageSlider::update()
{
    if (!endDrag)
        return;
    const float x = stripX();
    const float step = speed * static_cast<float>(deltaTime());
    const float gap = newPos.x - x;
    // A gap within one step lands exactly on the target, so the strip never overshoots it.
    setStripX(std::abs(gap) <= step ? newPos.x : x + std::copysign(step, gap));
}

} // namespace vilmora
