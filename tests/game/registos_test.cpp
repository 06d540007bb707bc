// The game's records and the pure rules under the play pages: history strings, scoring, the clock,
// start stamps and where a game goes after an answer.

#include "game/avanco.h"
#include "game/carimbo.h"
#include "game/historico.h"
#include "game/pontuacao.h"
#include "game/registos.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

using vilmora::Historicodata;

// Checks the game's plain functions and records without building a scene, mostly with tables of
// inputs and expected values run through one loop. Together they cover what a game leaves behind:
// answers become a history string, counters become points and minutes, times become clock texts
// and stamps, a position moves on to the next page, and records go to JSON and back. The tests
// share no state. The loops use EXPECT, so one wrong row does not hide the others.
TEST(Historico, StringsBothWays)
{
    static const struct {
        std::vector<Historicodata> lista;
        std::string texto;
    } cases[] = {
        {{}, ""},
        {{{12, "3", ""}, {15, "1,4", ""}}, "12:3:|15:1,4:"},
        {{{20, "", ""}}, "20::"},
        {{{7, "2", ""}, {8, "1,2,3", ""}, {9, "4", ""}}, "7:2:|8:1,2,3:|9:4:"},
    };
    // Entries are joined by a bar, and each is id, answer and meta with colons between them.
    // Commas belong to the answer, and both colons are written even when nothing follows, as in
    // "20::".
    for (const auto& c : cases) {
        EXPECT_EQ(vilmora::toTextHistorico(c.lista), c.texto);
        EXPECT_EQ(vilmora::stringToHistorico(c.texto), c.lista) << c.texto;
    }
}

TEST(Historico, ReadingKeepsWhatItCanAndDropsMeta)
{
    // Damaged text still gives entries instead of an error. The bar separates entries rather than
    // ending them, so a lone "|" is two empty ones, while the empty string in the test above is
    // none.
    static const struct {
        std::string texto;
        std::vector<Historicodata> lista;
    } cases[] = {
        {"12:3:nota", {{12, "3", ""}}}, // meta is not restored
        {"x:2:", {{0, "2", ""}}},       // an unreadable id reads as 0
        {"5", {{5, "", ""}}},           // no answer part
        {"|", {{0, "", ""}, {0, "", ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vilmora::stringToHistorico(c.texto), c.lista) << c.texto;
}

// A right answer gives 5 points and a wrong one takes 1: 3 * 5 - 2 = 13, and 2 * 5 - 3 = 7. The
// total may fall below zero.
TEST(Pontuacao, PointsAndMinutes)
{
    // 3 right (one with AR content), 2 wrong; 4 wrong only.
    EXPECT_EQ(vilmora::pontosDe(3, 2), 13);
    EXPECT_EQ(vilmora::pontosRaDe(1), 5);
    EXPECT_EQ(vilmora::pontosDe(0, 4), -4);
    EXPECT_EQ(vilmora::pontosDe(2, 3), 7);

    // Exact halves go to the even minute: 150 s is 2.5 and gives 2, 210 s is 3.5 and gives 4, 270
    // s is 4.5 and gives 4. Anything else goes to the nearest, so 89 s gives 1.
    static const struct {
        double segundos;
        int minutos;
    } cases[] = {{150, 2}, {210, 4}, {89, 1}, {270, 4}, {0, 0}, {29.9, 0}, {30, 0}, {90, 2}, {3600, 60}};
    for (const auto& c : cases)
        EXPECT_EQ(vilmora::tempoMinutosDe(c.segundos), c.minutos) << c.segundos << " s";
}

// Counters and totals from a damaged record or a long life of play end at the int range instead of
// wrapping round to the opposite sign.
TEST(Pontuacao, SumsAndScoresHoldAtTheEndsOfTheRange)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(vilmora::somaSaturada(kMax - 1, 5), kMax);
    EXPECT_EQ(vilmora::somaSaturada(kMin + 1, -5), kMin);
    EXPECT_EQ(vilmora::somaSaturada(40, -3), 37);
    EXPECT_EQ(vilmora::pontosDe(kMax, 0), kMax);
    // This one fits without clamping, because -kMax is still one above kMin.
    EXPECT_EQ(vilmora::pontosDe(0, kMax), -kMax);
    EXPECT_EQ(vilmora::pontosDe(kMin, kMax), kMin);
    EXPECT_EQ(vilmora::pontosRaDe(kMax / 2), kMax);
    EXPECT_EQ(vilmora::tempoMinutosDe(1e300), kMax);
    EXPECT_EQ(vilmora::tempoMinutosDe(-1e300), kMin);
    // NaN compares false with any limit, so clamping alone would not catch it, and converting it
    // to int is undefined. It has to give 0.
    EXPECT_EQ(vilmora::tempoMinutosDe(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_LE(vilmora::textoRelogio(1e300).size(), std::string("23:59:59").size());
}

TEST(Pontuacao, ResultFollowsTheProgressCounters)
{
    vilmora::MaterialAGravar m;
    m.resp_corretas = 2;
    m.resp_erradas = 3;
    vilmora::Resultadodata r;
    // 270 s is 4.5 minutes and rounds to the even 4. The points are 2 * 5 - 3 = 7.
    vilmora::recalcularResultado(r, m, 270);
    EXPECT_EQ(r.pontos, 7);
    EXPECT_EQ(r.pontos_ra, 0);
    EXPECT_EQ(r.resp_corretas, 2);
    EXPECT_EQ(r.resp_erradas, 3);
    EXPECT_DOUBLE_EQ(r.tempo, 270);
    EXPECT_EQ(r.tempo_minutos, 4);
}

TEST(Relogio, Texts)
{
    // Hours have no leading zero, minutes and seconds have two digits. Fractions are cut, so 59.99
    // stays at 59, a full day starts again from zero, and negative time shows as zero.
    static const struct {
        double segundos;
        const char* texto;
    } cases[] = {{0, "0:00:00"},       {3723, "1:02:03"},     {425, "0:07:05"}, {95, "0:01:35"},
                 {59.99, "0:00:59"},   {36000, "10:00:00"},   {86400 + 61, "0:01:01"}, {-3, "0:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(vilmora::textoRelogio(c.segundos), c.texto) << c.segundos;
}

TEST(Carimbo, TakesTheNextFreeMinute)
{
    // The stamp is year, month, day, hour and minute, with the seconds dropped. Each taken minute
    // moves it on by one with a full calendar carry: 23:59 on 29 February 2024 becomes 00:00 on 1
    // March.
    static const struct {
        platform::LocalDateTime agora;
        std::set<std::string> ocupados;
        const char* carimbo;
    } cases[] = {
        {{2024, 5, 7, 14, 5, 30}, {}, "202405071405"},
        {{2024, 5, 7, 14, 5, 30}, {"202405071405"}, "202405071406"},
        {{2024, 5, 7, 14, 5, 0}, {"202405071405", "202405071406"}, "202405071407"},
        {{2024, 5, 7, 14, 59, 0}, {"202405071459"}, "202405071500"},
        {{2024, 2, 29, 23, 59, 0}, {"202402292359"}, "202403010000"},
        {{2024, 12, 31, 23, 59, 0}, {"202412312359"}, "202501010000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vilmora::carimboLivre(c.agora, [&](const std::string& s) { return c.ocupados.count(s) > 0; }),
                  c.carimbo);
}

TEST(Avanco, PageAfterAnAnswer)
{
    // The third number counts questions over all markers and never restarts: {0, 2, 2} with 3
    // questions goes to marker 1, question 0, total 3. On the final page the marker index equals
    // the number of markers, so it no longer points at one.
    static const struct {
        vilmora::Posicao antes;
        int perguntas, marcadores;
        vilmora::Posicao depois;
        vilmora::PaginaJogo pagina;
    } cases[] = {
        {{0, 0, 0}, 3, 2, {0, 1, 1}, vilmora::PaginaJogo::Pergunta}, // more questions on this marker
        {{0, 2, 2}, 3, 2, {1, 0, 3}, vilmora::PaginaJogo::Direcoes}, // last question of a marker that is not the last
        {{1, 0, 3}, 1, 2, {2, 0, 4}, vilmora::PaginaJogo::Final},    // last question of the last marker
        {{0, 0, 0}, 1, 1, {1, 0, 1}, vilmora::PaginaJogo::Final},    // one marker with one question
    };
    for (const auto& c : cases) {
        const vilmora::Avanco a = vilmora::avancar(c.antes, c.perguntas, c.marcadores);
        EXPECT_EQ(a.pagina, c.pagina);
        EXPECT_EQ(a.posicao.index_marcador, c.depois.index_marcador);
        EXPECT_EQ(a.posicao.index_pergunta, c.depois.index_pergunta);
        EXPECT_EQ(a.posicao.indexperg_acumulativa, c.depois.indexperg_acumulativa);
    }
}

TEST(Registos, DocumentsKeepTheirFieldsInOrder)
{
    vilmora::Resultadodata r;
    r.jogo_id = 1;
    r.pontos = -4;
    r.tempo = 95.5;
    r.historico = "12:3:";
    r.completo = true;
    const std::string texto = vilmora::toJson(r);
    // Compared as exact text, so renaming or reordering a field fails here even if reading it back
    // would still work.
    EXPECT_EQ(texto, R"({"jogo_id":1,"pontos":-4,"pontos_ra":0,"resp_corretas":0,"resp_erradas":0,"tempo":95.5,)"
                     R"("tempo_minutos":0,"historico":"12:3:","enviado":false,"completo":true,"privado":false})");
    EXPECT_EQ(*vilmora::Resultadodata::CreateFromJSON(texto), r);

    vilmora::MaterialAGravar m;
    m.idDB = 3;
    m.tempo = 95;
    m.ficheiro_historial = "202405071405";
    EXPECT_EQ(*vilmora::MaterialAGravar::CreateFromJSON(vilmora::toJson(m)), m);
    // Absent keys keep their defaults.
    EXPECT_EQ(*vilmora::MaterialAGravar::CreateFromJSON(R"({"idDB":3})"), vilmora::MaterialAGravar{3});
    // An array is not a record: the result is empty, not a record full of defaults.
    EXPECT_FALSE(vilmora::MaterialAGravar::CreateFromJSON("[]"));
}

} // namespace
