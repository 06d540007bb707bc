/*
 * Turns tracking reports into visible changes for markers and 3D objects. Each report names a
 * target, whose reference leads to the "ARContainer_" node made by the builder. The old and new
 * status are reduced to shown or hidden, and only a change between the two runs the found or lost
 * steps. The screen hint works in reverse, hidden while the marker is found and back when it is
 * lost.
 */
#include "ar/ar_marcador_aumentado_handler.h"

#include "ar/ar_panel_controls.h"
#include "ar/object_lookup.h"
#include "engine/audio_source.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace vilmora {

void ARMarcadorAumentado_CustomDefaultObserverEventHandler::HandleTargetStatusChanged(
    const std::string& name, platform::TargetStatus previousStatus, platform::TargetStatus newStatus)
{
    engine::Scene* scene = this->scene();
    id = referenceOf(name);
    engine::Node* container = scene ? FindInActiveObjectByName(*scene, "ARContainer_" + id) : nullptr;
    if (!container) {
        // Without a container there is nothing to update, so the report is marked as dropped and
        // does not count as a first callback.
        mReportDropped = true;
        return;
    }
    engine::Node* canvas = container->find("ImageTarget_" + id + "/UI_Panel_Initial/UI_Canvas");
    const ArPanelControls controls = ArPanelControls::find(*scene);
    const bool before = ShouldBeRendered(previousStatus);
    const bool now = ShouldBeRendered(newStatus);
    if (now && !before) {
        controls.showHint(false);
        // buildOverlay leaves the canvas inactive, so this is where its buttons first appear.
        if (canvas)
            canvas->setActive(true);
        OnTrackingFound();
    } else if (!now && before) {
        controls.showHint(true);
        OnTrackingLost();
    } else if (!now && !before) {
        // A target that starts out unseen has no change to react to, so its content is hidden here
        // instead. A report that stays shown, such as tracked to tracked, does nothing.
        hideOnFirstReport();
    }
    mCallbackReceivedOnce = true;
}

void ARObject3D_CustomDefaultObserverEventHandler::HandleTargetStatusChanged(const std::string& name,
                                                                             platform::TargetStatus previousStatus,
                                                                             platform::TargetStatus newStatus)
{
    engine::Scene* scene = this->scene();
    id = referenceOf(name);
    engine::Node* container = scene ? FindInActiveObjectByName(*scene, "ARContainer_" + id) : nullptr;
    if (!container) {
        mReportDropped = true;
        return;
    }
    engine::Node* screenPanel = container->child("UI_Panel_Camera");
    // The builder makes this panel only for entries with an audio file, so null is the normal case
    // for a silent object.
    engine::Node* buttonAudio = screenPanel ? screenPanel->child("ButtonAudio") : nullptr;
    engine::Node* audioNode = screenPanel ? screenPanel->child("Audio") : nullptr;
    engine::AudioSource* audio = audioNode ? audioNode->component<engine::AudioSource>() : nullptr;
    const ArPanelControls controls = ArPanelControls::find(*scene);
    const bool before = ShouldBeRendered(previousStatus);
    const bool now = ShouldBeRendered(newStatus);
    if (now && !before) {
        controls.showHint(false);
        if (buttonAudio)
            buttonAudio->setActive(true);
        // Finding the marker does not start the sound; it is stopped, and playing waits for a tap
        // on the button that has just been shown.
        if (audio)
            audio->stop();
        OnTrackingFound();
    } else if (!now && before) {
        controls.showHint(true);
        if (buttonAudio)
            buttonAudio->setActive(false);
        // The button is hidden on loss, so a sound left playing could no longer be paused by the
        // user.
        if (audio && audio->isPlaying())
            audio->stop();
        OnTrackingLost();
    } else if (!now && !before) {
        hideOnFirstReport();
    }
    mCallbackReceivedOnce = true;
}

} // namespace vilmora
