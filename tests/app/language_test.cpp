// Every fixed text of the shell in both languages, and the stored language.

#include "app_harness.h"

#include "app/pontuacoes.h"
#include "engine/image.h"

namespace apptest {
namespace {

// The launch warning is left open: texts are read from their nodes, whether or not their panel is
// showing. A test that taps the menu has to dismiss the warning itself.
struct Lingua : ::testing::Test {
    void SetUp() override
    {
        app.installArPack();
        ASSERT_NO_FATAL_FAILURE(app.launch());
    }
    AppHarness app;
};

const std::string M = "Canvas/menugeral_panel/";
// The two slides of a panel differ in every level of the path down to the content node, hence a
// prefix for each.
const std::string CJ1 = "Canvas/comojogar_panel/panel_slide1/myScrollRect1/content/";
const std::string CJ2 = "Canvas/comojogar_panel/panel_slide2/myScrollRect2/content/";
const std::string CR1 = "Canvas/creditos_panel/panel_slide1/myScrollRect1/content/";
const std::string CR2 = "Canvas/creditos_panel/panel_slide2/myScrollRect2/content/";
const std::string ML = "Canvas/modolivre_panel/";
const std::string PO = "Canvas/pontuacoes_panel/";

TEST_F(Lingua, EveryFixedTextInBothLanguages)
{
    // One row per node with both texts side by side. A new fixed text needs only a new row, and a
    // node that is not rewritten on a change of language fails in one of the two rounds.
    static const struct {
        std::string node;
        const char* pt;
        const char* en;
    } cases[] = {
        {M + "bt_novojogo/label_bt_novojogo", "Novo jogo", "New game"},
        {M + "bt_modolivre/label_bt_modolivre", "Modo livre", "Explore freely"},
        {M + "bt_pontuacoes/label_bt_pontuacoes", "Pontuações", "Score"},
        {M + "bt_comojogar/label_bt_comojogar", "Como jogar", "How to play"},
        {M + "bt_creditos/label_bt_creditos", "Créditos", "Credits"},
        {M + "bt_sair/label_bt_sair", "Sair", "Exit"},
        {M + "bt_politicaprivacidade/label_bt_politicaprivacidade", "Política de privacidade", "Privacy policy"},
        {"Canvas/comojogar_panel/header/titulo", "Como jogar", "How to play"},
        {CJ1 + "h2_modojogo", "Modo jogo", "Game mode"},
        {CJ1 + "bt_continuar/bt_continuar_label", "Continuar", "Continue"},
        {CJ2 + "h2_modolivre", "Modo livre", "Explore freely"},
        {CJ2 + "bt_sair/bt_continuar_label2", "Sair", "Exit"},
        {"Canvas/creditos_panel/header/titulo", "Créditos", "Credits"},
        {CR1 + "h2_texto", "Sobre o Vilmora", "About the Vilmora"},
        {CR1 + "bt_continuar/bt_continuar_label", "Continuar", "Continue"},
        {CR2 + "bt_sair/bt_continuar_label2", "Sair", "Exit"},
        {CR2 + "texto_udi", "Unidades de investigação", "Research units"},
        {CR2 + "texto_dt", "Desenvolvimento técnico", "Technical development"},
        {CR2 + "texto_finan", "Financiamento", "Funding"},
        {ML + "header/titulo", "Modo livre", "Explore freely"},
        {ML + "subtitulo", "Pontos de interesse nas proximidades", "Nearby points of interest"},
        {ML + "card_info/info_ar",
         "Visitem os pontos de interesse e encontrem recursos multimédia vários, como Realidade Aumentada (RA). Os "
         "marcadores de RA podem ser: placas, azulejos, painéis informativos, monumentos…\nCliquem em RA e apontem "
         "para o marcador.",
         "Visit the points of interest and find several multimedia resources, such as Augmented Reality (AR). The AR "
         "markers may be: signs, tiles, information panels, monuments…\nClick on AR and point to the marker."},
        {PO + "header/titulo", "Pontuações", "Score"},
        {PO + "card_pontos/ui_pontuacao", "Pontuação", "Score"},
        {PO + "card_pontos_ra/ui_pontuacao_ra", "Pontuação com R.A.", "Score with A.R."},
        {PO + "card_correta_incorreta/ui_corretas_incorretas", "Questões corretas e incorretas",
         "Right and wrong answers"},
        {PO + "card_tempo/ui_tempojogo", "Tempo de jogo", "Time of play"},
        {"Canvas/aviso_panel/card/aviso_text",
         "Prestem atenção à vossa volta. Não entrem em áreas perigosas enquanto jogam o Vilmora.",
         "Pay attention to your surroundings. Don't enter dangerous areas while playing Vilmora."},
        {"Canvas/avisoARcena/card/avisoARcena_text",
         "Para as crianças, antes de usarem o modo RA certifiquem-se que há um adulto de confiança a "
         "supervisionar-vos.",
         "For children, before using the AR mode, make sure there is a trusted adult supervising you."},
    };
    // The app starts in Portuguese, so beginning with English makes both rounds depend on
    // changeLg. In the reverse order the Portuguese round could pass on the texts already set at
    // launch, without proving that switching back works.
    for (vilmora::Linguas lg : {vilmora::EN, vilmora::PT}) {
        app.manager->changeLg(lg);
        for (const auto& c : cases)
            EXPECT_EQ(app.text(c.node), lg == vilmora::EN ? c.en : c.pt) << c.node << " lg " << lg;
        // The free mode's AR button, which its text names, reads "AR" in English.
        EXPECT_EQ(app.node(ML + "bt_ar")->component<engine::Image>()->picture,
                  lg == vilmora::EN ? "Images/logo_ar_en" : "Images/logo_ar_pt");
    }
}

TEST_F(Lingua, LongTextsStartAndEndAsWritten)
{
    // Only the two ends are compared, which is enough to notice a text that is cut short, swapped
    // with another or in the wrong language, without repeating whole paragraphs here. The endings
    // of the credits differ by design: the Portuguese one closes with a plain address after a line
    // break, the English one with link markup and a full stop.
    static const struct {
        std::string node;
        vilmora::Linguas lg;
        const char* start;
        const char* end;
    } cases[] = {
        {CJ1 + "texto", vilmora::PT, "Este é um jogo pensado", "vão chegar ao fim com a melhor pontuação!"},
        {CJ1 + "texto", vilmora::EN, "This is a game designed", "you will reach the end with the best score!"},
        {CJ2 + "texto2", vilmora::PT, "Este é um modo que vos permite", "Boas experiências aumentadas!"},
        {CJ2 + "texto2", vilmora::EN, "This is a mode that allows you", "Good augmented experiences!"},
        {CR1 + "texto", vilmora::PT, "O projeto visa promover", "Saber mais em:<br>https://localhost:8443"},
        {CR1 + "texto", vilmora::EN, "The project aims to promote",
         "Learn more at <link=\"https://localhost:8443\">https://localhost:8443</link>."},
    };
    for (const auto& c : cases) {
        app.manager->changeLg(c.lg);
        const std::string t = app.text(c.node);
        // rfind with position 0 looks at the very beginning only, so it yields 0 for a match there
        // and npos otherwise.
        EXPECT_EQ(t.rfind(c.start, 0), 0u) << c.node << " lg " << c.lg;
        // With a text shorter than its expected end, the unsigned subtraction below would wrap
        // round to a huge position and substr would throw. Stopping here reports a plain failure
        // instead.
        ASSERT_GE(t.size(), std::string(c.end).size());
        EXPECT_EQ(t.substr(t.size() - std::string(c.end).size()), c.end) << c.node << " lg " << c.lg;
    }
}

TEST_F(Lingua, PtWhileAlreadyPtStillStoresAndRewrites)
{
    // The language buttons are on the menu, which the warning covers until it is dismissed.
    app.tap("Canvas/aviso_panel/card/bt_avisovoltar");
    const std::string label = M + "bt_sair/label_bt_sair";
    // A marker text that no language has: if choosing the language already in force were treated
    // as nothing to do, the x would still be there after the tap.
    app.node(label)->component<engine::Text>()->setText("x");
    // The file is changed without the manager's knowledge. Storing the language must therefore
    // read the player again and change only lg; writing back data kept since the launch would turn
    // the 77 points into the old total.
    vilmora::PlayerData data = app.storedPlayer();
    data.pontos_total = 77; // a game finished since the launch
    app.storePlayer(data);
    app.tap(M + "bt_pt");
    EXPECT_EQ(app.text(label), "Sair");
    EXPECT_EQ(app.storedPlayer().pontos_total, 77);

    app.tap(M + "bt_en");
    EXPECT_EQ(app.text(label), "Exit");
    // English is stored as 1, the value from which the next launch takes its language. The points
    // have to survive this real change just as they did the repeated choice.
    EXPECT_EQ(app.storedPlayer().lg, 1);
    EXPECT_EQ(app.storedPlayer().pontos_total, 77);
}

TEST_F(Lingua, ScoresLogoFollowsTheLanguage)
{
    // English first, then back, for the logo must change in both directions. These are the same
    // two pictures that the free mode's AR button uses.
    app.manager->changeLg(vilmora::EN);
    EXPECT_EQ(app.manager->pontuacoes->ri->picture, "Images/logo_ar_en");
    app.manager->changeLg(vilmora::PT);
    EXPECT_EQ(app.manager->pontuacoes->ri->picture, "Images/logo_ar_pt");
}

} // namespace
} // namespace apptest
