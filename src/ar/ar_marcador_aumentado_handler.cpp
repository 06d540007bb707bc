/*
 * Reacts to a marker entering or leaving tracking for two kinds of content. Both switch the camera
 * hint off on found and on again on lost, then pass the event to OnTrackingFound or
 * OnTrackingLost; the 3D-object handler also updates its audio button and sound through setAudio
 * in between.
 */
#include "ar/ar_marcador_aumentado_handler.h"

#include "engine/audio_source.h"
#include "engine/node.h"

namespace vilmora {

void ARMarcadorAumentado_CustomDefaultObserverEventHandler::targetFound()
{
    arPanel.showHint(false);
    if (engine::Node* canvas = m_container->find("ImageTarget_" + id + "/UI_Panel_Initial/UI_Canvas"))
        canvas->setActive(true);
    OnTrackingFound();
}

void ARMarcadorAumentado_CustomDefaultObserverEventHandler::targetLost()
{
    arPanel.showHint(true);
    OnTrackingLost();
}

void ARObject3D_CustomDefaultObserverEventHandler::setAudio(bool found)
{
    engine::Node* screenPanel = m_container->child("UI_Panel_Camera");
    if (engine::Node* buttonAudio = screenPanel ? screenPanel->child("ButtonAudio") : nullptr)
        buttonAudio->setActive(found);
    engine::Node* audioNode = screenPanel ? screenPanel->child("Audio") : nullptr;
    engine::AudioSource* audio = audioNode ? audioNode->component<engine::AudioSource>() : nullptr;
    // On found the sound stops whatever its state; on lost only while it plays.
    if (audio && (found || audio->isPlaying()))
        audio->stop();
}

void ARObject3D_CustomDefaultObserverEventHandler::targetFound()
{
    arPanel.showHint(false);
    setAudio(true);
    OnTrackingFound();
}

void ARObject3D_CustomDefaultObserverEventHandler::targetLost()
{
    arPanel.showHint(true);
    setAudio(false);
    OnTrackingLost();
}

} // namespace vilmora
