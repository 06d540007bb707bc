#pragma once
// The tracking handler of AR books: besides showing and hiding the book, it keeps the camera hint
// and the pin button in step with tracking, and pins the book's canvas to the screen (and back).
// Which book was pinned last (`lastId`) is shared by every book of the app, in its ArContentState.

#include "ar/observer_event_handler.h"

#include <string>

namespace vilmora {

struct ArPanelControls;

class CustomDefaultObserverEventHandler : public ContainerObserverEventHandler {
public:
    using ContainerObserverEventHandler::ContainerObserverEventHandler;

    bool isClick = false;
    int lg = 0;

    void ClonePanel(engine::Node* arContainer, const ArPanelControls& controls, engine::Node* uiPanelCamera);

    void start() override;

    // Scales of a canvas on its target: after unpinning, and when another marker sends it back.
    static constexpr float kUnpinnedScale = 0.07f;
    static constexpr float kReturnedScale = 0.036562f;
    static constexpr float kPinnedScale = 13.09833f;

protected:
    void targetFound() override;
    void targetLost() override;

private:
    void attachPinAction(engine::Node* container, const ArPanelControls& controls, engine::Node* uiPanelCamera);
};

// Shows only the menu page of a book canvas ("Panel_Home_" + its index), leaving the language
// button and "Panel_Base" alone.
void resetBookPages(engine::Node& canvas);
// Hangs a canvas back on its target panel at scale `s`, disabled until the target is found again.
void putCanvasBack(engine::Node& canvas, engine::Node& targetPanel, float s);

} // namespace vilmora
