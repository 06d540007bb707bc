// The seven landmark presentations on the real main screen with the scripted AR engine: placed by
// the dispatcher, shown and hidden by their handlers, and their slide shows, menus, language
// switches and small interactions.

#include "ar/ar_harness.h"

#include "ar/ar_vilmora.h"
#include "game/jogo.h"
#include "engine/animator.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/mesh_renderer.h"
#include "engine/text.h"
#include "landmarks/animation_controls.h"
#include "landmarks/app_controller.h"
#include "landmarks/click_obj_deposito.h"
#include "landmarks/deposito_fade.h"
#include "landmarks/deposito_info.h"
#include "landmarks/deposito_lang.h"
#include "landmarks/obelisco_app_controller.h"
#include "landmarks/obelisco_handler.h"
#include "landmarks/pontes_app_controller.h"
#include "platform/models.h"
#include "widgets/image_slider.h"

#include <vector>

namespace {

using platform::TargetStatus;

// Runs the landmark presentations in the launched app with a scripted AR engine in place of a
// camera. A test places a presentation by its id, reports a status for its image target, and then
// presses buttons or calls behaviours and reads the scene after a tick. The order matters: the
// target has to be placed before a status is reported for it, and the content stays hidden until
// the marker is tracked. The helpers keep three kinds of visibility apart: an enabled canvas, an
// active node and the opacity of an image.
class Landmarks : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.launch();
        h.ar.enable();
        h.tick();
    }

    // Places the presentation of `id` as a "raedu" question does.
    void place(const char* id)
    {
        h.manager->arVilmora->init(id);
        h.tick(2);
        // A line starting with "Erro" fails the test with its own text, which says more than the
        // missing node that would turn up later.
        for (const auto& line : h.log.lines)
            if (line.text.rfind("Erro", 0) == 0)
                ADD_FAILURE() << line.text;
    }
    // Reads the Canvas component's own switch, not whether the node is active. A missing node or
    // canvas counts as off, so a check for off only means something next to a check for on with
    // the same path.
    bool canvasOn(const std::string& path)
    {
        engine::Node* n = h.node(path);
        return n && n->component<engine::Canvas>() && n->component<engine::Canvas>()->enabled();
    }
    // The node is on while no marker is in sight and goes off once one is found. activeSelf leaves
    // the parents out, so the answer does not depend on the AR panel being open.
    bool hint() { return h.node("ar_cena_panel/ARCamera")->activeSelf(); }
    template <typename T>
    T& behaviour(const std::string& path)
    {
        // The fatal ASSERT macros only work in functions that return void, so a wrong path is
        // reported with EXPECT before the reference is formed.
        engine::Node* n = h.node(path);
        EXPECT_NE(n, nullptr) << path;
        T* b = n ? n->component<T>() : nullptr;
        EXPECT_NE(b, nullptr) << path;
        return *b;
    }
    // Every button in view lies within the panel's paper, so none is cut off at the screen's edge
    // (the obelisk has menus instead of a panel).
    void expectButtonsInsidePanel(const std::string& path)
    {
        engine::Node* panel = h.node(path);
        if (!panel)
            return;
        // The layout is brought up to date first, so the rectangles compared below belong to the
        // scene as it is now.
        h.engine.scene().applyLayout();
        const engine::Rect p = panel->canvasRect();
        for (engine::Button* b : panel->componentsInChildren<engine::Button>()) {
            const engine::Rect r = b->node()->canvasRect();
            // Edges may touch: a button that ends exactly at the panel's border still counts as
            // inside.
            EXPECT_TRUE(r.x >= p.x && r.y >= p.y && r.x + r.width <= p.x + p.width && r.y + r.height <= p.y + p.height)
                << b->node()->path();
        }
    }
    // Presses the button directly instead of touching the screen at its position, so the path must
    // name an existing button.
    void click(const std::string& path) { h.node(path)->component<engine::Button>()->click(); }
    // Only the image's own alpha. A picture at 0 is invisible although its node may still be
    // active, which shown() would not tell.
    float opacity(const std::string& path) { return h.node(path)->component<engine::Image>()->color.a; }

    artest::ArHarness h;
};

TEST_F(Landmarks, EachIdentifierPlacesItsPresentationHiddenUntilItsMarkerIsFound)
{
    // staysWhenLost marks the two presentations whose canvas outlives the marker, the obelisk and
    // the bridges. The other five close with it.
    static const struct {
        const char* id;
        const char* root;
        const char* target;
        const char* canvas;
        bool staysWhenLost;
    } cases[] = {
        {"7", "Azulejo", "ImageTarget_azulejo", "Canvas_Azulejo", false},
        {"10", "Deposito", "ImageTarget_deposito", "Canvas_Deposito", false},
        {"15", "StaIlvena", "ImageTarget_stailvena", "Canvas_StaIlvena", false},
        {"17", "Camara", "ImageTarget_camara", "Canvas_Camara", false},
        {"21", "Obelisco", "ImageTarget_obelisco", "Canvas_Obelisco", true},
        {"25", "Pontes", "ImageTarget_pontes", "Canvas_Pontes", true},
        {"27", "Lirios", "ImageTarget_lirios", "Canvas_Lirios", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The container is emptied before each round and the tick lets the nodes go, so the names
        // looked up below belong to this presentation alone.
        h.manager->destroyArbooksMarkerContentContainer();
        h.tick();
        place(c.id);
        const std::string canvas = std::string(c.target) + "/" + c.canvas;
        ASSERT_TRUE(h.shown(std::string("MarkerContentContainer/") + c.root));
        EXPECT_FALSE(canvasOn(canvas));
        h.report(c.target, TargetStatus::Tracked);
        EXPECT_TRUE(canvasOn(canvas));
        EXPECT_FALSE(hint());
        expectButtonsInsidePanel(canvas + "/Painel");
        h.report(c.target, TargetStatus::ExtendedTracked); // still seen with the default filter
        EXPECT_TRUE(canvasOn(canvas));
        h.report(c.target, TargetStatus::NoPose);
        EXPECT_TRUE(hint());
        // The hint comes back for all seven, but the canvas depends on the table: having lost the
        // marker and having closed the presentation are separate states.
        EXPECT_EQ(canvasOn(canvas), c.staysWhenLost);
    }
    // Leaving the AR panel takes the presentation's target out of the engine with it.
    h.manager->destroyArbooksMarkerContentContainer();
    h.tick(2);
    EXPECT_EQ(h.node("MarkerContentContainer")->childCount(), 0u);
    // The lilies were placed last, so theirs is the target that must be gone from the engine once
    // the container is empty.
    EXPECT_EQ(h.ar.target("ImageTarget_lirios"), nullptr);
}

TEST_F(Landmarks, BridgesStayAfterTheMarkerGoesUntilClosed)
{
    place("25");
    h.report("ImageTarget_pontes", TargetStatus::Tracked);
    h.report("ImageTarget_pontes", TargetStatus::NoPose);
    // Closing disables the renderer and keeps the node, so this pointer stays good for the checks
    // after the click.
    auto* model = h.node("ImageTarget_pontes/Pontes/Ponte0")->component<engine::MeshRenderer>();
    EXPECT_TRUE(model->enabled());
    click("Canvas_Pontes/Painel/close_BTN");
    h.tick();
    // The close button is what ends the presentation here. Losing the marker left both the canvas
    // and the model on.
    EXPECT_FALSE(canvasOn("ImageTarget_pontes/Canvas_Pontes"));
    EXPECT_FALSE(model->enabled());
    EXPECT_TRUE(hint());
    h.report("ImageTarget_pontes", TargetStatus::Tracked); // shown again when found again
    EXPECT_TRUE(canvasOn("ImageTarget_pontes/Canvas_Pontes"));
}

TEST_F(Landmarks, ObeliskModelFollowsTheMarkerWhileItsMenusStay)
{
    place("21");
    h.report("ImageTarget_obelisco", TargetStatus::Tracked);
    // Opens a page other than the first menu, so the checks below show that the open page itself
    // is kept and not merely the canvas.
    behaviour<vilmora::Obelisco_AppController>("Canvas_Obelisco/GameController").ShowPedestal();
    h.report("ImageTarget_obelisco", TargetStatus::NoPose);
    // The model hangs on the marker and goes with it, while the menus are drawn on the screen and
    // can still be read.
    EXPECT_FALSE(h.shown("ImageTarget_obelisco/Obelisco"));
    EXPECT_TRUE(h.shown("menuBG/pedestal"));
    EXPECT_TRUE(canvasOn("ImageTarget_obelisco/Canvas_Obelisco"));
    h.report("ImageTarget_obelisco", TargetStatus::Tracked);
    EXPECT_TRUE(h.shown("ImageTarget_obelisco/Obelisco"));
    // Closing works while the marker is still tracked, so it cannot depend on the target being
    // lost.
    behaviour<vilmora::Obelisco_CustomDefaultObserverEventHandler>("ImageTarget_obelisco").CloseCanvas();
    EXPECT_FALSE(h.shown("Canvas_Obelisco/menuBG"));
    EXPECT_FALSE(canvasOn("ImageTarget_obelisco/Canvas_Obelisco"));
}

TEST_F(Landmarks, ObeliskMenusShowOnePageAtATime)
{
    place("21");
    h.report("ImageTarget_obelisco", TargetStatus::Tracked);
    EXPECT_TRUE(h.shown("menuBG/Menu3D_0"));
    EXPECT_TRUE(h.shown("menuBG/hand"));
    // Each step starts from the state the previous one left, so the rows cannot be reordered. The
    // pedestal is opened, taken to page 2, back to page 0 and closed, then the pillar goes the
    // same way, and the last row opens the pyramid from the menu that the pillar's closing brought
    // back.
    static const struct {
        const char* press;
        const char* shown;
        std::vector<const char*> hidden;
    } steps[] = {
        {"Menu3D_0/pedestalBTN", "pedestal/TextPedestal0", {"menuBG/hand", "menuBG/Menu3D_0", "menuBG/pilar"}},
        {"TextPedestal0/pedestal2BTN", "pedestal/TextPedestal2", {"pedestal/TextPedestal0", "pedestal/TextPedestal1"}},
        {"TextPedestal2/backPedestal2BTN", "pedestal/TextPedestal0", {"pedestal/TextPedestal2"}},
        {"Menu3D_1/closePedestalBTN", "menuBG/hand", {"menuBG/pedestal", "menuBG/Menu3D_1"}},
        {"Menu3D_0/pilarBTN", "pilar/TextPilar0", {"menuBG/hand", "menuBG/pedestal"}},
        {"TextPilar0/pilar4BTN", "pilar/TextPilar4", {"pilar/TextPilar0"}},
        {"TextPilar4/backPilar4BTN", "pilar/TextPilar0", {"pilar/TextPilar4"}},
        {"Menu3D_2/closePilarBTN", "menuBG/Menu3D_0", {"menuBG/pilar"}},
        {"Menu3D_0/piramideBTN", "menuBG/piramide", {"menuBG/Menu3D_0", "menuBG/pedestal", "menuBG/pilar"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.press);
        click(std::string("Canvas_Obelisco/menuBG/") + s.press);
        h.tick();
        EXPECT_TRUE(h.shown(s.shown));
        // Pages are switched by separate nodes, so showing the right one is not enough: the page
        // just left must be off as well.
        for (const char* hidden : s.hidden)
            EXPECT_FALSE(h.shown(hidden)) << hidden;
    }
}

TEST_F(Landmarks, SlideShowExtraPhotoLocksTheStripAndRestartGlidesBack)
{
    place("7");
    h.report("ImageTarget_azulejo", TargetStatus::Tracked);
    auto& show = behaviour<vilmora::AppController>("Canvas_Azulejo/GameController");
    auto& strip = behaviour<vilmora::ImageSlider>("Canvas_Azulejo/Painel/Strip/Photos");
    // Slides lie 750 units apart and the strip moves left, so slide n sits at -750 * (n - 1):
    // -2250 is slide 4 and -4500 is slide 7.
    strip.setStripX(-2250);
    // Setting the position does not go through a drag, so Sliding is called by hand for the slide
    // number to follow it.
    strip.Sliding(0);
    h.tick();
    ASSERT_EQ(show.currentSlide, 4);
    show.ShowSlide3b();
    h.tick();
    // While the extra photo is open, all ten points are fully transparent, the current slide's
    // among them.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(opacity("Painel/Points" + std::to_string(n)), 0.0f) << n;
    EXPECT_TRUE(h.shown("Painel/Text3b"));
    EXPECT_FALSE(h.shown("Painel/Text4"));
    EXPECT_FALSE(h.shown("Painel/leftBTN"));
    EXPECT_FALSE(h.shown("Painel/rightBTN"));
    engine::PointerEvent swipe;
    swipe.delta = {-400, 0};
    strip.onDrag(swipe);
    // A swipe of 400 to the left would normally move the strip. With the extra photo open it must
    // stay exactly where it was.
    EXPECT_FLOAT_EQ(strip.stripX(), -2250);
    show.HideSlide3b();

    // From slide 7 the restart reaches the first slide at 10000 units a second.
    strip.setStripX(-4500);
    strip.Sliding(0);
    show.RestartSlides();
    // A quarter of a second at 10000 units a second covers 2500, which takes the strip from -4500
    // to -2000.
    h.tick(1, 0.25);
    EXPECT_FLOAT_EQ(strip.stripX(), -2000);
    // The first slide's text waits for the strip to arrive and is not shown on the way.
    EXPECT_FALSE(h.shown("Painel/Text1"));
    h.tick(1, 0.25);
    // Another 2500 would carry the strip to 500, past the first slide, so the glide has to stop at
    // 0.
    EXPECT_FLOAT_EQ(strip.stripX(), 0);
    EXPECT_EQ(show.currentSlide, 1);
    // The show and the slider each keep a slide number. Both must be back at 1, or the next swipe
    // would start from the wrong slide.
    EXPECT_EQ(strip.slideNum, 1);
    EXPECT_TRUE(h.shown("Painel/Text1"));
    EXPECT_EQ(opacity("Painel/Points1"), 1.0f);
    EXPECT_FALSE(show.isRestarting);
}

TEST_F(Landmarks, BridgesLanguageSwitchesEveryLabelAndBackAgain)
{
    place("25");
    h.report("ImageTarget_pontes", TargetStatus::Tracked);
    auto& c = behaviour<vilmora::Pontes_AppController>("Canvas_Pontes/Pontes_GameController");
    // The button of the language in use is hidden and the other one is offered, so at the start,
    // in PT, only EN can be pressed.
    EXPECT_FALSE(h.shown("Painel/PT"));
    EXPECT_TRUE(h.shown("Painel/EN"));
    c.Changelang();
    EXPECT_EQ(c.Lang, "EN");
    EXPECT_TRUE(h.shown("Painel/titleEN"));
    // These labels belong to texts that need not be open at the moment. activeSelf shows that the
    // switch reached them anyway, so they are right when they are opened later.
    EXPECT_FALSE(h.node("HotText17/ponte17PT")->activeSelf());
    EXPECT_TRUE(h.node("HotText17/ponte17EN")->activeSelf());
    EXPECT_TRUE(h.node("Text3b/Texto3bEN")->activeSelf());
    c.Changelang();
    EXPECT_EQ(c.Lang, "PT");
    EXPECT_FALSE(h.shown("Painel/PT"));
    EXPECT_TRUE(h.shown("Painel/EN"));
    EXPECT_TRUE(h.node("HotText17/ponte17PT")->activeSelf());
    // Every point stays visible on every slide.
    c.GetSlideNum(5);
    EXPECT_EQ(opacity("Canvas_Pontes/Painel/Points2"), 1.0f);
}

TEST_F(Landmarks, WaterTowerLanguageAndFade)
{
    place("10");
    h.report("ImageTarget_deposito", TargetStatus::Tracked);
    auto& lang = behaviour<vilmora::DepositoLang>("Modelos/Placa_Lingua");
    // The sign starts in PT and each tap turns it over. The third tap shows that EN can be reached
    // again after going back.
    static const struct {
        const char* lang;
        const char* title;
    } taps[] = {{"EN", "The water tower"}, {"PT", "O depósito de água"}, {"EN", "The water tower"}};
    for (const auto& t : taps) {
        lang.onPointerUp({});
        EXPECT_EQ(lang.Lang, t.lang);
        EXPECT_EQ(h.text("Canvas_Deposito/Painel/Titulo"), t.title);
        EXPECT_EQ(h.text("Canvas_Deposito/Painel/Texto"), lang.Lang == "EN" ? lang.TextoEN : lang.TextoPT);
        EXPECT_EQ(h.shown("Canvas_Deposito/Painel/EN"), lang.Lang == "EN");
    }

    auto& fade = behaviour<vilmora::DepositoFade>("Modelos/Deposito_Corpo");
    auto alpha = [&](const char* piece) {
        return h.node(std::string("Modelos/") + piece)->component<engine::MeshRenderer>()->material.color.a;
    };
    fade.onPointerUp({});
    // One frame of half a second: the first piece has begun to fade while the second is still
    // fully opaque.
    h.tick(1, 0.5);
    EXPECT_LT(alpha("depositoCimento_lapis"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("depositoCimento_borracha"), 1.0f); // one piece after the other
    // Ten more seconds, enough for the three pieces to fade in turn.
    h.tick(20, 0.5);
    // At most 0 instead of exactly 0, since a long frame may carry the last step of a fade beyond
    // it.
    for (const char* piece : {"depositoCimento_lapis", "depositoCimento_borracha", "depositoCimento_regua"})
        EXPECT_LE(alpha(piece), 0.0f) << piece;
    // A fade of a faded tower ends at once.
    fade.onPointerUp({});
    h.tick();
    EXPECT_LE(alpha("depositoCimento_lapis"), 0.0f);
}

TEST_F(Landmarks, WaterTowerPartsExpandAndItsSignOpensAndClosesTheInformation)
{
    place("10");
    h.report("ImageTarget_deposito", TargetStatus::Tracked);
    auto& info = behaviour<vilmora::DepositoInfo>("Modelos/Placa_Info");
    EXPECT_FALSE(h.shown("Canvas_Deposito/Painel/Info"));
    // One sign both opens and closes the text, and the third tap shows that it opens again after
    // being closed.
    for (bool open : {true, false, true}) {
        info.onPointerUp({});
        EXPECT_EQ(h.shown("Canvas_Deposito/Painel/Info"), open);
    }
    auto& part = behaviour<vilmora::ClickObjDeposito>("Modelos/Deposito_Topo");
    EXPECT_EQ(part.animator->integer(vilmora::kExpand), 0);
    part.onPointerUp({});
    // Checks the value handed to the animator, which is where the tap ends. The movement itself is
    // not followed here.
    EXPECT_EQ(part.animator->integer(vilmora::kExpand), 1);
}

TEST_F(Landmarks, TilePanelCloseLeavesTheArPanelLikeItsBackButton)
{
    // The AR panel is opened from a game in this test, so the game needs an id before the panel
    // changes.
    h.manager->jogo->idDB = 3;
    h.manager->changePanel("arbookfromjogo");
    // Thirty frames let the change of panel settle before the tiles are placed in it.
    h.tick(30);
    place("7");
    h.report("ImageTarget_azulejo", TargetStatus::Tracked);
    ASSERT_TRUE(h.shown("ar_cena_panel"));
    click("Canvas_Azulejo/Painel/bt_close");
    h.tick(30);
    // Closing the tiles does more than hide their canvas: the AR panel goes and the container is
    // emptied with it.
    EXPECT_FALSE(h.shown("ar_cena_panel"));
    EXPECT_EQ(h.node("MarkerContentContainer")->childCount(), 0u);
}

TEST_F(Landmarks, MuseumPiecesOpenOneAtATimeInTheirLanguage)
{
    place("15");
    h.report("ImageTarget_stailvena", TargetStatus::Tracked);
    // The two pieces are pressed with no frame in between, so the second press itself has to close
    // the first piece.
    click("Canvas_StaIlvena/Painel/Bt_santa");
    click("Canvas_StaIlvena/Painel/Bt_ovos");
    h.tick();
    EXPECT_TRUE(h.shown("Painel/ovos"));
    for (const char* other : {"Painel/santa", "Painel/quadro", "Painel/tumulo", "Painel/info"})
        EXPECT_FALSE(h.shown(other)) << other;
    // The language is changed while a piece is open. The piece stays open and only its text is
    // exchanged.
    click("Canvas_StaIlvena/Painel/ENFlag");
    h.tick();
    EXPECT_TRUE(h.shown("ovos/ovosEN"));
    EXPECT_FALSE(h.shown("ovos/ovosPT"));
    EXPECT_TRUE(h.shown("Painel/PTFlag"));
    click("Canvas_StaIlvena/Painel/ovos/Bt_fechar");
    h.tick();
    EXPECT_FALSE(h.shown("Painel/ovos"));
}

TEST_F(Landmarks, LilyTitleSwitchesLanguageWithTheOtherLanguagesButton)
{
    place("27");
    h.report("ImageTarget_lirios", TargetStatus::Tracked);
    const std::string painel = "Canvas_Lirios/Painel/";
    // Each tap presses the button on offer, which is the one for the other language. Title and
    // button must change together, and the third tap shows that the switch can be repeated.
    static const struct {
        const char* tap;
        bool english;
    } taps[] = {{"EN_Btn", true}, {"PT_Btn", false}, {"EN_Btn", true}};
    for (const auto& t : taps) {
        click(painel + t.tap);
        h.tick();
        EXPECT_EQ(h.shown(painel + "TituloLirioEN"), t.english) << t.tap;
        EXPECT_EQ(h.shown(painel + "TituloLirioPT"), !t.english) << t.tap;
        EXPECT_EQ(h.shown(painel + "PT_Btn"), t.english) << t.tap;
        EXPECT_EQ(h.shown(painel + "EN_Btn"), !t.english) << t.tap;
    }
}

TEST_F(Landmarks, StopAnimClosesOnlyWhenAskedWithOne)
{
    // Needs no landmark: a bare node with an animator and the behaviour is enough.
    engine::Node* n = h.engine.scene().createNode("anim");
    auto& animator = n->addComponent<engine::Animator>();
    auto& stop = n->addComponent<vilmora::stopAnimation>();
    stop.animator = &animator;
    h.tick();
    // Starts from 2, so the 0 expected at the end can only come from the message and not from the
    // default value.
    animator.setInteger("expand", 2);
    // The argument travels as text. "0" must leave the animator alone, and only "1" resets the
    // value.
    n->sendMessage("StopAnim", "0");
    EXPECT_EQ(animator.integer("expand"), 2);
    n->sendMessage("StopAnim", "1");
    EXPECT_EQ(animator.integer("expand"), 0);
}

TEST_F(Landmarks, TownHallFollowsTheFingerWhereItWasGrabbed)
{
    place("17");
    platform::Pose pose; // in front of the camera, facing it, as the scripted engine places it
    pose.position = platform::scripted_ar::ScriptedArEngine::kDefaultPosition;
    pose.rotation = platform::scripted_ar::ScriptedArEngine::kDefaultRotation;
    // The pose is given explicitly because the test depends on where the model lands on the
    // screen, not only on its being tracked.
    ASSERT_TRUE(h.ar.report("ImageTarget_camara", {TargetStatus::Tracked, platform::TargetStatusDetail::None}, pose));
    h.tick(2);
    engine::Node* model = h.node("ImageTarget_camara/Camara_Edificio");
    engine::Camera* camera = h.engine.scene().mainCamera();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 onScreen = camera->worldToScreenPoint(model->worldPosition());
    // A depth above 0 means that the model is in front of the camera. Behind it, the screen
    // position used below would have no meaning.
    ASSERT_GT(onScreen.z, 0);
    // The finger lands 10 and 5 units away from the model's origin, so a model that jumps its
    // origin to the finger would be noticed.
    const glm::vec2 grab{onScreen.x + 10, onScreen.y + 5};
    // Nothing of the app's own panels over the model, as in the AR panel.
    for (engine::Node* panel : h.engine.scene().findWithTag("Panel"))
        panel->setActive(false);
    h.node("aviso_panel")->setActive(false);
    h.tick();
    auto& input = h.engine.input();
    // A touch that falls on the interface would not reach the model, so the test stops here if
    // anything still covers the grabbing point.
    ASSERT_FALSE(input.overUi(h.engine.scene(), grab));
    // Each touch event is followed by a frame, so pressing and the two moves are handled one after
    // the other instead of together.
    input.pointerDown(1, grab.x, grab.y);
    h.tick();
    input.pointerMove(1, grab.x - 150, grab.y);
    h.tick();
    input.pointerMove(1, grab.x - 300, grab.y + 40);
    h.tick();
    const glm::vec3 after = camera->worldToScreenPoint(model->worldPosition());
    // The model moves as far as the finger did and keeps the grabbing offset: the finger ends at
    // 10 - 300 = -290 from the old origin, the model at -300. In y the finger ends at 5 + 40 = 45
    // and the model at 40.
    EXPECT_NEAR(after.x, onScreen.x - 300, 0.5);
    EXPECT_NEAR(after.y, onScreen.y + 40, 0.5);
    // Dragging moves the model across the view only. Its distance from the camera stays the same,
    // so it does not grow or shrink.
    EXPECT_NEAR(after.z, onScreen.z, 1e-3);
    input.pointerUp(1, grab.x - 300, grab.y + 40);
    h.tick();
}

} // namespace

namespace {

TEST_F(Landmarks, TilePanelIsTheTexturedModelOfTheAssetFolder)
{
    place("7");
    h.report("ImageTarget_azulejo", TargetStatus::Tracked);
    h.tick(2);
    engine::Node* panel = h.node("ImageTarget_azulejo/Painel_Azulejos/Azulejos");
    ASSERT_NE(panel, nullptr);
    const auto renderers = panel->componentsInChildren<engine::MeshRenderer>();
    // Fatal, because the next line takes the first renderer and an empty list has none.
    ASSERT_FALSE(renderers.empty()) << "the model was not loaded";
    // The cast is unchecked, so it holds only while the mesh data really is a platform::Mesh.
    const auto* mesh = static_cast<const platform::Mesh*>(renderers.front()->meshData->data.get());
    EXPECT_FALSE(mesh->material.textureBytes.empty()) << "its tiles are an embedded picture";
    // One texture coordinate for each vertex. With fewer or more, the picture could not be matched
    // to the surface.
    EXPECT_EQ(mesh->uvs.size(), mesh->positions.size());
}

} // namespace
