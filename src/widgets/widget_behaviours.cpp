#include "widgets/widget_behaviours.h"

#include "engine/audio_source.h"
#include "engine/behaviour_registry.h"
#include "engine/button.h"
#include "widgets/audio_player.h"
#include "widgets/image_full_screen.h"
#include "widgets/video_player.h"

namespace vilmora {

void registerWidgetBehaviours(engine::BehaviourRegistry& registry, WidgetPlatform platform)
{
    registry.add<Video_player>(
        "Video_player", std::function<std::unique_ptr<Video_player>()>([platform] { return std::make_unique<Video_player>(platform); }),
        [](Video_player& v, engine::Binder& b) { b.component("btplay", v.btplay); });
    registry.add<Audio_player>(
        "Audio_player", std::function<std::unique_ptr<Audio_player>()>([platform] { return std::make_unique<Audio_player>(platform); }),
        [](Audio_player& a, engine::Binder& b) { b.component("m_AudioOutput", a.m_AudioOutput, engine::Binding::Optional); });
    registry.add<ImageFullScreen>("ImageFullScreen", std::function<void(ImageFullScreen&, engine::Binder&)>(
                                                         [](ImageFullScreen& f, engine::Binder& b) { b.component("bt_voltar", f.bt_voltar); }));
}

} // namespace vilmora
