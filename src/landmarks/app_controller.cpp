/*
 * Runs a photo slide show by keeping one slide number and one extra-photo flag, and redrawing the
 * points and texts from them whenever either changes. The strip reports a new slide through
 * GetSlideNum, while the arrow buttons only ask the strip to move. Restarting is spread over
 * frames: the button sets a flag and update moves the strip until it is back at zero.
 */
#include "landmarks/app_controller.h"

#include "ar/ar_panel_controls.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "landmarks/landmark_nodes.h"
#include "widgets/image_slider.h"

#include <algorithm>

namespace vilmora {

using landmark::onClick;
using landmark::setOpacity;
using landmark::show;

void toggle(engine::Node* node)
{
    if (node)
        node->setActive(!node->activeSelf());
}

namespace {

engine::Node* nodeOf(engine::Component* c) { return c ? c->node() : nullptr; }

} // namespace

void AppController::start()
{
    // Without a strip the buttons are still wired; the arrows and the restart step check for the
    // null themselves.
    bindSlideShow(Photos ? Photos->component<ImageSlider>() : nullptr);
    onClick(HotSpot1, [this] { ShowHotSpot1(); });
    onClick(HotSpot2, [this] { ShowHotSpot2(); });
    onClick(bt_close, [this] { CloseScene(); });
}

void AppController::bindSlideShow(ImageSlider* strip)
{
    imgSlider = strip;
    onClick(showPhoto3b, [this] { ShowSlide3b(); });
    onClick(voltarBTN, [this] { HideSlide3b(); });
    onClick(leftBTN, [this] { GoToLeft(); });
    onClick(rightBTN, [this] { GoToRight(); });
    onClick(Restart, [this] { RestartSlides(); });
}

void AppController::GetSlideNum(int num)
{
    currentSlide = num;
    ShowCanvasObjs();
}

void AppController::ShowCanvasObjs()
{
    showPoints();
    showTexts();
}

void AppController::showPoints()
{
    // On slide 3 only the node named "Points3" is opaque, and while the extra photo is open none
    // is.
    const std::string current = "Points" + std::to_string(currentSlide);
    for (engine::Node* p : points)
        setOpacity(p, !slide3b && p->name() == current ? 1.0f : 0.0f);
}

void AppController::showTexts()
{
    const std::string current = slide3b ? "Text3b" : "Text" + std::to_string(currentSlide);
    for (engine::Node* t : texts) {
        const bool shown = t->name() == current;
        // Texts are also deactivated when not current, whereas points only change opacity.
        setOpacity(t, shown ? 1.0f : 0.0f);
        show(t, shown);
    }
}

void AppController::ShowSlide3b()
{
    show(nodeOf(photo3b), true);
    show(nodeOf(voltarBTN), true);
    show(nodeOf(leftBTN), false);
    show(nodeOf(rightBTN), false);
    // Set before the redraw, which reads it to choose "Text3b" and blank the points; it also locks
    // the strip.
    slide3b = true;
    ShowCanvasObjs();
}

void AppController::HideSlide3b()
{
    show(nodeOf(photo3b), false);
    show(nodeOf(voltarBTN), false);
    show(nodeOf(leftBTN), true);
    show(nodeOf(rightBTN), true);
    slide3b = false;
    ShowCanvasObjs();
}

void AppController::GoToLeft()
{
    if (imgSlider)
        imgSlider->Sliding(400);
}

void AppController::GoToRight()
{
    if (imgSlider)
        imgSlider->Sliding(-400);
}

void AppController::RestartSlides() { isRestarting = true; }

void AppController::update() { restartStep(); }

void AppController::restartStep()
{
    if (!isRestarting || !imgSlider)
        return;
    imgSlider->endDrag = false;
    const float x = imgSlider->stripX();
    // Scaling by frame time keeps the speed independent of frame rate: a 0.02 s frame moves 200
    // units, so a strip at -500 goes to -300, -100, then 0.
    const float step = kRestartSpeed * static_cast<float>(deltaTime());
    // The cap at exactly 0 stops an overshoot and lets the equality test below end the glide.
    imgSlider->setStripX(std::min(0.0f, x + step));
    if (imgSlider->stripX() == 0.0f) {
        isRestarting = false;
        currentSlide = 1;
        imgSlider->slideNum = 1;
        ShowCanvasObjs();
    }
}

void AppController::ShowHotSpot1() { toggle(nodeOf(HotText1)); }
void AppController::ShowHotSpot2() { toggle(nodeOf(HotText2)); }

// The presentation lives inside the AR panel, so closing it leaves the panel the way its own back
// button does: the question page comes back and the placed presentation is removed.
void AppController::CloseScene()
{
    if (engine::Node* back = ArPanelControls::of(ar_cena_panel).buttonVoltar)
        if (auto* button = back->component<engine::Button>())
            button->click();
}

} // namespace vilmora
