// The AR builders on the real main screen with the scripted engine: what a build makes from a
// content folder, how a failed entry ends it or not, tracking of books, augmented markers and 3D
// objects, the landmark dispatcher and the AR panel's clean-up.

#include "ar_harness.h"

#include "ar/ar_marcador_aumentado.h"
#include "ar/ar_object3d.h"
#include "ar/ar_vilmora.h"
#include "ar/book_builder.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/mesh_renderer.h"
#include "engine/text.h"
#include "engine/world_canvas.h"
#include "game/jogo.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

using artest::ArHarness;
using platform::TargetStatus;

// The macro has to expand to a string literal, since it is joined to the next literal at compile
// time. Tests using this path read the content in the source tree, so editing that content can
// change their expected numbers.
const std::string kContent = VILMORA_SOURCE_DIR "/webplatform/content";

// A book entry with one plant page; references and marker pictures as given.
nlohmann::json book(const std::string& ref, const std::string& picture)
{
    // The eight titles stand for the eight sections of a book, and an empty one leaves its section
    // out of the menu. Here only the second is filled, which gives the plant section alone. The
    // text keys are made from the reference, so two books in one folder never share a name key.
    return {{"referencia", ref}, {"urlImageTargetZarvek", picture}, {"printedTargetSize", 0.15},
            {"titlePanel", {"", "t_planta", "", "", "", "", "", ""}}, {"headerDefaultCommonName", ref + "_nome"},
            {"headerDefaultCientificName", ref + "_cientifico"}, {"textButtonBack", "voltar"},
            {"textGameObjectPanelPlant", ref + "_planta_"}, {"arrayPanelPlant", {"", ""}}};
}

nlohmann::json maumEntry(const std::string& ref, const std::string& picture)
{
    // The arrays run in parallel: index 1 puts the second button at (20, 40) and the second
    // panel's text at (2, 4). Only index 0 has a mask and a colour, so the second panel also
    // covers the case without either.
    return {{"referencia", ref}, {"urlImageTargetZarvek", picture}, {"printedTargetSize", 0.2},
            {"masksForTheMarker", {"m.png", ""}}, {"colorsMasksForThemMarker", {"#4CAF50", ""}},
            {"posxToPanelText", {1, 2}}, {"posyToPanelText", {3, 4}}, {"textToPanelText", {"k0", "k1"}},
            {"imagesToPanelText", {"", ""}}, {"posxButton", {10, 20}}, {"posyButton", {30, 40}}};
}

// Each test gets a freshly launched harness. Content is written after the launch and before the AR
// panel opens, because the builders read the folders on opening; a file written later would not be
// part of that build.
class ArBuilders : public ::testing::Test {
protected:
    void SetUp() override { h.launch(); }

    // The folder "id3" has to agree with the idDB of 3 that openFromGame sets, or the builders
    // would look elsewhere.
    std::filesystem::path game(const std::string& kind) { return h.data() / "jogo" / "id3" / kind; }
    // Expects a JSON array, even for a single entry. The two language files are written empty, so
    // tests that check translated texts write their own files instead of calling this.
    void writeDescriptor(const std::filesystem::path& folder, const nlohmann::json& entries)
    {
        h.write(folder / "InitialInfo.json", nlohmann::json{{"info", entries}}.dump());
        h.write(folder / "English.txt", "");
        h.write(folder / "Portuguese.txt", "");
    }
    engine::Node* root(const std::string& name) { return h.node(name); }
    // The root must exist already, as the pointer is used without a check. Only direct children
    // count, which means one for each container and none for the nodes inside it.
    std::size_t childCount(const std::string& rootName) { return root(rootName)->childCount(); }
    // Opens the AR panel from the running game, as the question's AR button does after the warning.
    void openFromGame()
    {
        // Must be set before the key is sent, as it selects the game whose folders are built. The
        // ticks afterwards let the opening pause run out and the builders finish, so callers can
        // look up nodes at once.
        h.manager->jogo->idDB = 3;
        h.manager->changePanel("arbookfromjogo");
        h.tick(30);
    }

    ArHarness h;
};

TEST_F(ArBuilders, BookBuildEndsAtABadEntryWhileMarkersGoOn)
{
    nlohmann::json books = nlohmann::json::array(), markers = nlohmann::json::array();
    // Both families get five entries, and the second of each names a picture that is never
    // written. The same fault in the same place shows how differently the two builders go on.
    for (int n = 1; n <= 5; ++n) {
        const std::string ref = "livro" + std::to_string(n);
        const std::string picture = n == 2 ? "falta.png" : ref + ".png";
        if (n != 2)
            h.picture(game("arbooks") / picture);
        books.push_back(book(ref, picture));
        const std::string mref = "marca" + std::to_string(n);
        if (n != 2)
            h.picture(game("maum") / (mref + ".png"));
        markers.push_back(maumEntry(mref, n == 2 ? "falta.png" : mref + ".png"));
    }
    writeDescriptor(game("arbooks"), books);
    writeDescriptor(game("maum"), markers);
    openFromGame();

    EXPECT_NE(h.node("MarkerContentContainer/ARContainer_livro1/ImageTarget_livro1"), nullptr);
    EXPECT_TRUE(h.log.contains("Erro:livro2"));
    // The failed entry's container stays, empty; the books after it are not built.
    EXPECT_NE(h.node("MarkerContentContainer/ARContainer_livro2"), nullptr);
    // The container is made before the picture is looked for, so a failure leaves the container
    // without a target.
    EXPECT_EQ(h.node("MarkerContentContainer/ARContainer_livro2/ImageTarget_livro2"), nullptr);
    EXPECT_EQ(h.node("ARContainer_livro3"), nullptr);
    // livro1 complete and livro2 empty; nothing for 3, 4 and 5.
    EXPECT_EQ(childCount("MarkerContentContainer"), 2u);

    // The marker builder reports the failure under its own text and carries on, so the entries
    // after the bad one have to be there with their targets.
    EXPECT_TRUE(h.log.containsPart("Error - Marcador Aumentado:"));
    for (int n : {1, 3, 4, 5})
        EXPECT_NE(h.node("MarkerContentContainer_MA/ARContainer_marca" + std::to_string(n)
                         + "/ImageTarget_marca" + std::to_string(n)),
                  nullptr)
            << n;
}

TEST_F(ArBuilders, AMarkerPictureOutsideTheFolderIsNotRead)
{
    // This picture really exists: from data/jogo/id3/arbooks three steps up lead to data. The
    // entry is therefore refused for its path and not because a file is missing.
    h.picture(h.data() / "player_picture.png");
    h.picture(game("arbooks") / "b.png");
    writeDescriptor(game("arbooks"), nlohmann::json::array({book("fora", "../../../player_picture.png"), book("dentro", "b.png")}));
    openFromGame();
    EXPECT_TRUE(h.log.contains("Erro:fora"));
    EXPECT_EQ(h.node("ImageTarget_fora"), nullptr);
    // Looks at the pictures handed to the AR engine itself, so a path leading out of the folder
    // would be noticed even if no node had been kept for it.
    for (const auto& made : h.ar.created)
        EXPECT_EQ(made.picture.find(".."), std::string::npos) << made.picture;
}

TEST_F(ArBuilders, LeavingTheArPanelRemovesTheBooksAndKeepsTheOthers)
{
    h.picture(game("arbooks") / "l.png");
    h.picture(game("maum") / "m.png");
    writeDescriptor(game("arbooks"), nlohmann::json::array({book("livro", "l.png")}));
    writeDescriptor(game("maum"), nlohmann::json::array({maumEntry("marca", "m.png")}));
    openFromGame();
    // Both must be there first; otherwise the null check after the clean-up would prove nothing.
    ASSERT_NE(h.node("ARContainer_livro"), nullptr);
    ASSERT_NE(h.node("ARContainer_marca"), nullptr);

    // Clears the books' root only. The augmented markers hang under a root of their own,
    // MarkerContentContainer_MA, which is why they outlive the panel. The tick comes before the
    // checks so that the removal has been carried out.
    h.manager->destroyArbooksMarkerContentContainer();
    h.tick();
    EXPECT_EQ(h.node("ARContainer_livro"), nullptr);
    EXPECT_EQ(h.ar.target("ImageTarget_livro"), nullptr) << "the book's target goes with its container";
    EXPECT_NE(h.node("ARContainer_marca"), nullptr);
    EXPECT_NE(h.ar.target("ImageTarget_marca"), nullptr);

    // Entering again builds the book once more; the marker is skipped, still built.
    openFromGame();
    EXPECT_NE(h.node("ARContainer_livro"), nullptr);
    // Still one: a second opening must not add another container for a marker that is already
    // built.
    EXPECT_EQ(childCount("MarkerContentContainer_MA"), 1u);
}

TEST_F(ArBuilders, AReferenceWithAnUnderscoreBuildsButNeverReacts)
{
    // The names become ImageTarget_pinheiro_manso and so on, with one underscore more than usual.
    // Building is not affected, but a tracking report has no effect: the pin button stays hidden
    // and the ARCamera node stays shown. References meant to react must do without underscores.
    h.picture(game("arbooks") / "l.png");
    writeDescriptor(game("arbooks"), nlohmann::json::array({book("pinheiro_manso", "l.png")}));
    openFromGame();
    ASSERT_NE(h.node("ARContainer_pinheiro_manso/ImageTarget_pinheiro_manso"), nullptr);
    h.report("ImageTarget_pinheiro_manso", TargetStatus::Tracked);
    EXPECT_FALSE(h.shown("ar_cena_panel/buttonPinARCena"));
    EXPECT_TRUE(h.shown("ar_cena_panel/ARCamera"));
}

TEST_F(ArBuilders, ABookShowsWhileTrackedOnly)
{
    h.picture(game("arbooks") / "l.png");
    writeDescriptor(game("arbooks"), nlohmann::json::array({book("livro", "l.png")}));
    openFromGame();
    // Visibility is read from the Canvas component and not from the node's active state: the
    // content is hidden by disabling components while its nodes stay in the tree. The pointer
    // stays valid through the reports below for the same reason.
    auto* canvas = h.node("ImageTarget_livro/UI_Panel_Initial/UI_Canvas")->component<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->enabled()) << "content starts hidden";
    h.report("ImageTarget_livro", TargetStatus::Tracked);
    EXPECT_TRUE(canvas->enabled());
    // With the builders' filter an extended-tracked marker counts as lost.
    h.report("ImageTarget_livro", TargetStatus::ExtendedTracked);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_TRUE(h.shown("ar_cena_panel/ARCamera"));
    // Only TRACKED shows: the green menu is laid out alone and the blue one is gone.
    h.report("ImageTarget_livro", TargetStatus::Tracked);
    // Follows from the single filled title in book(): no other section has a button, and without a
    // second menu the green one gets its own size and position.
    EXPECT_EQ(h.node("Panel_Home_0/Panel_Menu_Blue"), nullptr);
    EXPECT_EQ(h.node("Panel_Home_0/Button_Folha"), nullptr);
    engine::Node* green = h.node("Panel_Home_0/Panel_Menu_Green");
    EXPECT_EQ(green->rect().sizeDelta, glm::vec2(122, 85));
    EXPECT_EQ(green->localPosition(), glm::vec3(-1, -5.5f, 0));
}

TEST_F(ArBuilders, ASectionButtonTurnsThePagesOfItsOwnBookOnly)
{
    // The pack's first book and the game's first book have pages of the same names ("Panel_Home_0").
    h.picture(h.data() / "os33arbooks" / "p.png");
    // The pack's folder lies directly under the data folder and is built through the free
    // exploration key, while the game's folder is built through the game key. Both books stay in
    // the scene together, and that is the situation under test.
    writeDescriptor(h.data() / "os33arbooks", nlohmann::json::array({book("pacote", "p.png")}));
    h.manager->changePanel("arbookfrommodolivre");
    h.tick(30);
    h.picture(game("arbooks") / "l.png");
    writeDescriptor(game("arbooks"), nlohmann::json::array({book("livro", "l.png")}));
    openFromGame();
    // Full paths from the container down are needed here, because a shorter one such as
    // "Panel_Home_0" would fit both books.
    const std::string pack = "ARContainer_pacote/ImageTarget_pacote/UI_Panel_Initial/UI_Canvas/";
    const std::string ours = "ARContainer_livro/ImageTarget_livro/UI_Panel_Initial/UI_Canvas/";
    ASSERT_NE(h.node(pack + "Panel_Home_0"), nullptr);
    ASSERT_NE(h.node(ours + "Panel_Home_0"), nullptr);

    // The Button component sits on the child named "Button Layer", not on Button_Planta itself.
    h.node(pack + "Panel_Home_0/Panel_Menu_Green/Button_Planta/Button Layer")->component<engine::Button>()->click();
    h.tick();
    EXPECT_TRUE(h.node(pack + "Panel_Plant_0")->activeSelf());
    EXPECT_FALSE(h.node(pack + "Panel_Home_0")->activeSelf());
    EXPECT_TRUE(h.node(ours + "Panel_Home_0")->activeSelf()) << "the game's book keeps its menu page";
    // A section's page does not exist until its button has been pressed, so the untouched book has
    // no such node at all, not merely a hidden one.
    EXPECT_EQ(h.node(ours + "Panel_Plant_0"), nullptr);

    // Going back hides the section page but does not remove it, so the node can still be looked up
    // afterwards.
    h.node(pack + "Panel_Plant_0/Controls/Button_Layer")->component<engine::Button>()->click();
    h.tick();
    EXPECT_FALSE(h.node(pack + "Panel_Plant_0")->activeSelf());
    EXPECT_TRUE(h.node(pack + "Panel_Home_0")->activeSelf()) << "back leaves the section for its own book's menu";
}

TEST_F(ArBuilders, EveryMenuButtonOfABookWithAllSectionsLiesInsideItsPage)
{
    h.picture(game("arbooks") / "l.png");
    nlohmann::json entry = book("livro", "l.png");
    // All eight titles are filled, the fullest menu a book can have and so the one most likely to
    // run over the edge of the page.
    entry["titlePanel"] = {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7"};
    writeDescriptor(game("arbooks"), nlohmann::json::array({entry}));
    openFromGame();
    h.report("ImageTarget_livro", TargetStatus::Tracked);
    // The page and the buttons are both measured with canvasRect, so their edges can be compared
    // directly without any world transform.
    const engine::Rect page = h.node("ImageTarget_livro/UI_Panel_Initial/UI_Canvas")->canvasRect();
    int buttons = 0;
    for (const char* name : {"Button_Planta", "Button_Folha", "Button_Flor", "Button_Fruto", "Button_Origin",
                             "Button_FloraFruti", "Button_Curiosities", "Button_Ecology"}) {
        // Adds the button's name to each failure in this round, since the comparisons below print
        // numbers only.
        SCOPED_TRACE(name);
        engine::Node* button = h.node(std::string("Panel_Home_0/") + name + "/Button Layer");
        ASSERT_NE(button, nullptr);
        const engine::Rect r = button->canvasRect();
        EXPECT_GE(r.x, page.x);
        EXPECT_GE(r.y, page.y);
        EXPECT_LE(r.x + r.width, page.x + page.width);
        EXPECT_LE(r.y + r.height, page.y + page.height);
        ++buttons;
    }
    EXPECT_EQ(buttons, 8);
}

TEST_F(ArBuilders, AnAugmentedMarkerShowsOneMaskPanelAtATime)
{
    h.picture(game("maum") / "m.png");
    // The file m.png serves as both the marker's picture and its first mask. h.picture has written
    // it already, so the copy has to be allowed to overwrite; without that option copy_file throws
    // on an existing file.
    std::filesystem::copy_file(kContent + "/aveiro-sal-arte-nova/maum/imagens/marinha_mascara0.png",
                               game("maum") / "m.png", std::filesystem::copy_options::overwrite_existing);
    writeDescriptor(game("maum"), nlohmann::json::array({maumEntry("marca", "m.png")}));
    openFromGame();
    EXPECT_FALSE(h.shown("ARContainer_marca/ImageTarget_marca/UI_Panel_Initial/UI_Canvas"));
    h.report("ImageTarget_marca", TargetStatus::Tracked);
    ASSERT_TRUE(h.shown("ImageTarget_marca/UI_Panel_Initial/UI_Canvas"));
    // Button 1 takes the second value of posxButton and of posyButton.
    EXPECT_EQ(h.node("UI_Canvas/ButtonMask_1")->localPosition(), glm::vec3(20, 40, 0));
    {
        // The masks lie on the marker: the canvas is as wide as its printed width (0.2 m).
        engine::Node* canvasNode = h.node("ImageTarget_marca/UI_Panel_Initial/UI_Canvas");
        const engine::Rect r = canvasNode->canvasRect();
        const glm::mat4 m = engine::worldCanvasMatrix(*canvasNode);
        // Sends the two ends of the canvas's lower edge through its world matrix and measures
        // between them. The result must equal the entry's printedTargetSize of 0.2 to within a
        // millimetre, or the masks would not lie over what is printed.
        EXPECT_NEAR(glm::length(glm::vec3(m * glm::vec4(r.x + r.width, r.y, 0, 1)) - glm::vec3(m * glm::vec4(r.x, r.y, 0, 1))),
                    0.2f, 1e-3f);
    }

    // The tick after the click lets the panels settle before the caller looks at them.
    auto press = [&](const std::string& button) {
        h.node("UI_Canvas/" + button)->component<engine::Button>()->click();
        h.tick();
    };
    press("ButtonMask_0");
    auto* mask0 = h.node("UI_Canvas/Panel_0")->component<engine::Image>();
    EXPECT_TRUE(mask0->enabled());
    EXPECT_TRUE(mask0->texture);
    // The entry's colour is #4CAF50. Its green part is hexadecimal AF, which is 10 * 16 + 15 =
    // 175, scaled to the range 0 to 1.
    EXPECT_FLOAT_EQ(mask0->color.g, 175 / 255.0f);
    EXPECT_TRUE(h.shown("Panel_0/Placa_0"));
    press("ButtonMask_1");
    // Opening one panel must close the other completely, which takes two things: its mask image is
    // disabled and its text plate is hidden.
    EXPECT_FALSE(mask0->enabled());
    EXPECT_FALSE(h.shown("Panel_0/Placa_0"));
    EXPECT_TRUE(h.shown("Panel_1/Placa_1"));
    EXPECT_EQ(h.node("Panel_1/Placa_1")->localPosition(), glm::vec3(2, 4, 0));
    // A second press is not a toggle: the panel has to be showing afterwards, not closed.
    press("ButtonMask_1");
    EXPECT_TRUE(h.shown("Panel_1/Placa_1")) << "the same button shows the same panel again";
}

TEST_F(ArBuilders, A3dObjectIsPlacedByItsTransformStrings)
{
    // Uses a real content folder with its model, texts and audio. The positions, scale and balloon
    // text expected below come from its descriptor, so they have to be changed together with it.
    h.copyFolder(kContent + "/aveiro-sal-arte-nova/objectos3d", game("objectos3d"));
    openFromGame();
    engine::Node* model = h.node("ARContainer_piramide/ImageTarget_piramide/UI_Panel_Initial/UI_Canvas/ParentObject3D/3DModel");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->localPosition(), glm::vec3(0.5f, -1, 2));
    EXPECT_EQ(model->localScale(), glm::vec3(2));
    // Turns the up vector instead of comparing quaternions, because q and -q describe the same
    // rotation and an exact comparison could fail on a correct one. Half a turn about X takes (0,
    // 1, 0) to (0, -1, 0).
    const glm::vec3 up = model->localRotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(up.y, -1, 1e-5) << "180 degrees about X";
    EXPECT_EQ(h.ar.created.back().widthMetres, 1.0f);
    // The parent node 3DModel is there after the build, but the model under it may still need a
    // few frames to arrive.
    h.tick(2);
    engine::Node* object = h.node("3DModel/Object3D");
    ASSERT_NE(object, nullptr);
    // Nothing has been tracked yet, so the search has to include inactive parts.
    EXPECT_FALSE(object->componentsInChildren<engine::MeshRenderer>(engine::IncludeInactive::Yes).empty());
    EXPECT_EQ(h.text("speech_square/Text"), "Um monte de sal, como os das marinhas da Ria.");
    // With audio: the button shows while tracked.
    EXPECT_FALSE(h.shown("ARContainer_piramide/UI_Panel_Camera/ButtonAudio"));
    h.report("ImageTarget_piramide", TargetStatus::Tracked);
    EXPECT_TRUE(h.shown("ARContainer_piramide/UI_Panel_Camera/ButtonAudio"));
    // The audio button follows the tracking state both ways, so losing the pose has to hide it
    // again.
    h.report("ImageTarget_piramide", TargetStatus::NoPose);
    EXPECT_FALSE(h.shown("ARContainer_piramide/UI_Panel_Camera/ButtonAudio"));
}

TEST_F(ArBuilders, A3dObjectsModelLoadedAfterItsTargetWasLostStaysHiddenUntilFound)
{
    h.copyFolder(kContent + "/aveiro-sal-arte-nova/objectos3d", game("objectos3d"));
    openFromGame();
    h.tick(2);
    engine::Node* object = h.node("3DModel/Object3D");
    ASSERT_NE(object, nullptr);
    // Collected once and reused below: the renderers stay the same objects, and tracking only
    // switches them on and off.
    const auto renderers = object->componentsInChildren<engine::MeshRenderer>(engine::IncludeInactive::Yes);
    // Needed because any_of is false for an empty list, so "nothing is drawn" would hold for a
    // model that never loaded.
    ASSERT_FALSE(renderers.empty());
    auto anyDrawn = [&] {
        return std::any_of(renderers.begin(), renderers.end(), [](const engine::MeshRenderer* r) { return r->enabled(); });
    };
    // The model arrives when its target is already counted as not found, so it must come up hidden
    // by itself; no further report would come to hide it.
    EXPECT_FALSE(anyDrawn()) << "the target was never tracked";
    h.report("ImageTarget_piramide", TargetStatus::Tracked);
    EXPECT_TRUE(anyDrawn());
    h.report("ImageTarget_piramide", TargetStatus::NoPose);
    EXPECT_FALSE(anyDrawn());
}

TEST_F(ArBuilders, A3dObjectsCanvasesAreSizedForTheMarkerAndTheBalloonIsSmall)
{
    h.copyFolder(kContent + "/aveiro-sal-arte-nova/objectos3d", game("objectos3d"));
    openFromGame();
    h.report("ImageTarget_piramide", TargetStatus::Tracked);
    engine::Node* target = h.node("ARContainer_piramide/ImageTarget_piramide");
    ASSERT_NE(target, nullptr);
    // Every world-space canvas on the 1 m marker, measured in the target's own frame.
    const glm::mat4 toTarget = glm::inverse(target->worldMatrix());
    // Takes three corners of the canvas into the target's frame: a is the origin, b lies along the
    // width and c along the height. The lengths of b - a and c - a are the real width and height,
    // even if the canvas is turned.
    auto across = [&](const engine::Node& n) {
        const engine::Rect r = n.canvasRect();
        const glm::mat4 m = toTarget * engine::worldCanvasMatrix(n);
        const glm::vec3 a(m * glm::vec4(r.x, r.y, 0, 1)), b(m * glm::vec4(r.x + r.width, r.y, 0, 1)),
            c(m * glm::vec4(r.x, r.y + r.height, 0, 1));
        return glm::vec2(glm::length(b - a), glm::length(c - a));
    };
    const auto canvases = target->componentsInChildren<engine::Canvas>(engine::IncludeInactive::Yes);
    ASSERT_FALSE(canvases.empty());
    // No canvas may reach beyond the marker's width in either direction; the extra 0.001 only
    // absorbs rounding.
    for (const engine::Canvas* canvas : canvases) {
        SCOPED_TRACE(canvas->node()->name());
        ASSERT_EQ(canvas->renderMode, engine::RenderMode::WorldSpace);
        const glm::vec2 size = across(*canvas->node());
        EXPECT_LE(size.x, 1.001f);
        EXPECT_LE(size.y, 1.001f);
    }
    // The balloon is a card of its own, placed where the descriptor says and facing as the books do.
    engine::Node* balloon = h.node("ParentObject3D/speech_square");
    ASSERT_NE(balloon->component<engine::Canvas>(), nullptr);
    EXPECT_EQ(balloon->localPosition(), glm::vec3(0, 1.2f, 0));
    const glm::vec2 card = across(*balloon);
    // The limits keep the card between 0.3 and 1 m wide and wider than it is tall, without fixing
    // an exact size that a change of layout would break.
    EXPECT_GT(card.x, 0.3f);
    EXPECT_LT(card.x, 1.0f);
    EXPECT_LT(card.y, card.x);
}

TEST_F(ArBuilders, LandmarksAreChosenByTheExactIdentifier)
{
    auto* vilmora = h.manager->arVilmora;
    ASSERT_NE(vilmora, nullptr);
    // Gives the dispatcher a prefab to place for the landmark, so the first case can end with one
    // container.
    vilmora->obelisco = "Prefabs/ARContainer";
    // The identifier is compared as text. "021" would equal 21 as a number and "21 " would after
    // trimming, yet neither may place anything.
    static const struct {
        const char* raintro;
        std::size_t placed;
    } cases[] = {{"21", 1}, {"021", 0}, {"21 ", 0}, {"", 0}};
    for (const auto& c : cases) {
        // Empties the root before each case. Otherwise the container placed for "21" would still
        // be counted when "021" is tried.
        h.manager->destroyArbooksMarkerContentContainer();
        h.tick();
        vilmora->init(c.raintro);
        EXPECT_EQ(childCount("MarkerContentContainer"), c.placed) << "'" << c.raintro << "'";
    }
}

TEST_F(ArBuilders, TheLanguageButtonShowsTheFlagOfTheOtherLanguage)
{
    // Stored before the panel opens, because the content takes its language while it is being
    // built.
    ASSERT_TRUE(h.storage.setSetting("Lang", "English"));
    h.picture(game("arbooks") / "l.png");
    // The inner braces turn the single book into an array with one element, the form the
    // descriptor needs.
    h.write(game("arbooks") / "InitialInfo.json", nlohmann::json{{"info", {book("livro", "l.png")}}}.dump());
    // Each line holds a key, a separator and the text. The escapes are the UTF-8 bytes of the
    // character », written twice. The key is the reference followed by "_nome", as book() makes
    // it.
    h.write(game("arbooks") / "English.txt", "livro_nome\xC2\xBB\xC2\xBBStone pine\n");
    h.write(game("arbooks") / "Portuguese.txt", "livro_nome\xC2\xBB\xC2\xBBPinheiro manso\n");
    openFromGame();
    h.report("ImageTarget_livro", TargetStatus::Tracked);
    engine::Node* button = h.node("ImageTarget_livro/UI_Panel_Initial/UI_Canvas/LangButton");
    ASSERT_NE(button, nullptr);
    // The button shows the language a press would switch to, so with English active it carries the
    // Portuguese flag.
    EXPECT_EQ(button->component<engine::Image>()->picture, "Images/portugal");
    EXPECT_EQ(h.text("Panel_Home_0/Image_grey_Background/Text_CommonName"), "Stone pine");
    button->component<engine::Button>()->click();
    h.tick();
    // One press has three effects, checked in turn: the flag changes, the texts already on the
    // page are refilled, and the choice is stored.
    EXPECT_EQ(button->component<engine::Image>()->picture, "Images/united-kingdom");
    EXPECT_EQ(h.text("Panel_Home_0/Image_grey_Background/Text_CommonName"), "Pinheiro manso");
    EXPECT_EQ(h.storage.setting("Lang"), "Portuguese");
}

TEST_F(ArBuilders, ALanguageButtonRefillsEveryBookOfItsFamilyAndNoOther)
{
    ASSERT_TRUE(h.storage.setSetting("Lang", "English"));
    // Kept apart from the texts for a reason: a hex escape swallows each hex digit that follows
    // it, so writing "\xBB" directly before "Cork" would take the C as part of the number.
    const std::string sep = "\xC2\xBB\xC2\xBB"; // the separator of a language file's lines
    for (const char* ref : {"livro", "outro"})
        h.picture(game("arbooks") / (std::string(ref) + ".png"));
    h.write(game("arbooks") / "InitialInfo.json",
            nlohmann::json{{"info", {book("livro", "livro.png"), book("outro", "outro.png")}}}.dump());
    // The game's files also name the pack book's key, which only the pack's own resolver may fill.
    h.write(game("arbooks") / "English.txt",
            "livro_nome" + sep + "Stone pine\noutro_nome" + sep + "Cork oak\npacote_nome" + sep + "Not this\n");
    h.write(game("arbooks") / "Portuguese.txt",
            "livro_nome" + sep + "Pinheiro manso\noutro_nome" + sep + "Sobreiro\npacote_nome" + sep + "Nem isto\n");
    h.picture(h.data() / "os33arbooks" / "p.png");
    h.write(h.data() / "os33arbooks" / "InitialInfo.json", nlohmann::json{{"info", {book("pacote", "p.png")}}}.dump());
    h.write(h.data() / "os33arbooks" / "English.txt", "pacote_nome" + sep + "Pack book\n");
    h.write(h.data() / "os33arbooks" / "Portuguese.txt", "pacote_nome" + sep + "Livro do pacote\n");
    // The pack's book is built first and stays while the game's are added, so both families are
    // present when the button is pressed.
    h.manager->changePanel("arbookfrommodolivre");
    h.tick(30);
    openFromGame();
    // The page number counts the books within a family, so outro, the game's second book, has
    // Panel_Home_1 while the pack's only book starts again at 0. The container in the path tells
    // the two zeros apart.
    const auto name = [&](const std::string& ref, int index) {
        return h.text("ARContainer_" + ref + "/Panel_Home_" + std::to_string(index) + "/Image_grey_Background/Text_CommonName");
    };
    EXPECT_EQ(name("livro", 0), "Stone pine");
    EXPECT_EQ(name("outro", 1), "Cork oak");
    EXPECT_EQ(name("pacote", 0), "Pack book");

    // Only livro's button is pressed. If its refill reached the pack's book, that book would show
    // "Nem isto" from the game's file or "Livro do pacote" from its own.
    h.node("ImageTarget_livro/UI_Panel_Initial/UI_Canvas/LangButton")->component<engine::Button>()->click();
    h.tick();
    EXPECT_EQ(name("livro", 0), "Pinheiro manso");
    EXPECT_EQ(name("outro", 1), "Sobreiro") << "the other book of the family follows";
    EXPECT_EQ(name("pacote", 0), "Pack book") << "another family's texts are left alone";
}

TEST_F(ArBuilders, FocusIsContinuousOnceTheEngineStartsAndAgainBackInTheForeground)
{
    // The app can gain focus long before the AR panel is first opened, and this must not send a
    // focus request to an engine that is not running.
    h.engine.setApplicationFocus(true);
    EXPECT_TRUE(h.ar.focusRequests.empty()) << "nothing before the engine has started";
    h.manager->changePanel("arbookfrommodolivre");
    h.tick(30);
    EXPECT_TRUE(h.log.contains("Autofocus set"));
    // Starting the engine asks exactly once. The later counts build on this: losing the foreground
    // leaves it at 1, and returning makes it 2.
    ASSERT_EQ(h.ar.focusRequests.size(), 1u);
    EXPECT_EQ(h.ar.focusRequests.back(), platform::FocusMode::ContinuousAuto);
    h.engine.setApplicationFocus(false);
    EXPECT_EQ(h.ar.focusRequests.size(), 1u);
    h.engine.setApplicationFocus(true);
    ASSERT_EQ(h.ar.focusRequests.size(), 2u);
    EXPECT_EQ(h.ar.focusRequests.back(), platform::FocusMode::ContinuousAuto);
}

TEST_F(ArBuilders, WithoutAStoredLanguageTheContentFollowsTheDevice)
{
    h.picture(game("arbooks") / "l.png");
    h.write(game("arbooks") / "InitialInfo.json", nlohmann::json{{"info", {book("livro", "l.png")}}}.dump());
    h.write(game("arbooks") / "English.txt", "livro_nome\xC2\xBB\xC2\xBBStone pine\n");
    h.write(game("arbooks") / "Portuguese.txt", "livro_nome\xC2\xBB\xC2\xBBPinheiro manso\n");
    // Set after the launch but before the panel opens, which is early enough because the language
    // is decided while the content is built. The region is no obstacle: "en_GB" selects English.
    h.device.language = "en_GB";
    openFromGame();
    h.report("ImageTarget_livro", TargetStatus::Tracked);
    EXPECT_EQ(h.text("Panel_Home_0/Image_grey_Background/Text_CommonName"), "Stone pine");
    // Following the device must not write its language to the settings, or a later change of the
    // device's language would have no effect.
    EXPECT_FALSE(h.storage.setting("Lang")) << "nothing is stored until a language button is pressed";
}

} // namespace
