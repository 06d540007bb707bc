// The pages' media slots (image, video and sound from the game's folder), image sizing and the
// full-screen image, the game footer's buttons and the panel's fixed labels in both languages.

#include "support/game/game_harness.h"

#include "content/storage_paths.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game/jogo.h"
#include "widgets/audio_player.h"
#include "widgets/video_player.h"

#include <set>

namespace {

using gametest::GameHarness;

// The trailing slash lets a test append a slot's node name directly, as in kIntro + "vplayer1".
const std::string kIntro = "Canvas/jogo_panel/intro_quiz/myScrollRect_intro/content/";

// Each test gets a fresh fixture with its own harness and a game folder holding a single picture,
// ria.png. The tests fill in the media fields of the loaded game themselves, so a slot they leave
// alone keeps what the harness loaded.
struct JogoMedia : ::testing::Test {
    void SetUp() override
    {
        // A fatal failure inside load() ends SetUp here, and the test body is then not run on a
        // half-built scene.
        ASSERT_NO_FATAL_FAILURE(app.load());
        app.node("Canvas/jogo_panel")->setActive(true);
        // This id has to match the one given to gameFolder on the next line, since the slots are
        // expected to find their files under pasta.
        app.jogo->idDB = 3;
        pasta = vilmora::paths::gameFolder(app.storage, 3, vilmora::paths::GameKind::Public);
        // copy_file does not create missing directories, so the folder has to exist first.
        std::filesystem::create_directories(pasta);
        std::filesystem::copy_file(VILMORA_SOURCE_ASSETS "/images/Images/flag_pt.png", pasta / "ria.png");
    }
    // Media names, kinds and language must be set before this call, because opening the page is
    // what fills the slots. The ticks then give the page time to load and lay out its content.
    void abrirIntroducao()
    {
        app.jogo->changePanel(vilmora::PaginaJogo::Introducao);
        app.tick(30);
    }

    GameHarness app;
    std::filesystem::path pasta;
};

TEST_F(JogoMedia, ImagesAreSizedToTheColumn)
{
    static const struct {
        int w, h;
        // The expected sizes keep the picture's shape within 944 wide and 900 high. 600x900 fits
        // as it is, 2000x1000 is cut to 944 wide and so 944 * 1000 / 2000 = 472 high, and
        // 1000x1000 is held by the height and becomes 900x900.
        glm::vec2 size;
    } cases[] = {{600, 900, {600, 900}}, {2000, 1000, {944, 472}}, {1000, 1000, {900, 900}}};
    engine::Image* img = app.jogo->intro1.image;
    for (const auto& c : cases) {
        // The third member stays empty, so the cases differ in width and height alone and need no
        // picture file.
        img->texture = std::make_shared<const platform::DecodedImage>(platform::DecodedImage{c.w, c.h, {}});
        app.jogo->calculateSizeDelta(img);
        EXPECT_FLOAT_EQ(img->node()->rect().sizeDelta.x, c.size.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(img->node()->rect().sizeDelta.y, c.size.y) << c.w << "x" << c.h;
    }
}

TEST_F(JogoMedia, SlotsLoadByKindInTheLanguageOfThePanel)
{
    vilmora::Jogodata& j = app.jogo->jogoCarregado.jogo;
    j.media_inicial_1 = "moliceiro.mp4";
    j.media_inicial_1_tipo = "video"; // a Portuguese video with an empty English kind
    // The English name is set but its kind is not, which separates the two: a name alone must not
    // be enough to show the slot, nor may the Portuguese kind stand in.
    j.media_inicial_1_en = "moliceiro.mp4";
    j.media_inicial_2 = "sinos.mp3";
    j.media_inicial_2_tipo = "audio";
    j.media_inicial_2_en = "ria.png";
    j.media_inicial_2_en_tipo = "imagem";

    abrirIntroducao();
    EXPECT_TRUE(app.shown(kIntro + "vplayer1"));
    EXPECT_EQ(app.jogo->intro1.video->component<vilmora::Video_player>()->url, (pasta / "moliceiro.mp4").string());
    EXPECT_TRUE(app.shown(kIntro + "audio_player2"));
    ASSERT_EQ(app.audio.clips.size(), 1u);
    EXPECT_FALSE(app.shown(kIntro + "mediaImage")) << "a video slot shows no image";

    // The page is opened again after the switch so that both slots are chosen afresh. Slot 2 must
    // swap its sound for a picture, and slot 1 must go blank.
    app.lingua.lg = vilmora::EN;
    abrirIntroducao();
    EXPECT_FALSE(app.shown(kIntro + "vplayer1")) << "the empty English kind shows nothing";
    EXPECT_FALSE(app.shown(kIntro + "audio_player2"));
    ASSERT_TRUE(app.shown(kIntro + "mediaImage2"));
    const engine::Image* img = app.jogo->intro2.image;
    ASSERT_TRUE(img->texture);
    // The width identifies the copied ria.png. With the 1.5 ratio used below it is 120 high, so at
    // 944 wide the expected height is about 629.3.
    EXPECT_EQ(img->texture->width, 180);
    // The column's layout sets the width; the height keeps the picture's shape at 944 wide.
    EXPECT_FLOAT_EQ(img->node()->rect().sizeDelta.y, 944.0f / 1.5f);
}

TEST_F(JogoMedia, BackOverAPlayingVideoLeavesTheVideoAndStaysOnThePage)
{
    app.jogo->jogoCarregado.jogo.media_inicial_1 = "moliceiro.mp4";
    app.jogo->jogoCarregado.jogo.media_inicial_1_tipo = "video";
    abrirIntroducao();
    app.jogo->intro1.video->component<vilmora::Video_player>()->gofullscreen();
    app.tick(70); // past the turn
    // Fatal, because the checks below index the first movie.
    ASSERT_EQ(app.movies.movies.size(), 1u);
    app.jogo->clickVoltar();
    EXPECT_TRUE(app.movies.movies[0]->left);
    EXPECT_TRUE(app.shell->calls.empty()) << "no quit question while the video was up";
    // The same back call is repeated once the video has gone, to show that it is handled by the
    // page again and not swallowed a second time.
    app.tick(70);
    app.jogo->clickVoltar();
    EXPECT_EQ(app.shell->calls, std::vector<std::string>{"confirmaSairJogo"}) << "then back is the page's again";
}

TEST_F(JogoMedia, AQuestionsMediaComesBeforeItsAnswers)
{
    engine::Node* content = app.node("Canvas/jogo_panel/panel4/myScrollRect4/content");
    ASSERT_TRUE(content);
    // Gives the position among the direct children, or -1 when the name is absent.
    const auto indice = [&](const char* nome) {
        const auto& filhos = content->children();
        for (std::size_t i = 0; i < filhos.size(); ++i)
            if (filhos[i]->name() == nome)
                return static_cast<int>(i);
        return -1;
    };
    const int respostas = indice("go_objvazio_perguntas");
    ASSERT_GE(respostas, 0);
    for (const char* media : {"mediaImage_perg", "vplayer1_perg", "audio_player1_perg", "mediaImage2_perg",
                              "vplayer2_perg", "audio_player2_perg"}) {
        // Presence is checked before order, because the -1 of a missing node would pass the
        // less-than test below.
        ASSERT_GE(indice(media), 0) << media;
        EXPECT_LT(indice(media), respostas) << media;
    }
}

TEST_F(JogoMedia, PagesWithTheGameFooterEndAboveIt)
{
    // The scroll views of the pages the footer shows over stop at its top, so the end of a page's
    // scroll is never under it.
    abrirIntroducao();
    // The rectangles are read straight afterwards, so the layout must be brought up to date first.
    app.engine.scene().applyLayout();
    const engine::Rect rodape = app.node("Canvas/jogo_panel/footer_jogo")->canvasRect();
    for (const char* pagina : {"intro_quiz/myScrollRect_intro", "panel3/myScrollRect3", "panel4/myScrollRect4",
                               "panel_resp_certa/myScrollRect5", "panel_resp_errada/myScrollRect6"}) {
        const engine::Rect r = app.node(std::string("Canvas/jogo_panel/") + pagina)->canvasRect();
        // y grows downwards here, so y + height is the bottom edge of the scroll view. The half
        // unit absorbs rounding in the layout.
        EXPECT_LE(r.y + r.height, rodape.y + 0.5f) << pagina;
    }
}

TEST_F(JogoMedia, NamesOutsideTheGameFolderLoadNothing)
{
    // The picture really exists one level above the game folder, so an empty slot shows that the
    // name was refused and not merely that the file was missing.
    std::filesystem::copy_file(pasta / "ria.png", pasta.parent_path() / "fora.png");
    vilmora::Jogodata& j = app.jogo->jogoCarregado.jogo;
    j.media_inicial_1 = "../fora.png";
    j.media_inicial_1_tipo = "imagem";
    j.media_inicial_2 = "../../player.fun";
    j.media_inicial_2_tipo = "audio";
    abrirIntroducao();
    EXPECT_FALSE(app.jogo->intro1.image->texture);
    EXPECT_TRUE(app.audio.clips.empty());
    EXPECT_FALSE(app.shown(kIntro + "audio_player2"));
}

TEST_F(JogoMedia, TappedImageOpensFullScreenAndCloses)
{
    app.jogo->jogoCarregado.jogo.media_inicial_1 = "ria.png";
    app.jogo->jogoCarregado.jogo.media_inicial_1_tipo = "imagem";
    abrirIntroducao();
    app.tap(kIntro + "mediaImage");
    const std::string ecra = "Canvas/jogo_panel/panel_fullscrnImage";
    ASSERT_TRUE(app.shown(ecra));
    engine::Image* grande = app.jogo->rawimg_fullscrn;
    // This compares pointers: the full-screen image shares the slot's texture instead of loading
    // another.
    EXPECT_EQ(grande->texture, app.jogo->intro1.image->texture);
    EXPECT_FLOAT_EQ(grande->node()->rect().sizeDelta.x, 944.0f);
    EXPECT_EQ(grande->node()->rect().anchoredPosition, glm::vec2(540.0f, 960.0f));
    app.tap(ecra + "/bt_voltar");
    EXPECT_FALSE(app.shown(ecra));
    EXPECT_TRUE(app.shown(kIntro + "mediaImage"));

    // The closing page's pictures stay where they are.
    app.jogo->jogoCarregado.jogo.media_final_1 = "ria.png";
    app.jogo->jogoCarregado.jogo.media_final_1_tipo = "imagem";
    app.jogo->changePanel(vilmora::PaginaJogo::Final);
    app.tick(30);
    // Without a loaded picture the tap below would prove nothing, as an empty slot has nothing to
    // enlarge.
    ASSERT_TRUE(app.jogo->final1.image->texture);
    app.tap("final_quiz/myScrollRect_final/content/mediaImage_final");
    EXPECT_FALSE(app.shown(ecra));
}

TEST_F(JogoMedia, DirectionsStopTheSoundsAndLeaveTheirButtons)
{
    app.jogo->jogoCarregado.jogo.media_inicial_2 = "sinos.mp3";
    app.jogo->jogoCarregado.jogo.media_inicial_2_tipo = "audio";
    abrirIntroducao();
    ASSERT_EQ(app.audio.clips.size(), 1u);
    // The clip is ended and one tick run first, so that the playing state checked after the tap
    // comes from the tap itself.
    app.audio.clips[0]->finish();
    app.tick();
    app.tap(kIntro + "audio_player2/bt_play");
    ASSERT_TRUE(app.audio.clips[0]->isPlaying());
    app.jogo->changePanel(vilmora::PaginaJogo::Direcoes);
    EXPECT_FALSE(app.audio.clips[0]->isPlaying());
    auto* player = app.jogo->intro2.audio->component<vilmora::Audio_player>();
    // activeSelf reads the node's own flag, so the button can be checked while another page is in
    // front.
    EXPECT_TRUE(player->btstop->node()->activeSelf());
    // Reopening the game list stops them too.
    player->playstop(true);
    ASSERT_TRUE(app.audio.clips[0]->isPlaying());
    app.jogo->init();
    EXPECT_FALSE(app.audio.clips[0]->isPlaying());
}

TEST_F(JogoMedia, FooterOpensTheMapTwiceAsAToggleAndTheArWarning)
{
    abrirIntroducao();
    const std::string mapa = "Canvas/jogo_panel/panel_mapa";
    app.tap("footer_jogo/bt_mapa");
    EXPECT_TRUE(app.shown(mapa));
    EXPECT_TRUE(app.shown("Canvas/MapaOnline"));
    app.tap("footer_jogo/bt_mapa");
    EXPECT_FALSE(app.shown(mapa));
    EXPECT_FALSE(app.shown("Canvas/MapaOnline"));
    // The map is opened a third time so that the AR button has something to close.
    app.tap("footer_jogo/bt_mapa");
    app.tap("footer_jogo/bt_ar_footer");
    EXPECT_FALSE(app.shown(mapa)) << "the AR button closes the map first";
    // The shell records calls in order. Three map taps and one AR tap leave only two map entries,
    // so not every opening and closing is reported, and the AR warning comes last.
    EXPECT_EQ(app.shell->calls, (std::vector<std::string>{"mudaModoMapa emjogo", "mudaModoMapa emjogo",
                                                           "antesDeARoAviso modojogo"}));
    EXPECT_FALSE(app.jogo->bt_sensores_footer->interactable) << "no sensor kit";
}

TEST_F(JogoMedia, LabelsFollowTheLanguageBothWays)
{
    // The game list's headings and the code field's hint are among them.
    for (const char* nome : {"label_pronto_jogar", "label_jogoprivado", "label_descarregar", "footer_txt"})
        EXPECT_TRUE(std::ranges::any_of(app.jogo->rotulos, [&](const auto& r) { return r.second == nome; })) << nome;
    // Both 1 and 2 must give the English text, since any value but 0 counts as English here.
    // Ending on 0 checks that the labels also turn back to Portuguese.
    for (int lg : {1, 2, 0}) {
        app.jogo->changeLg(lg);
        for (const auto& [texto, nome] : app.jogo->rotulos) {
            const vilmora::LgText par = app.textos.get("jogo", nome);
            EXPECT_EQ(texto->text, lg != 0 ? par.en : par.pt) << nome << " " << lg;
        }
    }
}

TEST_F(JogoMedia, NoLabelOfThePanelStaysPortugueseInEnglish)
{
    // Every fixed text of the panel, its pages and footers, walked on the screen itself, so a label
    // that the language table misses shows here.
    std::set<std::string> portugues;
    // Keys whose two texts are equal are left out, because such a word is correct in English too
    // and would fail the walk below.
    for (const std::string& nome : app.textos.keys("jogo"))
        if (const vilmora::LgText r = app.textos.get("jogo", nome); r.pt != r.en)
            portugues.insert(std::string(r.pt));
    // These are added by hand so that the check does not rest on the table alone: a label with no
    // entry there is still caught if it shows one of these words.
    for (const char* texto : {"Teste sem sensor", "Localização", "Fechar", "Jogar", "Submeter", "Continuar"})
        portugues.insert(texto);
    app.jogo->changeLg(1);
    app.node("Canvas/jogo_panel")->walk([&](engine::Node& n) {
        if (const auto* t = n.component<engine::Text>()) {
            // The whole text is compared, so a Portuguese word inside a longer label is not
            // noticed.
            EXPECT_FALSE(portugues.contains(t->text)) << n.name() << ": " << t->text;
        }
    });
}

} // namespace
