/*
 * Lets the pin button move a book's canvas from its image target to the screen and back, and keeps
 * the panel's pin, hint and back controls in step. Finding a target attaches the pin action; a
 * press runs ClonePanel and then records the book in pinnedBook, which lives in the shared content
 * state. When a different book is found later, that record leads to the earlier canvas so it can
 * be put back on its own target.
 */
#include "ar/custom_default_observer_event_handler.h"

#include "ar/ar_content_state.h"
#include "ar/ar_panel_controls.h"
#include "ar/object_lookup.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/node.h"

#include <glm/gtc/quaternion.hpp>

namespace vilmora {

namespace {

glm::quat aboutX(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }
glm::quat aboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

} // namespace

// Returns a book to its menu: the page named "Panel_Home_" plus its own reference is shown and the
// section pages are hidden. The language button and the base panel belong to every page, so they
// are left alone.
void resetBookPages(engine::Node& canvas)
{
    for (engine::Node* child : canvas.children()) {
        const std::string& name = child->name();
        if (name == "LangButton" || name == "Panel_Base")
            continue;
        const bool home = name == "Panel_Home_" + referenceOf(name);
        if (home)
            child->setActive(true);
        else if (child->activeSelf())
            child->setActive(false);
    }
}

// Hangs the canvas on its target panel again and undoes the screen placement. World placement is
// not kept, since scale, rotation, size and position are all set afresh below. The canvas
// component is switched off here and this function does not switch it on again.
void putCanvasBack(engine::Node& canvas, engine::Node& targetPanel, float s)
{
    canvas.setParent(targetPanel.parent() ? targetPanel.parent() : &targetPanel, engine::KeepWorld::No);
    canvas.setParent(&targetPanel, engine::KeepWorld::No);
    if (auto* c = canvas.component<engine::Canvas>())
        c->setEnabled(false);
    canvas.setLocalScale(glm::vec3(s));
    auto& rect = canvas.rect();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    // A quarter turn about X lays the upright canvas flat in the target's X-Z plane.
    canvas.setLocalRotation(aboutX(90));
    rect.sizeDelta = {122, 80};
    rect.anchoredPosition = {0, 0};
    canvas.setLocalPosition({0, 0, 0});
}

void CustomDefaultObserverEventHandler::start()
{
    // Clears the shared record before tracking starts, so that no book from an earlier scene is
    // taken for the last pinned one.
    m_context.content->pinnedBook = {};
    ObserverEventHandler::start();
}

void CustomDefaultObserverEventHandler::attachPinAction(engine::Node* container, const ArPanelControls& controls,
                                                        engine::Node* uiPanelCamera)
{
    engine::Button* pin = controls.pinButton();
    if (!pin)
        return;
    engine::Handle<CustomDefaultObserverEventHandler> self(this);
    engine::Handle<engine::Node> containerHandle(container), screenPanel(uiPanelCamera);
    // The panel has one pin button for the books, so replacing its action hands the button to the
    // book found last.
    pin->onClick.replace([self, containerHandle, screenPanel] {
        if (!self || !containerHandle)
            return;
        self->ClonePanel(containerHandle.get(), self->arPanel, screenPanel.get());
        // Written after unpinning as well as pinning, so the record names the book whose pin was
        // last pressed, not necessarily one that is on the screen now.
        self->m_context.content->pinnedBook = {self->id, containerHandle};
    });
}

void CustomDefaultObserverEventHandler::targetFound()
{
    engine::Node* uiPanelCamera = m_container->child("UI_Panel_Camera");
    const ArPanelControls& controls = arPanel;
    const PinnedBook& pinned = m_context.content->pinnedBook;
    const std::string lastId = pinned.lastId;
    // A book other than the recorded one was found. If the recorded book's canvas is still on the
    // screen, it goes back to its own target with its menu showing, which frees the screen for
    // this book.
    if (lastId != id) {
        engine::Node* other = pinned.container.get();
        engine::Node* otherScreen = other ? other->child("UI_Panel_Camera") : nullptr;
        engine::Node* otherCanvas = otherScreen ? otherScreen->child("UI_Canvas") : nullptr;
        engine::Node* otherTargetPanel = other ? other->find("ImageTarget_" + lastId + "/UI_Panel_Initial") : nullptr;
        if (otherCanvas && otherScreen->childCount() > 0 && otherTargetPanel) {
            controls.setBackUsable(true);
            isClick = false;
            controls.setPinPicture("Images/pin");
            resetBookPages(*otherCanvas);
            putCanvasBack(*otherCanvas, *otherTargetPanel, kReturnedScale);
        }
    } else {
        controls.showPin(true);
        attachPinAction(m_container, controls, uiPanelCamera);
    }
    if (!isClick) {
        controls.showPin(true);
        controls.showHint(false);
        attachPinAction(m_container, controls, uiPanelCamera);
    }
    // Runs last, after the canvases and controls have been put in order.
    OnTrackingFound();
}

// While the book is pinned the controls stay as they are, so the pin button remains available for
// unpinning without the marker in view.
void CustomDefaultObserverEventHandler::targetLost()
{
    if (!isClick) {
        arPanel.showHint(true);
        arPanel.showPin(false);
    }
    OnTrackingLost();
}

// Toggles by where the canvas hangs now: under the target it is pinned to the screen, under the
// screen panel it goes back. The one canvas is moved and no copy is made, so its open page
// survives pinning. If it is found in neither place, nothing changes.
void CustomDefaultObserverEventHandler::ClonePanel(engine::Node* arContainer, const ArPanelControls& controls,
                                                   engine::Node* uiPanelCamera)
{
    if (!arContainer)
        return;
    const std::string reference = referenceOf(arContainer->name());
    engine::Node* targetPanel = arContainer->find("ImageTarget_" + reference + "/UI_Panel_Initial");
    engine::Node* onTarget = targetPanel ? targetPanel->child("UI_Canvas") : nullptr;
    engine::Node* onScreen = uiPanelCamera ? uiPanelCamera->child("UI_Canvas") : nullptr;
    if (onTarget && uiPanelCamera) {
        controls.setBackUsable(false);
        isClick = true;
        controls.showPin(true);
        controls.showHint(false);
        if (uiPanelCamera->parent())
            onTarget->setParent(uiPanelCamera->parent(), engine::KeepWorld::Yes);
        onTarget->setParent(uiPanelCamera, engine::KeepWorld::Yes);
        onTarget->setLocalScale(glm::vec3(kPinnedScale));
        onTarget->rect().sizeDelta = {122, 80};
        onTarget->setLocalPosition({-27, 0, -29});
        // The quarter turn about Z stands the 122 by 80 canvas on end, so it takes up 80 across
        // and 122 upward.
        onTarget->setLocalRotation(aboutZ(-90));
        controls.setPinPicture("Images/unpin");
    } else if (onScreen && targetPanel) {
        resetBookPages(*onScreen);
        controls.setBackUsable(true);
        isClick = false;
        // Leaves the controls as targetLost does for an unpinned book; the pin button shows again
        // when a target is next found.
        controls.showPin(false);
        controls.showHint(true);
        controls.setPinPicture("Images/pin");
        // This path uses kUnpinnedScale, while a canvas displaced by another book in targetFound
        // gets kReturnedScale.
        putCanvasBack(*onScreen, *targetPanel, kUnpinnedScale);
    }
}

} // namespace vilmora
