/*
 * Plays small scripts through ScriptRunner against a real engine scene and checks the end state,
 * the failure report and what the scene went through. The fixture's run() loads a script and then
 * alternates engine frames with runner steps, so the frame counts in the tests follow from that
 * order. Two clocks matter: engine time moves with each frame and drives frames, wait and drag,
 * while the time limit of waitfor is measured on realClock, which the tests move by hand. The
 * later tests put a scrolling list and 3D models into the scene to exercise drag and tap beyond
 * plain buttons.
 */
#include "runner/script_runner.h"

#include "test_screen.h"

#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/scroll_rect.h"

#include "fakes/temp_folder.h"
#include "platform/stdlib/file_storage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace vilmora {
namespace {

// Each TEST_F gets a fresh fixture, but several run() calls inside one test share the same screen,
// clock and runner: click counts, engine time and moved nodes carry over from one script to the
// next. The runner is declared after screen, storage and realClock because members are built in
// declaration order and it is constructed from those three.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // Runs the script frame by frame as the headless loop does (a tick, then a step; so one frame
    // passes before the first line runs); `perFrame` runs after each tick. `frames` counts the ticks.
    ScriptState run(std::string_view script, int maxFrames = 10000)
    {
        // Restarted for each script, unlike the engine's own frameCount(), which keeps growing
        // across runs.
        frames = 0;
        // A script that does not parse returns here with frames still 0.
        if (!runner.load(script))
            return runner.state();
        // The limit turns a script that never finishes into a Running result, which fails the
        // caller's comparison instead of hanging the test.
        while (frames < maxFrames) {
            screen.frame();
            ++frames;
            // Placed between tick and step so that a change made here is visible to the script in
            // the same frame.
            if (perFrame)
                perFrame();
            if (runner.step() != ScriptState::Running)
                break;
        }
        return runner.state();
    }

    test::TestScreen screen;
    fakes::TempFolder folder;
    platform::stdlib::FileStorage storage{folder / "data", folder / "cache", folder / "assets"};
    // Stands still unless a test advances it, so by default a waitfor cannot run out of time
    // however many frames pass.
    fakes::FakeClock realClock;
    ScriptRunner runner{screen.engine, storage, realClock};
    // Empty means no hook. Once set it stays for the following run() calls of the same test, so
    // whatever it captures by reference must live at least as long as the last of them.
    std::function<void()> perFrame;
    int frames = 0;
};

TEST_F(ScriptRunnerTest, TapPressesAndReleasesAtTheCentreSoTheButtonRuns)
{
    EXPECT_EQ(run("expect estado text \"idle\"\n"
                  "tap menu/bt_ok\n"
                  "expect estado text \"clicked\"\n"
                  "expect menu/bt_ok text \"OK\"\n"
                  "expect menu/bt_ok contains \"O\"\n"),
              ScriptState::Passed)
        << runner.report();
    EXPECT_EQ(screen.clicks, 1);
    // Five lines fit in three frames because expect takes none: frame 1 ends with the first expect
    // and the press, frame 2 with the release, and after frame 3 the button has run and the
    // remaining lines pass in one step.
    EXPECT_EQ(frames, 3) << "a tap takes the frame of the press and the frame of the release";
}

TEST_F(ScriptRunnerTest, TapRefusesWhatAUserCouldNotTapAndSaysWhy)
{
    static const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"tap nada", "no node 'nada' on the screen"},
        {"tap panelB/bt_ok", "Canvas/panelB/bt_ok is hidden (Canvas/panelB is not active)"},
        {"tap estado", "Canvas/menu/estado is not interactable: no Button, Toggle or InputField takes its taps"},
        {"tap bt_off", "Canvas/menu/bt_off is not interactable now"},
        {"tap bt_tapado", "Canvas/menu/bt_tapado is covered at (540, 1260) by Canvas/menu/capa"},
        {"tap fora", "Canvas/menu/fora is off the screen: its centre (540, 5960) lies outside Canvas"},
    };
    for (const auto& c : cases) {
        // The bad line goes second so that the reported number has to be counted, and a valid tap
        // follows it: if the runner went on after a failure, that tap would raise clicks above 0.
        const std::string script = std::string("frames 1\n") + c.line + "\ntap menu/bt_ok\n";
        EXPECT_EQ(run(script), ScriptState::Failed) << c.line;
        EXPECT_EQ(runner.failure().lineNumber, 2) << c.line;
        EXPECT_EQ(runner.failure().line, c.line);
        EXPECT_EQ(runner.failure().message, c.message);
    }
    EXPECT_EQ(screen.clicks, 0) << "nothing after a failing line runs";
}

TEST_F(ScriptRunnerTest, ExpectReportsWhatWasFoundInstead)
{
    // The rows only look at the scene, so they can share one screen. The last row must stay last,
    // since report() after the loop describes the most recent failure, and its first line has to
    // pass for the number 2 to be right.
    static const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"expect estado text \"busy\"", "expected text \"busy\", but Canvas/menu/estado has text \"idle\""},
        {"expect estado contains \"x\"", "expected contains \"x\", but Canvas/menu/estado has text \"idle\""},
        {"expect panelB/bt_ok shown", "expected shown, but Canvas/panelB/bt_ok is hidden (Canvas/panelB is not active)"},
        {"expect menu text \"x\"", "expected text \"x\", but Canvas/menu has no text"},
        {"expect menu/bt_ok disabled", "expected disabled, but Canvas/menu/bt_ok is enabled"},
        {"expect menu enabled", "expected enabled, but Canvas/menu has no button"},
        {"expect bt_ok shown", "'bt_ok' is not unique, give a path: Canvas/menu/bt_ok (shown), Canvas/panelB/bt_ok (hidden)"},
        {"expect panelB hidden\nexpect menu hidden", "expected hidden, but Canvas/menu is shown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.line), ScriptState::Failed) << c.line;
        EXPECT_EQ(runner.failure().message, c.message) << c.line;
    }
    EXPECT_EQ(runner.report(), "line 2: expect menu hidden\n  expected hidden, but Canvas/menu is shown")
        << "the last case failed on its second line";
}

TEST_F(ScriptRunnerTest, WaitForRunsFramesUntilTheConditionHolds)
{
    // The app shows panelB after two seconds of its own time; no real time passes meanwhile.
    perFrame = [this] {
        if (screen.engine.time() >= 2.0)
            screen.panelB->setActive(true);
    };
    EXPECT_EQ(run("waitfor panelB shown\nexpect panelB/bt_ok shown"), ScriptState::Passed) << runner.report();
    EXPECT_GE(screen.engine.time(), 2.0);
    // At 60 frames a second 0.1 s is six frames, so this allows a few frames of rounding but no
    // long delay after the condition became true.
    EXPECT_LT(screen.engine.time(), 2.1);
}

TEST_F(ScriptRunnerTest, WaitForThatAlreadyHoldsTakesNoFrame)
{
    // The limit of 0 in the second line must not fail it: the condition is looked at before the
    // time counts.
    EXPECT_EQ(run("waitfor menu shown\nwaitfor panelB hidden 0"), ScriptState::Passed) << runner.report();
    EXPECT_EQ(frames, 1) << "only the frame before the first line";
}

TEST_F(ScriptRunnerTest, WaitForGivesUpAfterItsRealTimeNotAppTime)
{
    // Trace of the 2.5 s row: waitfor starts at the end of frame 1, frames 2, 3 and 4 bring the
    // elapsed time to 1, 2 and 3 seconds, and 3 is the first value past the limit. With 1 s the
    // wait ends in frame 2, so reaching the limit exactly is enough. In the last row a node that
    // does not exist counts as a condition not yet met, and the lookup error appears only when
    // time is up.
    static const struct {
        const char* script;
        int framesTaken; // each frame moves real time by one second; the first ends before waitfor starts
        const char* message;
    } cases[] = {
        {"waitfor panelB shown", 11, "waited 10 s for shown, but Canvas/panelB is hidden"},
        {"waitfor estado text \"done\" 2.5", 4, "waited 2.5 s for text \"done\", but Canvas/menu/estado has text \"idle\""},
        {"waitfor novo shown 1", 2, "waited 1 s for shown, but no node 'novo' on the screen"},
    };
    // The clock is not set back between rows, so each wait has to measure from its own start.
    perFrame = [this] { realClock.advance(1.0); };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.script), ScriptState::Failed) << c.script;
        EXPECT_EQ(frames, c.framesTaken) << c.script;
        EXPECT_EQ(runner.failure().message, c.message);
    }
}

TEST_F(ScriptRunnerTest, WaitForFindsANodeThatAppearsLater)
{
    perFrame = [this] {
        // Equality rather than a lower bound, so that only one "novo" is created; two would make
        // the name ambiguous.
        if (screen.engine.frameCount() == 5)
            screen.menu->createChild("novo");
    };
    EXPECT_EQ(run("waitfor novo shown"), ScriptState::Passed) << runner.report();
    EXPECT_EQ(screen.engine.frameCount(), 5u);
}

TEST_F(ScriptRunnerTest, FramesAndWaitCountAppTime)
{
    EXPECT_EQ(run("frames 0\nframes 7"), ScriptState::Passed);
    // One frame before the first line plus seven; "frames 0" adds none.
    EXPECT_EQ(screen.engine.frameCount(), 8u);

    const auto before = screen.engine.frameCount();
    EXPECT_EQ(run("wait 0.5\nwait 0"), ScriptState::Passed);
    // 31 is one frame before the script's first line plus 30 for the half second, and "wait 0"
    // adds none.
    EXPECT_EQ(screen.engine.frameCount() - before, 31u) << "half a second at 60 frames a second";
}

TEST_F(ScriptRunnerTest, TypeFillsTheFieldAsAUserDoes)
{
    EXPECT_EQ(run("type campo \"ABC 12\"\nexpect campo text \"ABC 12\""), ScriptState::Passed) << runner.report();
    EXPECT_EQ(screen.endEdits, "[ABC 12]");
    // Typing has to leave the field again, because it is the end of the edit that fills endEdits.
    EXPECT_FALSE(screen.campo->component<engine::InputField>()->focused());

    // Switched off only after the successful typing above; the "type campo" row depends on it.
    screen.campo->component<engine::InputField>()->interactable = false;
    static const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"type estado x", "Canvas/menu/estado has no InputField"},
        {"type campo x", "Canvas/menu/campo is not interactable now"},
        {"type panelB/bt_ok x", "Canvas/panelB/bt_ok is hidden (Canvas/panelB is not active)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.line), ScriptState::Failed) << c.line;
        EXPECT_EQ(runner.failure().message, c.message);
    }
    // Unchanged from the first script: a refused line must not start or end an edit.
    EXPECT_EQ(screen.endEdits, "[ABC 12]");
}

TEST_F(ScriptRunnerTest, DumpWritesTheSceneAsJson)
{
    // The test does not create the "out" folder, so the dump has to make it.
    const auto file = folder / "out" / "scene.json";
    ASSERT_EQ(run("dump \"" + file.string() + "\""), ScriptState::Passed) << runner.report();
    auto text = storage.readText(file);
    ASSERT_TRUE(text) << text.message();
    const auto json = nlohmann::json::parse(*text);
    EXPECT_EQ(json["nodes"][0]["name"], "Canvas");
    EXPECT_NE(text->find("\"idle\""), std::string::npos);
}

TEST_F(ScriptRunnerTest, DumpIntoAnUnwritablePlaceFails)
{
    // A plain file stands where the path needs a folder, so the write fails whatever permissions
    // the user running the tests has.
    ASSERT_TRUE(storage.writeText(folder / "file", "x"));
    EXPECT_EQ(run("dump \"" + (folder / "file" / "scene.json").string() + "\""), ScriptState::Failed);
    EXPECT_EQ(runner.failure().lineNumber, 1);
}

TEST_F(ScriptRunnerTest, DragMovesInFrameStepsOverItsTimeAndReleases)
{
    // A list over the lower half of the menu, drawn above it, with content taller than its view.
    engine::Node* lista = test::TestScreen::place(*screen.canvas, "lista", 480, 1080, 960);
    lista->addComponent<engine::Image>();
    auto& scroll = lista->addComponent<engine::ScrollRect>();
    engine::Node* content = lista->createChild("content");
    // Anchor and pivot both sit at the bottom centre, so anchoredPosition.y begins at 0 and
    // directly shows how far the list was dragged. The content is 3000 high in a view of half the
    // screen, which leaves room for the drags below without meeting an end.
    content->rect().anchorMin = content->rect().anchorMax = {0.5f, 0.0f};
    content->rect().pivot = {0.5f, 0.0f};
    content->rect().sizeDelta = {1080, 3000};
    scroll.content = content;
    test::TestScreen::button(*content, "linha", -1000, "linha");

    std::vector<float> seen; // the content's place after each frame of the drag
    perFrame = [&] { seen.push_back(content->rect().anchoredPosition.y); };
    EXPECT_EQ(run("drag lista 0 -300\nexpect estado text \"idle\""), ScriptState::Passed) << runner.report();
    EXPECT_FLOAT_EQ(content->rect().anchoredPosition.y, -300.0f);
    // 0.3 s at 60 frames a second: the frame before the script starts, the press, 18 moves, the
    // release, and the frame that delivers it.
    EXPECT_EQ(frames, 21);
    ASSERT_GE(seen.size(), 4u);
    // 300 units in 18 moves are about 16.7 per move on average, so by the fourth recorded frame
    // the content must still be well short of the end.
    EXPECT_GT(seen[3], -300.0f) << "the move is spread over frames";

    // Over a button, the press goes to the button but the list drags, and nobody is clicked.
    EXPECT_EQ(run("drag linha 0 200 0"), ScriptState::Passed) << runner.report();
    // Starts from the -300 left by the first drag: -300 + 200 = -100. A time of 0 must still cover
    // the whole distance.
    EXPECT_FLOAT_EQ(content->rect().anchoredPosition.y, -100.0f);
    EXPECT_EQ(screen.clicks, 0);

    static const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"drag panelB 0 100", "Canvas/panelB is hidden"},
        {"drag menu/bt_ok 0 100", "Canvas/menu/bt_ok is covered at (540, 360) by Canvas/lista"},
        {"drag fora 0 100", "Canvas/menu/fora is off the screen: its centre (540, 5960) lies outside Canvas"},
    };
    // Must come after the drags and before the rows, since the bt_ok row expects the list to lie
    // over that button.
    lista->rect().sizeDelta = {1080, 1920}; // now covering the whole menu
    lista->rect().anchoredPosition = {0, 0};
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.line), ScriptState::Failed) << c.line;
        // rfind with position 0 can match only at the start, so this is a prefix test and the rows
        // may leave out the end of a message.
        EXPECT_EQ(runner.failure().message.rfind(c.message, 0), 0u) << runner.failure().message;
    }
}

// A 3D object grabbed by its own behaviour: follows the finger at its distance from the camera, as the
// landmarks' draggable models do, and counts its taps.
class Arrastavel : public engine::Behaviour {
public:
    // Down is needed along with Drag, because onDrag works from the values that onPointerDown
    // stores.
    Arrastavel() { setPointerEvents(engine::PointerEvents::Down | engine::PointerEvents::Click | engine::PointerEvents::Drag); }
    void onPointerDown(const engine::PointerEvent& e) override
    {
        const engine::Camera* camera = scene()->mainCamera();
        // The result holds the screen position in x and y and the distance from the camera in z.
        // The scene must have a main camera by the time of a press.
        m_at = camera->worldToScreenPoint(node()->worldPosition());
        // Keeps the gap between finger and centre, so the model does not jump when it is grabbed
        // away from its middle.
        m_offset = e.position - glm::vec2(m_at);
    }
    void onDrag(const engine::PointerEvent& e) override
    {
        const glm::vec2 to = e.position - m_offset;
        // The depth comes from the press and not from the current position, so the model moves
        // across the view without drifting nearer or farther.
        node()->setWorldPosition(scene()->mainCamera()->screenToWorldPoint({to.x, to.y, m_at.z}));
    }
    void onPointerClick(const engine::PointerEvent&) override { ++taps; }
    int taps = 0;

private:
    glm::vec3 m_at{0.0f};
    glm::vec2 m_offset{0.0f};
};

// A landmark's 3D button: its behaviour acts on the release on its collider, without taking clicks.
class AoLargar : public engine::Behaviour {
public:
    void onPointerUp(const engine::PointerEvent&) override { ++largado; }
    int largado = 0;
};

// Models drawn by the AR camera are pressed where the camera draws their centre, and a script is told
// when that is behind the camera or off the screen.
TEST_F(ScriptRunnerTest, TapAndDragReachModelsWhereTheCameraDrawsThem)
{
    engine::Node* ar = screen.engine.scene().createNode("ARCamera");
    // The camera stays at the origin looking along negative z, which is why the models at z = -5
    // are in front of it and those with positive z are behind.
    ar->addComponent<engine::Camera>().isMain = true;
    engine::Node* conteudo = screen.engine.scene().createNode("MarkerContentContainer");
    // Returns the behaviour so that a test can read its taps; the node owns it, and the pointer
    // must not be deleted.
    const auto modelo = [&](const char* name, glm::vec3 at) {
        engine::Node* n = conteudo->createChild(name);
        n->setLocalPosition(at);
        n->addComponent<engine::Collider>().size = glm::vec3(0.5f);
        return &n->addComponent<Arrastavel>();
    };
    Arrastavel* edificio = modelo("Edificio", {0, 0, -5});
    modelo("Atras", {0, 0, 5});
    modelo("Longe", {40, 0, -5});
    // AR content on a world-space canvas: a page behind the camera and one far to its right.
    const auto pagina = [&](const char* name, glm::vec3 at) {
        engine::Node* page = conteudo->createChild(name);
        page->addComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
        page->rect().sizeDelta = {200, 100};
        // Canvas units become world units here: 200 by 100 shrinks to 0.5 by 0.25, about the size
        // of the models.
        page->setLocalScale(glm::vec3(0.0025f));
        page->setLocalPosition(at);
        test::TestScreen::button(*page, "bt", 0, "bt");
    };
    pagina("PaginaAtras", {0, 0, 1});
    pagina("PaginaLonge", {30, 0, -1});
    engine::Node* botao = conteudo->createChild("Botao3D");
    // One unit above the axis, so the line of sight to its centre does not pass through Edificio,
    // and neither blocks the other.
    botao->setLocalPosition({0, 1, -4});
    botao->addComponent<engine::Collider>().size = glm::vec3(0.3f);
    auto& largar = botao->addComponent<AoLargar>();
    screen.canvas->setActive(false); // nothing of the screen over the view

    EXPECT_EQ(run("tap Botao3D"), ScriptState::Passed) << runner.report();
    EXPECT_EQ(largar.largado, 1);

    EXPECT_EQ(run("tap Edificio"), ScriptState::Passed) << runner.report();
    EXPECT_EQ(edificio->taps, 1);
    // Edificio lies on the camera's axis, so it is drawn at the centre of the 1080 by 1920 screen.
    const glm::vec3 antes = ar->component<engine::Camera>()->worldToScreenPoint(edificio->node()->worldPosition());
    EXPECT_NEAR(antes.x, 540.0f, 0.01f);
    EXPECT_NEAR(antes.y, 960.0f, 0.01f);
    EXPECT_EQ(run("drag /MarkerContentContainer/Edificio -300 0"), ScriptState::Passed) << runner.report();
    const glm::vec3 depois = ar->component<engine::Camera>()->worldToScreenPoint(edificio->node()->worldPosition());
    // 540 - 300 = 240, with half a pixel allowed for the way to world space and back.
    EXPECT_NEAR(depois.x, 240.0f, 0.5f) << "the model stays under the finger";
    EXPECT_NEAR(depois.y, 960.0f, 0.5f);
    EXPECT_NEAR(depois.z, antes.z, 1e-3f) << "at its distance from the camera";
    EXPECT_EQ(edificio->taps, 1) << "a drag is no tap";

    // Bringing the canvas back puts the menu over the models, which the "covered" row needs. That
    // row also relies on the drag above, since Edificio is now at x = 240 and no longer at 540.
    // The "off the screen" rows stop at the bracket, leaving the computed coordinates out of the
    // comparison.
    screen.canvas->setActive(true);
    static const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"tap Atras", "MarkerContentContainer/Atras is behind the camera"},
        {"drag Longe 10 0", "MarkerContentContainer/Longe is off the screen: its centre ("},
        {"tap Edificio", "MarkerContentContainer/Edificio is covered at (240, 960) by Canvas/menu"},
        {"tap PaginaAtras/bt", "MarkerContentContainer/PaginaAtras/bt is behind the camera"},
        {"tap PaginaLonge/bt", "MarkerContentContainer/PaginaLonge/bt is off the screen: its centre ("},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.line), ScriptState::Failed) << c.line;
        EXPECT_EQ(runner.failure().message.rfind(c.message, 0), 0u) << runner.failure().message;
    }
}

TEST_F(ScriptRunnerTest, QuitEndsTheScriptThere)
{
    // The line after quit names a node that does not exist, so it would fail the script if it were
    // reached.
    EXPECT_EQ(run("frames 1\nquit\nexpect nada shown"), ScriptState::Passed) << runner.report();
    EXPECT_TRUE(runner.quitCommanded());
    EXPECT_EQ(run("frames 1"), ScriptState::Passed);
    // Loading another script must clear the flag left by the previous quit.
    EXPECT_FALSE(runner.quitCommanded());
}

TEST_F(ScriptRunnerTest, HostCommandsRunWithTheirArgumentsAndCanFail)
{
    std::vector<std::string> shots;
    // Has to be registered before run(), because the parser accepts only command names it knows
    // when the script is loaded.
    runner.addCommand("screenshot", {1, 1}, [&shots](const std::vector<std::string>& args) -> platform::Result<void> {
        if (args[0].ends_with(".jpg"))
            return platform::Error{"only PNG files"};
        shots.push_back(args[0]);
        return platform::success();
    });
    EXPECT_EQ(run("screenshot menu.png\nscreenshot foto.jpg\nscreenshot never.png"), ScriptState::Failed);
    // The third line is valid in itself, so its absence here shows that the failure of the second
    // stopped the script.
    EXPECT_EQ(shots, std::vector<std::string>{"menu.png"});
    EXPECT_EQ(runner.report(), "line 2: screenshot foto.jpg\n  only PNG files");
}

TEST_F(ScriptRunnerTest, AParseErrorRunsNothing)
{
    // The whole script is parsed before its first line runs, so the valid tap ahead of the bad
    // line has no effect. The report of a parse error is a single line, while a failure at run
    // time puts its message on a second, indented one.
    EXPECT_EQ(run("tap menu/bt_ok\nfly away"), ScriptState::Failed);
    EXPECT_EQ(runner.report(), "line 2: unknown command 'fly': fly away");
    EXPECT_EQ(screen.clicks, 0);
}

} // namespace
} // namespace vilmora
