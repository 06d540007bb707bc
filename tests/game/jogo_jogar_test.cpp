// Playing a game on the real main screen: the pages in order, the questions and their judging, the
// records written after each answer, the continue of an unfinished game and the statistics upload.

#include "app/app_harness.h"

#include "content/storage_paths.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/toggle.h"
#include "game/jogo.h"
#include "game/registos.h"

namespace {

using apptest::AppHarness;

// Builds a question whose four option texts are the same in both languages. The number of true
// flags in `certas` also decides how the question is asked: with two the tests below meet ticks
// and a submit button, with one or none they meet plain option buttons.
vilmora::Questaodata questao(int id, std::array<bool, 4> certas, std::array<const char*, 4> opcoes = {"A", "B", "C", "D"})
{
    vilmora::Questaodata q;
    q.id = id;
    q.questao_pt = "Pergunta " + std::to_string(id);
    q.questao_en = "Question " + std::to_string(id);
    q.opcao_1_pt = q.opcao_1_en = opcoes[0];
    q.opcao_2_pt = q.opcao_2_en = opcoes[1];
    q.opcao_3_pt = q.opcao_3_en = opcoes[2];
    q.opcao_4_pt = q.opcao_4_en = opcoes[3];
    q.isOpc1_correta = certas[0];
    q.isOpc2_correta = certas[1];
    q.isOpc3_correta = certas[2];
    q.isOpc4_correta = certas[3];
    return q;
}

// Sets directions in Portuguese only. The questions are taken by value and moved in, so callers
// can pass a braced list.
vilmora::Marcadordata marcador(int id, std::vector<vilmora::Questaodata> questoes)
{
    vilmora::Marcadordata m;
    m.id = id;
    m.nome_pt = "Marcador " + std::to_string(id);
    m.nome_en = "Marker " + std::to_string(id);
    m.direcoes_pt = "Siga para " + std::to_string(id);
    m.questoes = std::move(questoes);
    return m;
}

// The game used by most tests: marker 1 with a single-choice question (option 1 right, AR content)
// and a multiple-choice one (1 and 3 right); marker 2 with one single-choice question with two options.
vilmora::Marcadorlista jogoDeTeste()
{
    vilmora::Marcadorlista l;
    // The AR content on question 11 is what makes a right answer to it count for AR points as
    // well; the other two questions have none, so 5 is the most AR points this game gives.
    auto ar = questao(11, {true, false, false, false});
    ar.ra_intro = "maum";
    l.data = {marcador(1, {ar, questao(12, {true, false, true, false})}),
              marcador(2, {questao(21, {false, true, false, false}, {"Sim", "Não", "", ""})})};
    // The totals are not worked out from the data, so they must be kept in step with it by hand:
    // two markers holding 2 + 1 questions. The footer shows them as in "1/2" and "0/3".
    l.total = 2;
    l.total_pergs = 3;
    return l;
}

const std::string J = "Canvas/jogo_panel/";
// Ends just before the option number; 1 to 4 is appended to reach a button. The toggle path below
// works in the same way.
const std::string kOpcao = J + "panel4/myScrollRect4/content/go_objvazio_perguntas/grupo_perg_resp/bt_opcao";
const std::string kToggle = J + "panel4/myScrollRect4/content/go_objvazio_perguntas/grupo_perg_resp_multiplas/toggle_bt";
const std::string kSubmeter = J + "panel4/myScrollRect4/content/go_objvazio_perguntas/grupo_perg_resp_multiplas/bt_submeter";
const std::string kCerto = J + "panel_resp_certa/myScrollRect5/content/go_objvazio_certo/bt_certo_continuar";
const std::string kErrado = J + "panel_resp_errada/myScrollRect6/content/go_objvazio_errado/bt_errado_continuar";

// Starts the whole app, closes the notice shown at launch and installs the test game as public
// game 7. The helpers then play through taps on the screen and check what was written through the
// storage, so both ends of each step are covered.
struct JogoJogar : ::testing::Test {
    void SetUp() override
    {
        app.installArPack();
        // The start minute names a game's files, so this fixed time is where the stamp
        // "202405071405" in the tests comes from.
        app.clock.setLocal({2024, 5, 7, 14, 5, 0});
        ASSERT_NO_FATAL_FAILURE(app.launch());
        app.tap("Canvas/aviso_panel/card/bt_avisovoltar");
        jogo = app.node("Jogo")->component<vilmora::Jogo>();
        instalar(7, jogoDeTeste());
    }
    // Installing over an existing id replaces both of its files, which tests use to give game 7
    // other questions. Public and private games with the same id have separate folders, so neither
    // replaces the other.
    void instalar(int id, const vilmora::Marcadorlista& marcadores, vilmora::paths::GameKind kind = vilmora::paths::GameKind::Public)
    {
        const auto pasta = vilmora::paths::gameFolder(app.storage, id, kind);
        std::filesystem::create_directories(pasta);
        vilmora::Jogodata j;
        j.id = id;
        j.nome_pt = "Jogo de teste";
        j.nome_en = "Test game";
        j.name = "Autores";
        ASSERT_TRUE(app.storage.writeText(vilmora::paths::infojogoFile(pasta), vilmora::toJson(j)));
        ASSERT_TRUE(app.storage.writeText(vilmora::paths::marcadoresFile(pasta), vilmora::toJson(marcadores)));
    }
    // Loads the game as its row's play button does and opens its start page.
    void abrir(int id = 7, bool privado = false)
    {
        // The game panel is made active first, then init() puts it back on its list, so a call in
        // the middle of another game also starts over cleanly from the list.
        app.manager->panelactive(app.manager->jogo_panel);
        jogo->init(); // as after the catalogue refresh
        jogo->setJogoAtual_loadMarcadores(id, privado, false);
        settle();
    }
    // Lets slide-ins and hold-back pauses end.
    void settle() { app.tick(80); }
    // For taps that change the page: the next tap needs the new page at rest. Tests that must act
    // while something is still running use app.tap() instead.
    void tapSettled(const std::string& path)
    {
        app.tap(path);
        settle();
    }
    // Goes from the list through start page, introduction and directions to the first question,
    // answering no to the sensor kit. As it opens the game again, calling it after a part-played
    // game starts a new one with its own result file.
    void ateAPrimeiraPergunta()
    {
        abrir();
        tapSettled(J + "panel_slide2/myScrollRect2/content/bt_sensorNao");
        tapSettled(J + "intro_quiz/myScrollRect_intro/content/go_objvazio_intro/bt_continuar");
        tapSettled(J + "panel3/myScrollRect3/content/bt_continuar2");
    }
    // Options count from 1, as on the screen. In a single-choice question the tap itself submits
    // the answer, so the judged page is showing when this returns.
    void responder(int opcao) { tapSettled(kOpcao + std::to_string(opcao)); }
    // Only the submit button changes the page, so the ticks need no settling. An empty list
    // submits without a tick, which the game accepts and judges as wrong.
    void submeter(std::vector<int> marcadas)
    {
        for (int i : marcadas)
            app.tap(kToggle + std::to_string(i));
        tapSettled(kSubmeter);
    }
    // The default stamp is that of a game started at the fixture's clock time. A function
    // returning a value cannot use ASSERT, so an unreadable file is reported with EXPECT and an
    // empty record is returned, which lets the caller's checks go on.
    vilmora::Resultadodata resultado(const std::string& carimbo = "202405071405")
    {
        auto texto = app.storage.readText(vilmora::paths::historialFile(app.storage, carimbo));
        EXPECT_TRUE(texto) << carimbo;
        return texto ? *vilmora::Resultadodata::CreateFromJSON(*texto) : vilmora::Resultadodata{};
    }
    // Reads the progress record straight from disk and dereferences it unchecked, so a game must
    // have started play, or a record must have been stored, before this is called.
    vilmora::MaterialAGravar progresso()
    {
        return *vilmora::MaterialAGravar::CreateFromJSON(*app.storage.readText(vilmora::paths::recresFile(app.storage)));
    }
    // Plays the test game: right, multiple choice right, then `ultima` on the last question.
    void jogarAteAoFim(int ultima)
    {
        // Ends on the closing page, before the results are counted; the caller taps on to the
        // results. Each right answer gives 5 points, so `ultima` = 2 makes 15.
        ateAPrimeiraPergunta();
        responder(1);
        tapSettled(kCerto);
        submeter({1, 3});
        tapSettled(kCerto);
        // The first marker has no more questions, so the game shows the directions to the second
        // one before its question.
        tapSettled(J + "panel3/myScrollRect3/content/bt_continuar2");
        responder(ultima);
        // Option 2 is the right one of question 21, and the right and the wrong page each have
        // their own continue button.
        tapSettled(ultima == 2 ? kCerto : kErrado);
    }

    AppHarness app;
    // Owned by its node in the app's scene; it can be looked up only after launch.
    vilmora::Jogo* jogo = nullptr;
};

TEST_F(JogoJogar, PagesFollowTheGameAndTheClockStartsOnTheDirections)
{
    abrir();
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Inicio);
    EXPECT_EQ(app.text(J + "header/header_txt"), "Jogo de teste");
    tapSettled(J + "panel_slide2/myScrollRect2/content/bt_sensorNao");
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Introducao);
    EXPECT_EQ(app.text(J + "footer_jogo/tempo_txt"), "0:00:00");
    // Waiting on the introduction must not move the clock, as play has not started; the unfinished
    // flag is not set yet either.
    app.tick(120);
    EXPECT_EQ(app.text(J + "footer_jogo/tempo_txt"), "0:00:00");
    EXPECT_FALSE(app.storedPlayer().jogoincompleto);

    tapSettled(J + "intro_quiz/myScrollRect_intro/content/go_objvazio_intro/bt_continuar");
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Direcoes);
    EXPECT_TRUE(jogo->isPlaying);
    EXPECT_TRUE(app.storedPlayer().jogoincompleto);
    EXPECT_EQ(app.text(J + "panel3/myScrollRect3/content/nome_pontointeresse"), "Marcador 1");
    EXPECT_EQ(app.text(J + "footer_jogo/num_marcadores_txt"), "1/2");
    EXPECT_EQ(app.text(J + "footer_jogo/num_perguntas_txt"), "0/3");
    EXPECT_TRUE(app.storage.exists(vilmora::paths::sensordataFile(app.storage, "202405071405")));
    // The result file exists from the first moment of play, with only the game's id filled in and
    // all counts at zero.
    EXPECT_EQ(resultado(), (vilmora::Resultadodata{7}));
    EXPECT_EQ(progresso().ficheiro_historial, "202405071405");
    // 3720 ticks of one second are 62 minutes, or 1:02:00. The settling before them adds a few
    // frames, so the last digit is taken from the shown text itself: anything from 1:02:00 to
    // 1:02:09 passes.
    app.tick(60 * 62, 1.0);
    EXPECT_EQ(app.text(J + "footer_jogo/tempo_txt"), "1:02:0" + app.text(J + "footer_jogo/tempo_txt").substr(6));

    tapSettled(J + "panel3/myScrollRect3/content/bt_continuar2");
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Pergunta);
    // The question counter moves when a question opens, not when it is answered: it was 0/3 on the
    // directions.
    EXPECT_EQ(app.text(J + "footer_jogo/num_perguntas_txt"), "1/3");
}

TEST_F(JogoJogar, SensorKitPageShowsItsLightsOffAndItsTestButtonLeadsOn)
{
    abrir();
    tapSettled(J + "panel_slide2/myScrollRect2/content/bt_sensorSim");
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Sensores);
    EXPECT_TRUE(jogo->IsJogoComSensores);
    for (engine::Image* k : jogo->knob)
        EXPECT_EQ(k->picture, "Images/knob_off");
    EXPECT_FALSE(jogo->bt_blue_continuar->interactable);
    tapSettled(J + "panel_sensores/myScrollRect_sensores/content/bt_fazdecontaqtemsensor");
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Introducao);
    EXPECT_TRUE(jogo->bt_sensores_footer->interactable);
}

// Before the introduction, back goes to the list at once. From the introduction on it asks first,
// and the page stays as it is until the question is answered.
TEST_F(JogoJogar, BackByPage)
{
    using P = vilmora::PaginaJogo;
    static const struct {
        P pagina;
        const char* sensor; // the start page's answer, or null to stay on it
        bool pergunta;      // the quit question comes up
        P depois;
    } cases[] = {{P::Inicio, nullptr, false, P::Lista},
                 {P::Sensores, "bt_sensorSim", false, P::Lista},
                 {P::Introducao, "bt_sensorNao", true, P::Introducao}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pagina));
        abrir();
        if (c.sensor)
            tapSettled(J + "panel_slide2/myScrollRect2/content/" + c.sensor);
        ASSERT_EQ(jogo->pagina, c.pagina);
        tapSettled(J + "header/bt_voltar");
        EXPECT_EQ(app.shown(apptest::kConfirm), c.pergunta);
        EXPECT_EQ(jogo->pagina, c.depois);
        if (c.pergunta) {
            EXPECT_EQ(app.text(apptest::kQuestion), "Deseja sair do jogo?");
            tapSettled(apptest::kBtF);
        }
        // panel_slide1 is the list. After a quit question it must still be hidden, which shows
        // that the button tapped above declined to leave.
        EXPECT_EQ(app.shown(J + "panel_slide1"), !c.pergunta);
    }
}

// Each page's controller opens its own panel: through a whole game, the current page's panel is the
// only page panel showing.
TEST_F(JogoJogar, EachPageShowsItsOwnPanelAndNoOther)
{
    using P = vilmora::PaginaJogo;
    // Every page's panel, as the screen names them.
    static const char* const kPaineis[] = {"panel_slide1", "panel_slide2", "intro_quiz", "panel3", "panel4",
                                           "panel_resp_certa", "panel_resp_errada", "panel_final", "panel_final_2",
                                           "final_quiz", "panel_sensores"};
    const std::string continuar = J + "panel3/myScrollRect3/content/bt_continuar2";
    // One continuous game: each row starts from the page the row before it ended on, so their
    // order matters. The row that ticks only toggle 1 answers wrongly on purpose, since question
    // 12 needs 1 and 3, and so brings up the wrong-answer page as well.
    const struct {
        std::vector<std::string> toques;
        P pagina;
        const char* painel;
    } passos[] = {
        {{}, P::Inicio, "panel_slide2"},
        {{J + "panel_slide2/myScrollRect2/content/bt_sensorNao"}, P::Introducao, "intro_quiz"},
        {{J + "intro_quiz/myScrollRect_intro/content/go_objvazio_intro/bt_continuar"}, P::Direcoes, "panel3"},
        {{continuar}, P::Pergunta, "panel4"},
        {{kOpcao + "1"}, P::RespostaCerta, "panel_resp_certa"},
        {{kCerto}, P::Pergunta, "panel4"},
        {{kToggle + "1", kSubmeter}, P::RespostaErrada, "panel_resp_errada"},
        {{kErrado}, P::Direcoes, "panel3"},
        {{continuar, kOpcao + "2"}, P::RespostaCerta, "panel_resp_certa"},
        {{kCerto}, P::Final, "final_quiz"},
        {{J + "final_quiz/myScrollRect_final/content/go_objvazio_msnfinal/bt_continuar_final"}, P::Resultados, "panel_final"},
        {{J + "panel_final/myScrollRect_resultados/content/bt_continuar3"}, P::Autores, "panel_final_2"},
    };
    // The results page uploads the game, and its wait window stays over the page until an answer
    // arrives.
    app.http.repliesByUrl[app.manager->Url_api() + "saveEstatistica"] = fakes::FakeHttp::Reply::text("ok");
    abrir();
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.painel);
        for (const std::string& toque : passo.toques)
            tapSettled(toque);
        app.tick(5); // the results page's wait window closes
        EXPECT_EQ(jogo->pagina, passo.pagina);
        for (const char* painel : kPaineis)
            EXPECT_EQ(app.shown(J + painel), std::string(painel) == passo.painel) << painel;
    }
}

TEST_F(JogoJogar, SingleChoiceOffersOptionsOneAndTwoAndTheFilledOthers)
{
    // Options 1 and 2 are offered even when their texts are empty, as the last row shows; 3 and 4
    // appear only with a text, each on its own, so a gap at 3 does not hide 4.
    static const struct {
        std::array<const char*, 4> opcoes;
        std::array<bool, 4> mostradas;
    } cases[] = {{{"A", "B", "", ""}, {true, true, false, false}},
                 {{"A", "B", "", "D"}, {true, true, false, true}},
                 {{"", "", "C", "D"}, {true, true, true, true}}};
    for (const auto& c : cases) {
        vilmora::Marcadorlista l;
        // With no option marked right the question still counts as single choice, so buttons
        // appear and not toggles, and whatever is tapped is wrong.
        l.data = {marcador(1, {questao(1, {false, false, false, false}, c.opcoes)})};
        l.total = l.total_pergs = 1;
        instalar(7, l);
        ateAPrimeiraPergunta();
        EXPECT_FALSE(app.shown(kToggle + "1"));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(app.shown(kOpcao + std::to_string(i + 1)), c.mostradas[i]) << i + 1;
        responder(1); // no option is right
        EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::RespostaErrada);
    }
}

TEST_F(JogoJogar, MultipleChoiceIsRightOnlyWithExactlyTheRightTicks)
{
    // Too few ticks, too many and none at all are each wrong. The answer is recorded as the ticked
    // numbers joined by commas, whether it was right or not.
    static const struct {
        std::vector<int> marcadas;
        const char* resposta;
        vilmora::PaginaJogo pagina;
    } cases[] = {{{1, 3}, "1,3", vilmora::PaginaJogo::RespostaCerta},
                 {{1}, "1", vilmora::PaginaJogo::RespostaErrada},
                 {{1, 2, 3}, "1,2,3", vilmora::PaginaJogo::RespostaErrada},
                 {{}, "", vilmora::PaginaJogo::RespostaErrada}};
    vilmora::Marcadorlista l;
    l.data = {marcador(1, {questao(12, {true, false, true, false})})};
    l.total = l.total_pergs = 1;
    instalar(7, l);
    for (const auto& c : cases) {
        ateAPrimeiraPergunta();
        EXPECT_EQ(app.text(kSubmeter + "/label_bt_submeter"), "Submeter");
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(app.shown(kToggle + std::to_string(i)));
        submeter(c.marcadas);
        EXPECT_EQ(jogo->pagina, c.pagina) << c.resposta;
        // A new game clears the history: without that, the second round would find two entries
        // here.
        ASSERT_EQ(jogo->lista_historicos.size(), 1u);
        EXPECT_EQ(jogo->lista_historicos[0].resp_id, c.resposta);
    }
}

TEST_F(JogoJogar, EachAnswerIsCountedAndSavedAndTheResultsAddToThePlayer)
{
    app.http.repliesByUrl[app.manager->Url_api() + "saveEstatistica"] = fakes::FakeHttp::Reply::text("ok");
    ateAPrimeiraPergunta();
    // Gives the game a playing time that shows up in both places: whole minutes in the result file
    // and 0:02 with some seconds on the results page.
    app.tick(150, 1.0);
    responder(1);
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::RespostaCerta);
    auto m = progresso();
    EXPECT_EQ(m.resp_corretas, 1);
    EXPECT_EQ(m.perg_com_ra, 1);
    // The saved position already points at the next question, so a continue after this moment does
    // not ask question 11 again.
    EXPECT_EQ(m.index_pergunta, 1);
    EXPECT_EQ(m.indexperg_acumulativa, 1);
    // An entry is the question's id, the answer and a third part that is empty here, separated by
    // colons; further entries are joined with a bar.
    EXPECT_EQ(m.historico, "11:1:");
    auto r = resultado();
    EXPECT_EQ(r.pontos, 5);
    EXPECT_EQ(r.pontos_ra, 5);
    EXPECT_EQ(r.tempo_minutos, 3); // a little over 150 s
    EXPECT_FALSE(r.completo);

    tapSettled(kCerto);
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Pergunta);
    // Only one of the two right ticks, so the answer is wrong. A wrong answer takes away one
    // point: this one and the next bring the score from 5 to 5 - 1 - 1 = 3.
    submeter({1});
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::RespostaErrada);
    tapSettled(kErrado);
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Direcoes);
    EXPECT_EQ(app.text(J + "footer_jogo/num_marcadores_txt"), "2/2");
    tapSettled(J + "panel3/myScrollRect3/content/bt_continuar2");
    // Options 3 and 4 of question 21 have no text and are not offered.
    EXPECT_FALSE(app.shown(kOpcao + "3"));
    responder(1);
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::RespostaErrada);
    EXPECT_TRUE(jogo->fromErrado);
    tapSettled(kErrado);
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Final);
    EXPECT_FALSE(jogo->isPlaying);
    // Equal to the number of markers, one past the last index. This is how the record says that
    // only the closing page is left.
    EXPECT_EQ(progresso().index_marcador, 2);

    // Gives the player earlier points just before the results are counted, to show that they are
    // added to and not replaced: 10 + 3 = 13. The AR points start from zero and become 5.
    app.storePlayer({.pontos_total = 10, .jogoincompleto = true});
    tapSettled(J + "final_quiz/myScrollRect_final/content/go_objvazio_msnfinal/bt_continuar_final");
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Resultados);
    const std::string R = J + "panel_final/myScrollRect_resultados/content/";
    EXPECT_EQ(app.text(R + "card_pontuacao_valor/pontuacao_valor"), "3");
    EXPECT_EQ(app.text(R + "card_pontuacaoRA_valor/pontuacaoRA_valor"), "5");
    EXPECT_EQ(app.text(R + "card_correta_incorreta_valor/correta_incorreta_valor"), "1/2");
    // The seconds depend on how many frames the taps took, so only hours and minutes are compared.
    EXPECT_EQ(app.text(R + "card_tempo_valor/tempo_valor").substr(0, 5), "0:02:");
    const vilmora::PlayerData p = app.storedPlayer();
    EXPECT_EQ(p.pontos_total, 13);
    EXPECT_EQ(p.pontos_ra_total, 5);
    EXPECT_EQ(p.resp_corretas_total, 1);
    EXPECT_EQ(p.resp_erradas_total, 2);
    EXPECT_FALSE(p.jogoincompleto);

    ASSERT_EQ(app.http.requests.size(), 1u);
    const auto& pedido = app.http.requests[0];
    // The handler is required only when the manager has certificates; without them the check
    // passes either way.
    EXPECT_TRUE(pedido.certificateHandler || !app.manager->certificados());
    std::vector<std::string> nomes;
    for (const auto& f : pedido.fields)
        nomes.push_back(f.name);
    EXPECT_EQ(nomes, (std::vector<std::string>{"jogo_id", "pontos", "pontos_ra", "resp_corretas", "resp_erradas", "tempo", "historico"}));
    EXPECT_EQ(pedido.field("pontos"), "3");
    EXPECT_EQ(pedido.field("historico"), "11:1:|12:1:|21:1:");
    // The upload is still waiting here. The ticks that follow deliver the answer, which closes the
    // window and marks the result as sent.
    EXPECT_EQ(app.text(apptest::kMsn), "Um momento, por favor.");
    app.tick(5);
    EXPECT_FALSE(app.shown(apptest::kWindow));
    r = resultado();
    EXPECT_TRUE(r.completo);
    EXPECT_TRUE(r.enviado);
    EXPECT_EQ(r.pontos, 3);
}

// A player record that cannot be read at the moment (an I/O error) may still hold the player's
// scores: no write of the game replaces it, and once it reads again the next game adds to it.
TEST_F(JogoJogar, APlayerRecordThatCannotBeReadIsNeverSavedOver)
{
    app.storePlayer({.username = "grupo", .pontos_total = 40, .resp_corretas_total = 8, .tempo_minutos = 90});
    const auto ficheiro = vilmora::paths::playerFile(app.storage);
    // Taken before reads begin to fail, for a byte-by-byte comparison after the game.
    const auto antes = app.storage.readBytes(ficheiro);
    ASSERT_TRUE(antes);
    // Only reads made through the fault layer fail. The test itself still reads the file through
    // app.storage, which is how it can prove that the bytes did not change.
    app.faults.failingReads[ficheiro.string()] = "Input/output error";

    jogarAteAoFim(2);
    tapSettled(J + "final_quiz/myScrollRect_final/content/go_objvazio_msnfinal/bt_continuar_final");
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Resultados);
    const std::string R = J + "panel_final/myScrollRect_resultados/content/";
    EXPECT_EQ(app.text(R + "card_pontuacao_valor/pontuacao_valor"), "15"); // the game's own points
    EXPECT_EQ(app.storage.readBytes(ficheiro).value(), antes.value());
    EXPECT_TRUE(app.log.containsPart("so as not to replace a file that could not be read"));

    app.faults.failingReads.clear();
    // This game alone is added to the old record: 40 + 15 = 55 points and 8 + 3 = 11 right
    // answers. The game played while the record was unreadable left nothing in it.
    jogarAteAoFim(2);
    tapSettled(J + "final_quiz/myScrollRect_final/content/go_objvazio_msnfinal/bt_continuar_final");
    const vilmora::PlayerData p = app.storedPlayer();
    EXPECT_EQ(p.username, "grupo");
    EXPECT_EQ(p.pontos_total, 55);
    EXPECT_EQ(p.resp_corretas_total, 11);
    EXPECT_FALSE(p.jogoincompleto);
}

TEST_F(JogoJogar, UploadOutcomes)
{
    // A refused upload and a missing network end alike: the result stays unsent and the page says
    // that it will go later. A private game also stays unsent, but makes no request and shows no
    // notice, since it is not meant to be sent.
    static const struct {
        const char* nome;
        std::optional<fakes::FakeHttp::Reply> resposta; // none: no network
        bool privado;
        std::size_t pedidos;
        bool enviado;
        bool aviso; // the results page says the results will be sent later
    } cases[] = {
        {"200", fakes::FakeHttp::Reply::text("ok"), false, 1, true, false},
        {"500", fakes::FakeHttp::Reply::text("erro", 500), false, 1, false, true},
        {"sem rede", std::nullopt, false, 0, false, true},
        {"privado", fakes::FakeHttp::Reply::text("ok"), true, 0, false, false},
    };
    const std::string aviso = J + "panel_final/myScrollRect_resultados/content/aviso_envio";
    for (const auto& c : cases) {
        // Each case's game is the only unsent one.
        std::filesystem::remove_all(vilmora::paths::historialFolder(app.storage));
        app.http.requests.clear();
        app.http.reachable = c.resposta.has_value();
        if (c.resposta)
            app.http.repliesByUrl[app.manager->Url_api() + "saveEstatistica"] = *c.resposta;
        // jogarAteAoFim() opens the public game, so the same moves are spelled out here after
        // opening the private one.
        if (c.privado) {
            instalar(7, jogoDeTeste(), vilmora::paths::GameKind::Private);
            abrir(7, true);
            tapSettled(J + "panel_slide2/myScrollRect2/content/bt_sensorNao");
            tapSettled(J + "intro_quiz/myScrollRect_intro/content/go_objvazio_intro/bt_continuar");
            tapSettled(J + "panel3/myScrollRect3/content/bt_continuar2");
            responder(1);
            tapSettled(kCerto);
            submeter({1, 3});
            tapSettled(kCerto);
            tapSettled(J + "panel3/myScrollRect3/content/bt_continuar2");
            responder(2);
            tapSettled(kCerto);
        } else {
            jogarAteAoFim(2);
        }
        tapSettled(J + "final_quiz/myScrollRect_final/content/go_objvazio_msnfinal/bt_continuar_final");
        app.tick(5);
        EXPECT_EQ(app.http.requests.size(), c.pedidos) << c.nome;
        EXPECT_FALSE(app.shown(apptest::kWindow)) << c.nome;
        // The stamp is asked of the game instead of assumed, because several games are played here
        // within the same clock minute.
        const auto r = resultado(jogo->nomeficheiro);
        EXPECT_TRUE(r.completo) << c.nome;
        EXPECT_EQ(r.enviado, c.enviado) << c.nome;
        EXPECT_EQ(r.pontos, 15) << c.nome;
        EXPECT_EQ(r.privado, c.privado) << c.nome;
        EXPECT_EQ(app.shown(aviso), c.aviso) << c.nome;
        if (c.aviso) {
            EXPECT_EQ(app.text(aviso), "Sem ligação: os resultados serão enviados quando houver rede.") << c.nome;
        }
    }

    // In English.
    app.manager->changeLg(vilmora::EN);
    app.http.reachable = false;
    jogarAteAoFim(2);
    tapSettled(J + "final_quiz/myScrollRect_final/content/go_objvazio_msnfinal/bt_continuar_final");
    EXPECT_EQ(app.text(aviso), "No connection: the results will be sent when there is a network.");
}

TEST_F(JogoJogar, AnUploadFinishingLateWritesItsOwnGamesFile)
{
    // The progress steps hold the answer back for several ticks, long enough for a second game to
    // start while the upload is still under way.
    auto atrasada = fakes::FakeHttp::Reply::text("ok").withProgress({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95});
    app.http.replies.push(atrasada);
    jogarAteAoFim(2);
    // A plain tap, because the 80 ticks of settling would let the upload finish before the second
    // game starts.
    app.tap(J + "final_quiz/myScrollRect_final/content/go_objvazio_msnfinal/bt_continuar_final");
    const std::string primeiro = jogo->nomeficheiro;
    // A second game starts before the answer comes.
    jogo->isPlaying = false;
    // Entering the directions while no game is playing is what starts one, so this jumps straight
    // to the moment when a new stamp is taken.
    jogo->changePanel(vilmora::PaginaJogo::Direcoes);
    ASSERT_NE(jogo->nomeficheiro, primeiro);
    app.tick(20);
    // The late answer must mark the game it was sent for, not the one now on the screen, whose
    // file must still be unsent and at zero points.
    EXPECT_TRUE(resultado(primeiro).enviado);
    EXPECT_EQ(resultado(primeiro).pontos, 15);
    EXPECT_FALSE(resultado(jogo->nomeficheiro).enviado);
    EXPECT_EQ(resultado(jogo->nomeficheiro).pontos, 0);
}

TEST_F(JogoJogar, TwoGamesStartedInTheSameMinuteKeepBothResultFiles)
{
    ateAPrimeiraPergunta();
    responder(1);
    ateAPrimeiraPergunta(); // the list opened again: a new game in the same minute
    // The stamp of the clock's minute is already taken by the first game's file, so the second
    // game moves on to the next minute instead of writing over it.
    EXPECT_EQ(jogo->nomeficheiro, "202405071406");
    EXPECT_EQ(resultado("202405071405").resp_corretas, 1);
    EXPECT_EQ(resultado("202405071406"), (vilmora::Resultadodata{7}));
}

TEST_F(JogoJogar, AMarkerWithoutQuestionsShowsTheErrorWindow)
{
    // The marker opens its directions as usual; the lack of questions is only met on going on to
    // the question page, and no answer is recorded.
    vilmora::Marcadorlista l;
    l.data = {marcador(1, {})};
    l.total = 1;
    instalar(7, l);
    ateAPrimeiraPergunta();
    EXPECT_TRUE(app.shown(apptest::kWindow));
    EXPECT_EQ(app.text(apptest::kMsn), "O marcador não tem questões.");
    EXPECT_TRUE(jogo->lista_historicos.empty());
}

// Adds an unfinished game found at start: a progress record on disk together with the player's
// unfinished flag, and the player's yes to continuing it.
struct JogoContinuar : JogoJogar {
    void guardar(vilmora::MaterialAGravar m)
    {
        // The record goes first and the flag after it, in the order the game itself uses, so the
        // flag does not stand without a record to continue from.
        ASSERT_TRUE(vilmora::MaterialAGravar::saveit(app.storage, m));
        app.storePlayer({.jogoincompleto = true});
    }
    void continuar()
    {
        app.manager->confirmaContinuarJogo(true);
        settle();
    }
};

TEST_F(JogoContinuar, OpensTheSavedMarkerWithItsCountersAndClock)
{
    // Indexes count from zero: marker 0 and question 1 mean that the first question of "Marcador
    // 1" is answered and question 12 comes next. The time is in seconds.
    guardar({.idDB = 7, .index_marcador = 0, .index_pergunta = 1, .indexperg_acumulativa = 1, .perg_com_ra = 1,
             .resp_corretas = 1, .tempo = 95, .historico = "11:1:", .ficheiro_historial = "202405071201"});
    continuar();
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Direcoes);
    EXPECT_EQ(app.text(J + "panel3/myScrollRect3/content/nome_pontointeresse"), "Marcador 1");
    EXPECT_EQ(app.text(J + "footer_jogo/num_perguntas_txt"), "1/3");
    EXPECT_EQ(app.text(J + "footer_jogo/tempo_txt"), "0:01:36"); // 95 s and the frames since
    EXPECT_EQ(jogo->lista_historicos, (std::vector<vilmora::Historicodata>{{11, "1", ""}}));
    tapSettled(J + "panel3/myScrollRect3/content/bt_continuar2");
    EXPECT_TRUE(app.shown(kToggle + "1")); // the second question of the marker
    submeter({1, 3});
    const auto r = resultado("202405071201");
    // One right answer from the record and one given now. The AR points stay at 5, as question 12
    // has no AR content, and the new answer is appended to the saved history.
    EXPECT_EQ(r.resp_corretas, 2);
    EXPECT_EQ(r.pontos_ra, 5);
    EXPECT_EQ(r.historico, "11:1:|12:1,3:");
}

// The continued game writes on in its own result file and keeps it private when it was, so that the
// background upload never sends it as a public game's.
TEST_F(JogoContinuar, AContinuedPrivateResultStaysPrivate)
{
    // The record carries no private mark, so the result file stored below is the only place where
    // the continued game can learn that it is private.
    guardar({.idDB = 7, .index_marcador = 1, .indexperg_acumulativa = 2, .resp_corretas = 2, .tempo = 60,
             .ficheiro_historial = "202405071201"});
    vilmora::Resultadodata privado{7, 10};
    privado.privado = true;
    std::filesystem::create_directories(vilmora::paths::historialFolder(app.storage));
    ASSERT_TRUE(app.storage.writeText(vilmora::paths::historialFile(app.storage, "202405071201"), vilmora::toJson(privado)));
    // An answer is ready on purpose: with it in place, the absence of any request can only come
    // from the game being private.
    app.http.repliesByUrl[app.manager->Url_api() + "saveEstatistica"] = fakes::FakeHttp::Reply::text("ok");
    continuar();
    tapSettled(J + "panel3/myScrollRect3/content/bt_continuar2");
    responder(2);
    tapSettled(kCerto);
    tapSettled(J + "final_quiz/myScrollRect_final/content/go_objvazio_msnfinal/bt_continuar_final");
    app.tick(5);
    const auto r = resultado("202405071201");
    EXPECT_TRUE(r.completo);
    EXPECT_TRUE(r.privado);
    EXPECT_FALSE(r.enviado);
    EXPECT_TRUE(app.http.requests.empty());
    EXPECT_FALSE(app.shown(J + "panel_final/myScrollRect_resultados/content/aviso_envio"));
}

TEST_F(JogoContinuar, APositionPastTheLastMarkerOpensTheClosingPage)
{
    // The test game has markers 0 and 1, so 2 is the position saved after the last answer. Three
    // right answers make 15 points and 300 s make 5 minutes.
    guardar({.idDB = 7, .index_marcador = 2, .indexperg_acumulativa = 3, .resp_corretas = 3, .tempo = 300,
             .ficheiro_historial = "202405071201"});
    continuar();
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Final);
    EXPECT_TRUE(app.shown(J + "final_quiz"));
    tapSettled(J + "final_quiz/myScrollRect_final/content/go_objvazio_msnfinal/bt_continuar_final");
    EXPECT_EQ(resultado("202405071201").pontos, 15);
    EXPECT_EQ(resultado("202405071201").tempo_minutos, 5);
}

// The unfinished flag is written last when play starts: a kill before it leaves no flag, a kill after
// it finds the new game's own progress record and result file.
TEST_F(JogoJogar, StartingPlayWritesTheGamesFilesBeforeTheUnfinishedFlag)
{
    abrir();
    tapSettled(J + "panel_slide2/myScrollRect2/content/bt_sensorNao");
    // Forgets the writes made by launching and opening the game, so the list holds only those made
    // by starting play.
    app.faults.writes.clear();
    tapSettled(J + "intro_quiz/myScrollRect_intro/content/go_objvazio_intro/bt_continuar");
    ASSERT_TRUE(app.storedPlayer().jogoincompleto);
    const auto& w = app.faults.writes;
    const auto flag = std::find(w.begin(), w.end(), "player.fun");
    ASSERT_NE(flag, w.end());
    // The search ends at the flag's first write and returns that same position when nothing is
    // found before it, so inequality means that the file was written earlier.
    EXPECT_NE(std::find(w.begin(), flag, "_recres.json"), flag) << "the progress record comes after the flag";
    EXPECT_NE(std::find(w.begin(), flag, "202405071405.json"), flag) << "the result file comes after the flag";
}

// Play starts after a finished game and stops for good after each of its writes in turn, as a kill
// there would: whatever is on disk, a continue never replays the finished game nor counts it twice.
TEST_F(JogoJogar, AStopAtAnyWriteOfPlayStartNeverReplaysTheFinishedGame)
{
    jogarAteAoFim(2);
    tapSettled(J + "final_quiz/myScrollRect_final/content/go_objvazio_msnfinal/bt_continuar_final");
    ASSERT_EQ(app.storedPlayer().pontos_total, 15);
    // Remembered to recognise the finished game later: a continue that ended up with this stamp
    // would be playing it again.
    const std::string terminado = jogo->nomeficheiro;
    // k is the number of whole-file writes let through before the rest are refused: with 0 nothing
    // of the new game reaches the disk, and each round lets one more through.
    for (int k = 0; k < 4; ++k) {
        app.faults.writesLeft = k;
        ateAPrimeiraPergunta();
        // Lifted again, as after a restart, so that the continue and the clearing of the flag can
        // write.
        app.faults.writesLeft = -1;
        // If the stop came before the flag was written there is nothing to continue, and only the
        // checks on the finished game apply.
        if (app.storedPlayer().jogoincompleto) {
            app.manager->confirmaContinuarJogo(true);
            settle();
            EXPECT_NE(jogo->nomeficheiro, terminado) << k;
            EXPECT_NE(jogo->pagina, vilmora::PaginaJogo::Final) << k;
        }
        // Still the 15 points of the one finished game; counting it again would give 30.
        EXPECT_EQ(app.storedPlayer().pontos_total, 15) << k;
        EXPECT_TRUE(resultado(terminado).completo) << k;
        // The player quits, which clears the flag before the next round.
        (void)app.manager->saves().UpdatePlayer([](vilmora::Player& p) { p.jogoincompleto = false; });
    }
}

// A flag beside the record of a game already played to its results (a kill from an older version, or
// a flag written by hand) is not continued: its points are not counted twice.
TEST_F(JogoContinuar, ARecordOfAFinishedGameIsNotContinued)
{
    guardar({.idDB = 7, .index_marcador = 2, .indexperg_acumulativa = 3, .resp_corretas = 3, .tempo = 300,
             .ficheiro_historial = "202405071201"});
    // Replaces the player stored by guardar(), keeping the flag and adding points, so that a
    // second count would show: 17 + 15 = 32.
    app.storePlayer({.pontos_total = 17, .jogoincompleto = true});
    vilmora::Resultadodata terminado{7, 15};
    terminado.completo = true;
    // Completed and already sent. The last check compares the whole record, so the refused
    // continue must leave the file as it was.
    terminado.enviado = true;
    std::filesystem::create_directories(vilmora::paths::historialFolder(app.storage));
    ASSERT_TRUE(app.storage.writeText(vilmora::paths::historialFile(app.storage, "202405071201"), vilmora::toJson(terminado)));
    continuar();
    EXPECT_FALSE(jogo->isPlaying);
    EXPECT_NE(jogo->pagina, vilmora::PaginaJogo::Final);
    EXPECT_EQ(app.storedPlayer().pontos_total, 17);
    EXPECT_FALSE(app.storedPlayer().jogoincompleto);
    EXPECT_EQ(resultado("202405071201"), terminado);
}

// A damaged or crafted progress record, or one that does not fit the installed game, is unreadable:
// the error window, the flag cleared, nothing written where the record points.
TEST_F(JogoContinuar, ARecordThatDoesNotFitTheGameIsUnreadable)
{
    // A record that fits the test game. Apart from the first case, which is not JSON at all, each
    // case changes a single field of it, so the refusal can be put down to that field.
    const vilmora::MaterialAGravar bom{.idDB = 7, .index_pergunta = 1, .indexperg_acumulativa = 1, .resp_corretas = 1,
                                       .ficheiro_historial = "202405071201"};
    // Works on a copy, so one case's change does not leak into the next.
    const auto com = [&bom](auto muda) {
        vilmora::MaterialAGravar m = bom;
        muda(m);
        return vilmora::toJson(m);
    };
    using M = vilmora::MaterialAGravar;
    // Joined to the results folder this would climb out of it and, with the extension added, name
    // escape.json in the test folder, where the loop looks for it.
    static const std::string escape = "../../escape";
    // The limits follow from the test game: marker 2 is the closing page, so 3 is too far; the
    // first marker has questions 0 and 1, so 2 is too far; and one right answer with three wrong
    // ones makes four for a game of three questions.
    const struct {
        const char* nome;
        std::string registo;
    } cases[] = {
        {"not JSON", "{\"idDB\": 7, "},
        {"stamp leaving the folder", com([](M& m) { m.ficheiro_historial = escape; })},
        {"absolute stamp", com([this](M& m) { m.ficheiro_historial = (app.folder / "absoluto").string(); })},
        {"empty stamp", com([](M& m) { m.ficheiro_historial.clear(); })},
        {"marker past the closing page", com([](M& m) { m.index_marcador = 3; })},
        {"negative marker", com([](M& m) { m.index_marcador = -1; })},
        {"question past the marker's", com([](M& m) { m.index_pergunta = 2; })},
        {"more answers than questions", com([](M& m) { m.resp_erradas = 3; })},
        {"counter past the game", com([](M& m) { m.indexperg_acumulativa = 2147483647; })},
    };
    for (const auto& c : cases) {
        // Written as plain text instead of through saveit(), so that a case can also be something
        // that is not a record at all.
        ASSERT_TRUE(app.storage.writeText(vilmora::paths::recresFile(app.storage), c.registo));
        // Set again for each case, because the refused continue of the case before has cleared it.
        app.storePlayer({.jogoincompleto = true});
        continuar();
        EXPECT_TRUE(app.shown(apptest::kWindow)) << c.nome;
        EXPECT_EQ(app.text(apptest::kMsn), "O jogo por acabar não pode ser continuado: o seu registo está danificado.")
            << c.nome;
        EXPECT_FALSE(app.storedPlayer().jogoincompleto) << c.nome;
        EXPECT_FALSE(jogo->isPlaying) << c.nome;
        EXPECT_FALSE(std::filesystem::exists(app.folder / "escape.json")) << c.nome;
        EXPECT_FALSE(std::filesystem::exists(app.folder / "absoluto.json")) << c.nome;
        // Closes the error window, so that the next case cannot pass by finding this one still
        // open.
        app.tap(apptest::kBtVoltar);
    }
}

TEST_F(JogoContinuar, AGameNoLongerInstalledShowsTheErrorAndForgetsTheUnfinishedGame)
{
    // Nothing is installed under id 99. The flag must go, or the same unfinished game would be
    // offered again although it cannot be opened.
    guardar({.idDB = 99, .ficheiro_historial = "202405071201"});
    continuar();
    EXPECT_TRUE(app.shown(apptest::kWindow));
    EXPECT_FALSE(app.storedPlayer().jogoincompleto);
    EXPECT_FALSE(jogo->isPlaying);
}

} // namespace

namespace {

// A private game and a public one with the same id: the private row's own buttons play and delete
// the private game only.
TEST_F(JogoJogar, APrivateRowPlaysAndDeletesThePrivateGame)
{
    // Different from the public game's markers, so that comparing the loaded list tells which of
    // the two games with id 7 was opened.
    vilmora::Marcadorlista privado;
    privado.data = {marcador(9, {questao(91, {true, false, false, false})})};
    privado.total = privado.total_pergs = 1;
    instalar(7, privado, vilmora::paths::GameKind::Private);
    vilmora::JogoprontoLista lista;
    vilmora::Jogopronto entrada;
    entrada.id = 7;
    entrada.nome_pt = "Privado";
    entrada.lgs = {0};
    lista.data = {entrada};
    ASSERT_TRUE(app.storage.writeText(vilmora::paths::listaJogosPrivadosFile(app.storage), vilmora::toJson(lista)));
    // The list is set in memory as well as on disk, as the app is already running and init()
    // builds its rows without a new launch.
    app.manager->listas.lista_jogosPrivados = lista;
    app.manager->panelactive(app.manager->jogo_panel);
    jogo->init();
    settle();

    const std::string linha = J + "panel_slide1/myScrollRect1/content/content_listaC/jogo_7/";
    tapSettled(linha + "btplay");
    EXPECT_EQ(jogo->pagina, vilmora::PaginaJogo::Inicio);
    EXPECT_TRUE(jogo->isJogoPrivado);
    EXPECT_EQ(app.manager->Lista_marcadores(), privado);
    EXPECT_EQ(jogo->getPathOfJogo(), vilmora::paths::gameFolder(app.storage, 7, vilmora::paths::GameKind::Private).string() + "/");

    tapSettled(J + "header/bt_voltar");
    ASSERT_EQ(jogo->pagina, vilmora::PaginaJogo::Lista);
    // Deleting takes two steps: this opens the yes or no choice within the row, and the next tap
    // confirms it.
    tapSettled(linha + "btdelete");
    tapSettled(linha + "go_simnao/btapagar_sim");
    // Only the private folder may go. Deleting by id alone, without the kind, could take the
    // public game 7 instead.
    EXPECT_FALSE(app.storage.exists(vilmora::paths::gameFolder(app.storage, 7, vilmora::paths::GameKind::Private)));
    EXPECT_TRUE(app.storage.exists(vilmora::paths::gameFolder(app.storage, 7, vilmora::paths::GameKind::Public)));
}

} // namespace

namespace {

// Results of finished games that the platform did not take (no network, a server error) go by
// themselves: at launch and after any request to the platform that succeeded, oldest first, each
// marked sent before the next one goes, so none is ever sent twice.
struct ResultadosPendentes : ::testing::Test {
    // The points also go into the history text, so each stored result can be told apart in the
    // requests by either field.
    void guardar(const std::string& carimbo, int pontos, bool completo, bool enviado = false, bool privado = false)
    {
        vilmora::Resultadodata r{7, pontos};
        r.completo = completo;
        r.enviado = enviado;
        r.privado = privado;
        r.historico = "11:" + std::to_string(pontos) + ":";
        std::filesystem::create_directories(vilmora::paths::historialFolder(app.storage));
        ASSERT_TRUE(app.storage.writeText(vilmora::paths::historialFile(app.storage, carimbo), vilmora::toJson(r)));
    }
    vilmora::Resultadodata resultado(const std::string& carimbo)
    {
        return *vilmora::Resultadodata::CreateFromJSON(*app.storage.readText(vilmora::paths::historialFile(app.storage, carimbo)));
    }
    // Lists the points of the uploads in the order they were requested, leaving out requests to
    // other addresses. As the points identify the stored games, this gives both which were sent
    // and in what order; "?" marks an upload without the field.
    std::vector<std::string> pontosEnviados()
    {
        std::vector<std::string> pontos;
        for (const auto& pedido : app.http.requests)
            if (pedido.url.ends_with("saveEstatistica"))
                pontos.push_back(pedido.field("pontos").value_or("?"));
        return pontos;
    }
    // Stores the results before the app runs and leaves launching to the tests, since the launch
    // already begins to send and each test must prepare its replies first.
    void SetUp() override
    {
        app.installArPack();
        // Stored before the older one below, so that sending oldest first has to come from the
        // stamps and not from the order of writing.
        guardar("202405061200", 3, true);
        guardar("202405061000", 1, true);
        guardar("202405061100", 2, true, true); // already taken
        guardar("202405061300", 4, false);      // quit before its results
        guardar("202405061400", 5, true, false, true); // a private game's
    }

    AppHarness app;
};

TEST_F(ResultadosPendentes, GoAtLaunchOldestFirstEachMarkedBeforeTheNext)
{
    // A function instead of a value, because the manager is there to be asked only after the
    // launch below.
    const auto url = [this] { return app.manager->Url_api() + "saveEstatistica"; };
    // The progress step keeps each upload open for a while, which makes the moment between the
    // first and the second one visible to the test.
    app.http.replies.push(fakes::FakeHttp::Reply::text("ok").withProgress({0.5}));
    app.http.replies.push(fakes::FakeHttp::Reply::text("ok").withProgress({0.5}));
    ASSERT_NO_FATAL_FAILURE(app.launch());
    // Stops as soon as the second upload has gone out and before its answer arrives; the limit of
    // 20 keeps a missing request from looping for ever.
    for (int i = 0; i < 20 && app.http.requests.size() < 2; ++i)
        app.tick();
    // 1 is from 10:00 and 3 from 12:00. Result 2 was already taken, 4 is not complete and 5 is
    // private, so those three stay behind.
    ASSERT_EQ(pontosEnviados(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(app.http.requests[0].url, url());
    EXPECT_EQ(app.http.requests[0].field("historico"), "11:1:");
    // The first was marked sent by the time the second went.
    EXPECT_TRUE(resultado("202405061000").enviado);
    EXPECT_FALSE(resultado("202405061200").enviado);
    app.tick(5);
    EXPECT_TRUE(resultado("202405061200").enviado);
    EXPECT_FALSE(resultado("202405061300").enviado);
    EXPECT_FALSE(resultado("202405061400").enviado);

    // Later rounds find nothing left to send.
    app.manager->jogo->enviarResultadosPendentes();
    app.tick(5);
    EXPECT_EQ(pontosEnviados().size(), 2u);
}

TEST_F(ResultadosPendentes, AFailureEndsTheRoundAndTheNextSuccessfulRequestResumesIt)
{
    app.http.replies.push(fakes::FakeHttp::Reply::text("erro", 500));
    ASSERT_NO_FATAL_FAILURE(app.launch());
    app.tick(5);
    // Result 3 is not tried after the failure: the round ends there instead of going on to the
    // next file.
    EXPECT_EQ(pontosEnviados(), (std::vector<std::string>{"1"}));
    EXPECT_FALSE(resultado("202405061000").enviado);

    // A round asked for while one runs comes after it, and sends nothing twice.
    app.http.replies.push(fakes::FakeHttp::Reply::text("ok").withProgress({0.5, 0.6}));
    app.http.replies.push(fakes::FakeHttp::Reply::text("ok"));
    app.manager->jogo->enviarResultadosPendentes();
    app.tick();
    // Asked for while the first upload of the round is still open. If it started a round of its
    // own at once, result 1, not yet marked as sent, would go out again.
    app.manager->jogo->enviarResultadosPendentes();
    app.tick(10);
    // The first "1" is the upload that failed at launch; after it, each result goes once more and
    // no further.
    EXPECT_EQ(pontosEnviados(), (std::vector<std::string>{"1", "1", "3"}));
    EXPECT_TRUE(resultado("202405061000").enviado);
    EXPECT_TRUE(resultado("202405061200").enviado);
}

TEST_F(ResultadosPendentes, AnsweredCatalogueRequestSendsThem)
{
    // The round at launch finds no network and makes no request, so both results are still waiting
    // when the catalogue is opened.
    app.http.reachable = false;
    ASSERT_NO_FATAL_FAILURE(app.launch());
    app.tick(5);
    EXPECT_TRUE(pontosEnviados().empty());
    app.http.reachable = true;
    // Replies are handed out in order: the first answers the catalogue request and the other two
    // the uploads that its success sets off.
    app.http.replies.push(fakes::FakeHttp::Reply::text(R"({"data":[],"total":0})"));
    app.http.replies.push(fakes::FakeHttp::Reply::text("ok"));
    app.http.replies.push(fakes::FakeHttp::Reply::text("ok"));
    app.tap("Canvas/aviso_panel/card/bt_avisovoltar");
    // Opening this panel asks the platform for the catalogue; nothing here asks for the pending
    // results directly.
    app.manager->changePanel("novojg");
    app.tick(10);
    EXPECT_EQ(pontosEnviados(), (std::vector<std::string>{"1", "3"}));
}

} // namespace
