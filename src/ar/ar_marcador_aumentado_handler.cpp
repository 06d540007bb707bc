#include "ar/ar_marcador_aumentado_handler.h"

#include "ar/ar_panel_controls.h"
#include "ar/object_lookup.h"
#include "engine/audio_source.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace vilmora {

void ARMarcadorAumentado_CustomDefaultObserverEventHandler::targetFound()
{
    ArPanelControls::find(*scene()).showHint(false);
    if (engine::Node* canvas = m_container->find("ImageTarget_" + id + "/UI_Panel_Initial/UI_Canvas"))
        canvas->setActive(true);
    OnTrackingFound();
}

void ARMarcadorAumentado_CustomDefaultObserverEventHandler::targetLost()
{
    ArPanelControls::find(*scene()).showHint(true);
    OnTrackingLost();
}

void ARObject3D_CustomDefaultObserverEventHandler::setAudio(bool found)
{
    engine::Node* screenPanel = m_container->child("UI_Panel_Camera");
    if (engine::Node* buttonAudio = screenPanel ? screenPanel->child("ButtonAudio") : nullptr)
        buttonAudio->setActive(found);
    engine::Node* audioNode = screenPanel ? screenPanel->child("Audio") : nullptr;
    engine::AudioSource* audio = audioNode ? audioNode->component<engine::AudioSource>() : nullptr;
    if (audio && (found || audio->isPlaying()))
        audio->stop();
}

void ARObject3D_CustomDefaultObserverEventHandler::targetFound()
{
    ArPanelControls::find(*scene()).showHint(false);
    setAudio(true);
    OnTrackingFound();
}

void ARObject3D_CustomDefaultObserverEventHandler::targetLost()
{
    ArPanelControls::find(*scene()).showHint(true);
    setAudio(false);
    OnTrackingLost();
}

} // namespace vilmora
