/*
 * Fills a behaviour registry with widgets, pairing each name with a type and, where needed, with
 * code that makes the object or binds its fields. Widgets whose constructor takes a platform
 * service get a factory lambda that captures it. The binding lambdas receive the object by
 * reference, so what they look up lands in its own members. registerWidgetBehaviours() ends by
 * calling registerTouchWidgets(), so one call to it covers both sets.
 */
#include "widgets/widget_behaviours.h"

#include "engine/audio_source.h"
#include "engine/behaviour_registry.h"
#include "engine/button.h"
#include "engine/image.h"
#include "widgets/audio_player.h"
#include "widgets/image_full_screen.h"
#include "widgets/hide_tooltip_over_ui.h"
#include "widgets/mouse_drag_behaviour.h"
#include "widgets/obelisco_click_object.h"
#include "widgets/obelisco_image_slider.h"
#include "widgets/obelisco_vbtn.h"
#include "widgets/object_highlighter.h"
#include "widgets/pan_zoom.h"
#include "widgets/pontes_image_slider.h"
#include "widgets/slide_show.h"
#include "widgets/tap_relay.h"
#include "widgets/video_player.h"

namespace vilmora {

void registerWidgetBehaviours(engine::BehaviourRegistry& registry, WidgetPlatform platform)
{
    // Video_player has no default constructor, hence the factory. It captures platform by value,
    // so it does not depend on this call's parameter staying alive.
    registry.add<Video_player>(
        "Video_player", std::function<std::unique_ptr<Video_player>()>([platform] { return std::make_unique<Video_player>(platform); }),
        [](Video_player& v, engine::Binder& b) {
            b.component("btplay", v.btplay);
            // Optional because the player checks this pointer before each use and can run a movie
            // without a backdrop.
            b.node("window_videobackground", v.window_videobackground, engine::Binding::Optional);
        });
    registry.add<Audio_player>(
        "Audio_player", std::function<std::unique_ptr<Audio_player>()>([platform] { return std::make_unique<Audio_player>(platform); }),
        [](Audio_player& a, engine::Binder& b) { b.component("m_AudioOutput", a.m_AudioOutput, engine::Binding::Optional); });
    registry.add<ImageFullScreen>("ImageFullScreen", std::function<void(ImageFullScreen&, engine::Binder&)>(
                                                         [](ImageFullScreen& f, engine::Binder& b) { b.component("bt_voltar", f.bt_voltar); }));
    registerTouchWidgets(registry, platform);
}

void registerTouchWidgets(engine::BehaviourRegistry& registry, WidgetPlatform platform)
{
    using engine::Binder;
    using engine::Binding;
    // Written against the base class so that all three sliders can share it: a reference to a
    // derived slider converts to ImageSlider&.
    const auto strip = [](ImageSlider& s, Binder& b) {
        b.config("speed", s.speed, Binding::Optional);
        b.component("appControl", s.appControl, Binding::Optional);
    };
    registry.add<ImageSlider>("ImageSlider", std::function<void(ImageSlider&, Binder&)>(strip));
    registry.add<Pontes_ImageSlider>("Pontes_ImageSlider", std::function<void(Pontes_ImageSlider&, Binder&)>(strip));
    registry.add<Obelisco_ImageSlider>("Obelisco_ImageSlider",
                                       std::function<void(Obelisco_ImageSlider&, Binder&)>(strip));
    // Four names make the same class, so an object carrying any of them relays taps in the same
    // way.
    for (const char* relay : {"MouseDownTouch", "touch3dobj", "Pontes_MouseDownTouch", "Obelisco_MouseDownTouch"})
        registry.add<TapRelay>(relay);
    registry.add<pan_zoom>("pan_zoom", std::function<void(pan_zoom&, Binder&)>([](pan_zoom& p, Binder& b) {
                               // These limits clamp the scale in zoom(); the members start at 1
                               // and 8.
                               b.config("zoomOutMin", p.zoomOutMin, Binding::Optional);
                               b.config("zoomOutMax", p.zoomOutMax, Binding::Optional);
                           }));
    registry.add<ObjectHighlighter>("ObjectHighlighter",
                                    std::function<void(ObjectHighlighter&, Binder&)>([](ObjectHighlighter& h, Binder& b) {
                                        b.config("obj_name", h.obj_name, Binding::Optional);
                                        b.node("baseObject", h.baseObject, Binding::Optional);
                                    }));
    registry.add<MouseDragBehaviour>("MouseDragBehaviour");
    registry.add<HideTooltipOverUI>("HideTooltipOverUI");
    registry.add<Obelisco_ClickObject>(
        "Obelisco_ClickObject", std::function<void(Obelisco_ClickObject&, Binder&)>([](Obelisco_ClickObject& c, Binder& b) {
            b.component("menu", c.menu);
            b.config("speed", c.speed, Binding::Optional);
        }));
    // Only the AR engine pointer is captured, since that is all the constructor takes. The
    // behaviour stores it without owning it, so the engine must outlive the behaviour.
    registry.add<Obelisco_VBTN>(
        "Obelisco_VBTN",
        std::function<std::unique_ptr<Obelisco_VBTN>()>([ar = platform.ar] { return std::make_unique<Obelisco_VBTN>(ar); }),
        [](Obelisco_VBTN& v, Binder& b) {
            // This name is what subscribe() passes to the AR engine to find the virtual button.
            b.config("vb", v.vb);
            // Not optional, unlike the highlighter's baseObject: the press and release handlers
            // use cube without a null check.
            b.node("cube", v.cube);
        });
}

} // namespace vilmora
