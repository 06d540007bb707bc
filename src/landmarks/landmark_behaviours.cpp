#include "landmarks/landmark_behaviours.h"

#include "engine/animator.h"
#include "engine/behaviour_registry.h"
#include "engine/binder.h"
#include "engine/button.h"
#include "engine/image.h"
#include "landmarks/animation_controls.h"
#include "landmarks/app_controller.h"
#include "landmarks/camara_drag.h"
#include "landmarks/click_obj_deposito.h"
#include "landmarks/deposito_fade.h"
#include "landmarks/deposito_info.h"
#include "landmarks/deposito_lang.h"
#include "landmarks/landmark_model.h"
#include "landmarks/landmark_target.h"
#include "landmarks/language_control.h"
#include "landmarks/lirio_lang.h"
#include "landmarks/obelisco_app_controller.h"
#include "landmarks/obelisco_handler.h"
#include "landmarks/panel_controls.h"
#include "landmarks/pontes_app_controller.h"
#include "landmarks/pontes_handler.h"
#include "landmarks/sta_ilvena_btns.h"

#include <string>

namespace vilmora {

namespace {

using engine::Binder;
using engine::Binding;
// Marks a field that a scene may leave out, so the code using it has to cope with its initial
// value. Fields bound without it must be supplied.
constexpr Binding Optional = Binding::Optional;

// Registers a behaviour whose constructor takes the AR context. The factory captures a copy, since
// it can run after this call has returned, when the reference may no longer be valid.
template <typename T>
void addWithContext(engine::BehaviourRegistry& registry, const char* name, const ArContext& context,
                    std::function<void(T&, Binder&)> bind = {})
{
    registry.add<T>(name, std::function<std::unique_ptr<T>()>([context] { return std::make_unique<T>(context); }),
                    std::move(bind));
}

// For behaviours built without arguments. T has to be named at the call, because a lambda gives
// the compiler nothing to deduce it from.
template <typename T>
void bind(engine::BehaviourRegistry& registry, const char* name, std::function<void(T&, Binder&)> fields)
{
    registry.add<T>(name, std::move(fields));
}

// Scene names count from 1 while the arrays count from 0: numbered("ponte", 0, "PT") gives
// "ponte1PT".
std::string numbered(const char* prefix, std::size_t index, const char* suffix = "")
{
    return prefix + std::to_string(index + 1) + suffix;
}

void bindSlideShow(AppController& c, Binder& b)
{
    b.component("showPhoto3b", c.showPhoto3b, Optional);
    b.component("photo3b", c.photo3b, Optional);
    b.component("voltarBTN", c.voltarBTN, Optional);
    b.component("leftBTN", c.leftBTN, Optional);
    b.component("rightBTN", c.rightBTN, Optional);
    b.node("Photos", c.Photos);
    b.component("Restart", c.Restart, Optional);
    b.nodes("points", c.points);
    b.nodes("texts", c.texts);
    b.node("ar_cena_panel", c.ar_cena_panel);
}

void addHandlers(engine::BehaviourRegistry& registry, const ArContext& context)
{
    const auto common = [](LandmarkObserverEventHandler& h, Binder& b) {
        b.config("UsePoseSmoothing", h.UsePoseSmoothing, Optional);
        b.node("ar_cena_panel", h.ar_cena_panel);
    };
    for (const char* plain : {"LandmarkObserverEventHandler", "CamaraMunicialBrismar_CustomDefaultObserverEventHandler",
                              "Deposito_CustomDefaultObserverEventHandler",
                              "EdificioLirio_CustomDefaultObserverEventHandler",
                              "StaIlvena_CustomDefaultObserverEventHandler"})
        addWithContext<LandmarkObserverEventHandler>(registry, plain, context,
                                                     std::function<void(LandmarkObserverEventHandler&, Binder&)>(common));
    addWithContext<Pontes_CustomDefaultObserverEventHandler>(
        registry, "Pontes_CustomDefaultObserverEventHandler", context,
        std::function<void(Pontes_CustomDefaultObserverEventHandler&, Binder&)>(
            [common](Pontes_CustomDefaultObserverEventHandler& h, Binder& b) {
                common(h, b);
                b.node("mainCanvas", h.mainCanvas);
                b.node("mainPontes", h.mainPontes, Optional);
            }));
    addWithContext<Obelisco_CustomDefaultObserverEventHandler>(
        registry, "Obelisco_CustomDefaultObserverEventHandler", context,
        std::function<void(Obelisco_CustomDefaultObserverEventHandler&, Binder&)>(
            [common](Obelisco_CustomDefaultObserverEventHandler& h, Binder& b) {
                common(h, b);
                b.node("mainCanvas", h.mainCanvas);
                b.node("mainPontes", h.mainPontes, Optional);
                b.node("menuBG", h.menuBG, Optional);
                b.node("objeto3D", h.objeto3D);
                b.node("pedestal", h.pedestal, Optional);
                b.node("pilar", h.pilar, Optional);
                b.node("piramide", h.piramide, Optional);
            }));
    addWithContext<LandmarkImageTarget>(registry, "LandmarkImageTarget", context,
                                        std::function<void(LandmarkImageTarget&, Binder&)>([](LandmarkImageTarget& t, Binder& b) {
                                            b.config("picture", t.picture);
                                            b.config("width", t.width, Optional);
                                        }));
}

void addSlideShows(engine::BehaviourRegistry& registry)
{
    bind<AppController>(registry, "AppController", [](AppController& c, Binder& b) {
        bindSlideShow(c, b);
        b.component("HotSpot1", c.HotSpot1, Optional);
        b.component("HotSpot2", c.HotSpot2, Optional);
        b.component("HotText1", c.HotText1, Optional);
        b.component("HotText2", c.HotText2, Optional);
        b.component("bt_close", c.bt_close, Optional);
    });
    bind<Pontes_AppController>(registry, "Pontes_AppController", [](Pontes_AppController& c, Binder& b) {
        bindSlideShow(c, b);
        b.node("mainPontes", c.mainPontes, Optional);
        b.node("mainCanvas", c.mainCanvas, Optional);
        b.component("close_BTN", c.close_BTN, Optional);
        for (std::size_t i = 0; i < c.HotSpot.size(); ++i) {
            b.component(numbered("HotSpot", i), c.HotSpot[i], Optional);
            b.node(numbered("HotText", i), c.HotText[i], Optional);
            b.node(numbered("ponte", i, "PT"), c.pontePT[i], Optional);
            b.node(numbered("ponte", i, "EN"), c.ponteEN[i], Optional);
        }
        for (std::size_t i = 0; i < c.bolinha.size(); ++i)
            b.component(numbered("bolinha", i), c.bolinha[i], Optional);
        for (std::size_t i = 0; i < c.TextoPT.size(); ++i) {
            b.node(numbered("Texto", i, "PT"), c.TextoPT[i], Optional);
            b.node(numbered("Texto", i, "EN"), c.TextoEN[i], Optional);
        }
        b.node("Texto3bPT", c.Texto3bPT, Optional);
        b.node("Texto3bEN", c.Texto3bEN, Optional);
        b.node("PT", c.PT);
        b.node("EN", c.EN);
        b.node("titlePT", c.titlePT, Optional);
        b.node("titleEN", c.titleEN, Optional);
    });
    bind<Obelisco_AppController>(registry, "Obelisco_AppController", [](Obelisco_AppController& c, Binder& b) {
        const std::pair<const char*, engine::Button**> buttons[] = {
            {"pedestalBTN", &c.pedestalBTN}, {"pilarBTN", &c.pilarBTN}, {"piramideBTN", &c.piramideBTN},
            {"closePedestalBTN", &c.closePedestalBTN}, {"closePilarBTN", &c.closePilarBTN},
            {"closePiramideBTN", &c.closePiramideBTN}, {"pedestal1BTN", &c.pedestal1BTN},
            {"pedestal2BTN", &c.pedestal2BTN}, {"backPedestal1BTN", &c.backPedestal1BTN},
            {"backPedestal2BTN", &c.backPedestal2BTN}, {"leftBTN", &c.leftBTN}, {"rightBTN", &c.rightBTN}};
        for (auto [field, out] : buttons)
            b.component(field, *out, Optional);
        for (std::size_t i = 0; i < c.pilarBTN_.size(); ++i) {
            b.component(numbered("pilar", i, "BTN"), c.pilarBTN_[i], Optional);
            b.component(numbered("backPilar", i, "BTN"), c.backPilarBTN[i], Optional);
        }
        b.node("pedestal", c.pedestal);
        b.node("pilar", c.pilar);
        b.node("piramide", c.piramide);
        b.node("Photos", c.Photos, Optional);
        b.component("hand", c.hand, Optional);
        b.nodes("menu", c.menu);
        b.nodes("pedestalObjs", c.pedestalObjs);
        b.nodes("pilarObjs", c.pilarObjs);
    });
}

void addInteractions(engine::BehaviourRegistry& registry)
{
    bind<ClickObjDeposito>(registry, "ClickObjDeposito", [](ClickObjDeposito& c, Binder& b) {
        // Required because start and onPointerUp use the animator without a null check.
        b.component("animator", c.animator);
        b.config("objSelect", c.objSelect, Optional);
    });
    bind<DepositoFade>(registry, "DepositoFade", [](DepositoFade& f, Binder& b) {
        b.config("fadeSpeed", f.fadeSpeed, Optional);
        b.node("depositoCimento_lapis", f.depositoCimento_lapis);
        b.node("depositoCimento_borracha", f.depositoCimento_borracha);
        b.node("depositoCimento_regua", f.depositoCimento_regua);
    });
    // DepositoInfo uses the panel unchecked from start onwards, so the node is required.
    bind<DepositoInfo>(registry, "DepositoInfo", [](DepositoInfo& i, Binder& b) { b.node("infoPanel", i.infoPanel); });
    bind<DepositoLang>(registry, "DepositoLang", [](DepositoLang& l, Binder& b) {
        b.node("DepositoText", l.DepositoText);
        b.node("Titulo", l.Titulo);
        b.node("PT", l.PT, Optional);
        b.node("EN", l.EN, Optional);
        // All four texts are required, because a release writes whichever language comes next, and
        // an empty one would blank the sign.
        for (auto [field, out] : {std::pair{"TextoPT", &l.TextoPT}, {"TextoEN", &l.TextoEN},
                                  {"TituloPT", &l.TituloPT}, {"TituloEN", &l.TituloEN}})
            b.config(field, *out);
    });
    bind<LirioLang>(registry, "LirioLang", [](LirioLang& l, Binder& b) {
        b.node("TituloLirioPT", l.TituloLirioPT);
        b.node("TituloLirioEN", l.TituloLirioEN);
        b.node("PT_Btn", l.PT_Btn);
        b.node("EN_Btn", l.EN_Btn);
    });
    bind<StaIlvenaBtns>(registry, "StaIlvenaBtns", [](StaIlvenaBtns& s, Binder& b) {
        // The position in this list is the index in panels, textsPT and textsEN, and the loop
        // needs a name here for every panel. Index 1 binds "ovos", "ovosPT" and "ovosEN"; of these
        // only the panel itself is required.
        static const char* const pieces[] = {"santa", "ovos", "quadro", "tumulo", "info"};
        for (std::size_t i = 0; i < s.panels.size(); ++i) {
            b.node(pieces[i], s.panels[i]);
            b.node(std::string(pieces[i]) + "PT", s.textsPT[i], Optional);
            b.node(std::string(pieces[i]) + "EN", s.textsEN[i], Optional);
        }
        b.node("PTFlag", s.PTFlag, Optional);
        b.node("ENFlag", s.ENFlag, Optional);
    });
    registry.add<StaIlvena_ClickPanels>("StaIlvena_ClickPanels");
    registry.add<Camara_Drag>("Camara_Drag");
    bind<Language_control>(registry, "Language_control", [](Language_control& l, Binder& b) {
        // The names come from Language_control itself, so a motif added there is bound here
        // without a change.
        for (const std::string& motif : Language_control::motifs()) {
            // Locals receive the nodes because the lists have no slot for them yet. They start
            // null so that the tests below can tell a label that was not found.
            engine::Node* pt = nullptr;
            engine::Node* en = nullptr;
            b.node(motif + "PT", pt, Optional);
            b.node(motif + "EN", en, Optional);
            // A motif may have a label in just one language, so the lists can differ in length and
            // the same index need not mean the same motif.
            if (pt)
                l.labelsPT.push_back(pt);
            if (en)
                l.labelsEN.push_back(en);
        }
        b.node("bandeiraPT", l.bandeiraPT, Optional);
        b.node("bandeiraEN", l.bandeiraEN, Optional);
    });
    // The tap handler uses the animator unchecked, so it is required, as it is for stopAnimation.
    bind<ExitAnim>(registry, "ExitAnim", [](ExitAnim& e, Binder& b) { b.component("animator", e.animator); });
    bind<stopAnimation>(registry, "stopAnimation", [](stopAnimation& s, Binder& b) { b.component("animator", s.animator); });
    bind<exitPanel>(registry, "exitPanel", [](exitPanel& p, Binder& b) { b.node("Painel", p.Painel); });
    bind<infoPanel_activate>(registry, "infoPanel_activate", [](infoPanel_activate& p, Binder& b) { b.node("Painel", p.Painel); });
}

} // namespace

void registerLandmarkBehaviours(engine::BehaviourRegistry& registry, const ArContext& context)
{
    addHandlers(registry, context);
    addWithContext<LandmarkModel>(registry, "LandmarkModel", context,
                                  std::function<void(LandmarkModel&, Binder&)>(
                                      [](LandmarkModel& m, Binder& b) { b.config("file", m.file); }));
    addSlideShows(registry);
    addInteractions(registry);
}

} // namespace vilmora
