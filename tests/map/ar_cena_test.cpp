/*
 * Drives the main screen into the AR panel and back with an AR engine that finds no targets, and
 * checks what the player then sees. The fixture puts its own engine into the platform, launches
 * the screen, and opens the panel by a navigation key that tells where the player came from. Going
 * back is a tap on bt_voltar and a tick, after which the tests look at the panels, the manager's
 * flags and the engine's switch. The engine and the screen live for a whole test, so their state
 * carries over from one visit to the next.
 */
#include "map/ar_cena.h"
#include "map/mapa_online.h"

#include "engine/image.h"
#include "game/jogo.h"
#include "map/mapa_harness.h"
#include "platform/ar_engine.h"

namespace maptest {
namespace {

// Counts the engine's switching on and off; it has no targets.
class SwitchCountingAr : public platform::ArEngine {
public:
    // The callbacks are dropped and empty subscriptions returned, so the screen under test never
    // hears of initialisation, start, pause or an updated world from this engine.
    platform::Subscription onInitialised(std::function<void(int)>) override { return {}; }
    platform::Subscription onStarted(std::function<void()>) override { return {}; }
    platform::Subscription onPaused(std::function<void(bool)>) override { return {}; }
    platform::Subscription onWorldStateUpdated(std::function<void()>) override { return {}; }
    platform::Result<std::shared_ptr<platform::ImageTarget>> createImageTarget(const std::filesystem::path&, float,
                                                                               const std::string&) override
    {
        return platform::Error{"no targets"};
    }
    platform::Result<std::shared_ptr<platform::ImageTarget>> createImageTarget(const std::vector<std::uint8_t>&, float,
                                                                               const std::string&) override
    {
        return platform::Error{"no targets"};
    }
    void destroyImageTarget(const std::shared_ptr<platform::ImageTarget>&) override {}
    platform::VirtualButton* virtualButton(const std::string&) override { return nullptr; }
    platform::WorldCenterMode worldCenterMode() const override { return platform::WorldCenterMode::Device; }
    bool setFocusMode(platform::FocusMode) override { return true; }
    void enable() override { enabled = true; }
    void disable() override
    {
        enabled = false;
        // Counts calls, even when the engine is already off; the flag alone could not tell one
        // switching off from two.
        ++disables;
    }
    bool isEnabled() const override { return enabled; }
    bool hasCamera() const override { return camera; }

    bool enabled = false;
    bool camera = true;
    int disables = 0;
};

struct ArCenaTest : ::testing::Test {
    MapaHarness h;
    SwitchCountingAr ar;
    void SetUp() override
    {
        // Set before the launch, so the engine is already in place while the main screen loads.
        h.platform.ar = &ar;
        h.launchWithMap();
    }
    // Opens the AR panel by its navigation key and waits out its pause.
    void abreAr(const char* chave)
    {
        h.manager->changePanel(chave);
        h.tick(40);
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(h.shown("Canvas/ar_cena_panel"));
        ASSERT_TRUE(ar.enabled);
    }
};

TEST_F(ArCenaTest, BackFromAGameReturnsToTheSamePage)
{
    h.manager->iniPanel();
    h.manager->panelactive(h.manager->jogo_panel);
    engine::Node* pagina = h.node("Canvas/jogo_panel/panel3");
    ASSERT_TRUE(pagina);
    // Leaves panel3 as the one active page, so that coming back to another page shows up as a
    // failure. Entries of paginas may be null.
    for (engine::Node* p : h.manager->jogo->paginas)
        if (p)
            p->setActive(p == pagina);
    // Planted by hand, as this engine makes no targets; the last expectation wants it gone after
    // going back.
    h.manager->markerContentContainer->createChild("ARContainer_1");
    abreAr("arbookfromjogo");
    EXPECT_TRUE(h.manager->IsArbookfromjogo());

    h.tap("Canvas/ar_cena_panel/bt_voltar");
    h.tick();
    EXPECT_TRUE(h.shown("Canvas/jogo_panel"));
    EXPECT_TRUE(pagina->activeInHierarchy()) << "the page that was showing";
    EXPECT_FALSE(h.shown("Canvas/modolivre_panel"));
    EXPECT_FALSE(h.shown("Canvas/ar_cena_panel"));
    EXPECT_FALSE(h.manager->IsArbookfromjogo());
    EXPECT_FALSE(ar.enabled);
    EXPECT_TRUE(h.manager->markerContentContainer->children().empty());
}

TEST_F(ArCenaTest, BackFromFreeExplorationShowsItWithItsMapInTheSameMode)
{
    h.installArPack();
    h.manager->iniPanel();
    h.manager->changePanel("modolivre");
    abreAr("arbookfrommodolivre");
    EXPECT_FALSE(h.shown("Canvas/modolivre_panel"));

    h.tap("Canvas/ar_cena_panel/bt_voltar");
    h.tick();
    EXPECT_TRUE(h.shown("Canvas/modolivre_panel"));
    EXPECT_TRUE(h.shown("MapaOnline"));
    EXPECT_EQ(h.manager->mapaOnlinescript->Modo(), "livre");
    EXPECT_FALSE(h.shown("Canvas/jogo_panel"));
    EXPECT_FALSE(h.shown("Canvas/ar_cena_panel"));
    // The count runs from the launch, so neither the way in nor the way out may add a second call.
    EXPECT_EQ(ar.disables, 1);
    // The pin button goes, with the pin as its picture; the camera stays.
    engine::Node* pino = h.manager->ar_cena_panel->find("buttonPinARCena");
    ASSERT_TRUE(pino);
    // The panel is closed by now, so the nodes' own flags are read instead of whether they are
    // shown.
    EXPECT_FALSE(pino->activeSelf());
    EXPECT_EQ(pino->child("icon")->component<engine::Image>()->picture, "Images/pin");
    EXPECT_TRUE(h.manager->ar_cena_panel->find("ARCamera")->activeSelf());
}

TEST_F(ArCenaTest, WithoutACameraThePanelSaysSoInThePlayersLanguage)
{
    h.installArPack();
    h.manager->iniPanel();
    const std::string aviso = "Canvas/ar_cena_panel/aviso_semcamara";
    static const struct {
        vilmora::Linguas lg;
        const char* texto;
    } cases[] = {{vilmora::PT, "Sem câmara disponível."}, {vilmora::EN, "No camera available."}};
    // Both languages run on one screen, so the second pass also checks that a notice already shown
    // in Portuguese turns to English.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texto);
        h.manager->changeLg(c.lg);
        // Goes before the panel is opened, which is when the notice has to appear.
        ar.camera = false;
        h.manager->changePanel("modolivre");
        abreAr("arbookfrommodolivre");
        h.tick();
        ASSERT_TRUE(h.shown(aviso));
        EXPECT_EQ(h.text(aviso + "/texto_semcamara"), c.texto);
        EXPECT_FALSE(h.shown("Canvas/ar_cena_panel/ARCamera")) << "no hint to point a camera that is not there";
        EXPECT_TRUE(h.shown("Canvas/ar_cena_panel/bt_voltar"));
        h.tap("Canvas/ar_cena_panel/bt_voltar");
        h.tick();
        EXPECT_TRUE(h.shown("Canvas/modolivre_panel"));
    }
    // With a camera there is no notice, and the hint is back.
    ar.camera = true;
    // The last pass of the loop ended in free exploration, so the panel is opened from there
    // directly.
    abreAr("arbookfrommodolivre");
    h.tick();
    EXPECT_FALSE(h.shown(aviso));
    EXPECT_TRUE(h.shown("Canvas/ar_cena_panel/ARCamera"));
}

} // namespace
} // namespace maptest
