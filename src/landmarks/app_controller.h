#pragma once
// AppController: the generic landmark slide show. Its strip of ten photos is swiped or stepped with
// the arrows; each slide shows its own marked points and text, slide 3 has an extra photo that
// locks the strip while open, two hotspots toggle their texts, and restart glides back to slide 1.

#include "engine/behaviour.h"
#include "widgets/slide_show.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Node;
} // namespace engine

namespace vilmora {

class ImageSlider;

class AppController : public engine::Behaviour, public SlideShow {
public:
    static constexpr float kRestartSpeed = 10000.0f; // units per second

    engine::Button* showPhoto3b = nullptr;
    engine::Image* photo3b = nullptr;
    engine::Button* voltarBTN = nullptr;
    engine::Button* leftBTN = nullptr;
    engine::Button* rightBTN = nullptr;
    engine::Node* Photos = nullptr;
    engine::Button* Restart = nullptr;
    engine::Button* HotSpot1 = nullptr;
    engine::Button* HotSpot2 = nullptr;
    engine::Image* HotText1 = nullptr;
    engine::Image* HotText2 = nullptr;
    int currentSlide = 1;
    // The slides' marked points and texts ("Points<n>", "Text<n>", "Text3b"), listed with the screen.
    std::vector<engine::Node*> points;
    std::vector<engine::Node*> texts;
    engine::Node* ar_cena_panel = nullptr; // the AR panel the presentation lives in
    bool slide3b = false;
    ImageSlider* imgSlider = nullptr;
    bool isRestarting = false;
    engine::Button* bt_close = nullptr;

    bool stripLocked() const override { return slide3b; }
    void GetSlideNum(int num) override;
    void ShowCanvasObjs();
    void ShowSlide3b();
    void HideSlide3b();
    virtual void GoToLeft();
    virtual void GoToRight();
    void RestartSlides();
    void ShowHotSpot1();
    void ShowHotSpot2();
    void CloseScene();

    void start() override;
    void update() override;

protected:
    // What every slide show shares at start: the strip and its buttons.
    void bindSlideShow(ImageSlider* strip);
    virtual void showPoints();
    void showTexts();
    // The glide back to slide 1, one frame of it.
    void restartStep();
};

// Shows a hidden node and hides a shown one.
void toggle(engine::Node* node);

} // namespace vilmora
