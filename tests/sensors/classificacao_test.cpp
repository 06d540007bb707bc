// The air-quality and noise classifications at every band edge, with their labels and colours.

#include "sensors/classificacao.h"
#include "sensors/tipo_sensor.h"
#include "support/shipped_textos.h"

#include <gtest/gtest.h>

#include <string>

namespace vilmora {
namespace {

// Tables of inputs and expected results run through the classification functions, with limits
// pinned by the last value of one band and the first of the next. A category is found as a
// pointer, and its label key is then looked up in the shipped texts in Portuguese and English, so
// a changed text fails here as well as a changed limit. The last test covers how the name and kind
// of a sensor are worked out from the selected device.
TEST(Classificacao, AirQualityCategoryAtEveryEdge)
{
    static const struct {
        int pm25, pm10, categoria;
    } cases[] = {
        // PM2.5 edges with PM10 out of the way
        {0, 0, 1}, {5, 0, 1}, {6, 0, 2}, {20, 0, 2}, {21, 0, 3}, {25, 0, 3}, {26, 0, 4}, {50, 0, 4},
        {51, 0, 5}, {110, 0, 5}, {111, 0, 6}, {100000, 0, 6},
        // PM10 edges
        {0, 15, 1}, {0, 16, 2}, {0, 35, 2}, {0, 36, 3}, {0, 50, 3}, {0, 51, 4}, {0, 90, 4}, {0, 91, 5},
        {0, 180, 5}, {0, 181, 6},
        // the worse pollutant decides; negative values only count when both are negative
        {5, 16, 2}, {111, 0, 6}, {-3, 40, 3}, {40, -3, 4}, {-1, -1, 0}, {-3, -100, 0},
    };
    // For {5, 16}, 5 alone would be category 1 and 16 alone category 2, so the result is 2. For
    // {-3, 40} the negative value is passed over and PM10 alone gives 3.
    for (const auto& c : cases)
        EXPECT_EQ(getResultadoSensoresPM(c.pm25, c.pm10), c.categoria) << c.pm25 << ", " << c.pm10;
}

TEST(Classificacao, AirQualityLabelsAndColours)
{
    static const struct {
        int indice;
        const char* pt;
        const char* en;
        CorRgb cor;
    } cases[] = {
        {1, "Muito bom", "Very good", {197, 224, 181}}, {2, "Bom", "Good", {84, 131, 53}},
        {3, "Razoável", "Reasonable", {255, 192, 0}},   {4, "Prejudicial", "Harmful", {237, 125, 49}},
        {5, "Muito prejudicial", "Very harmful", {254, 0, 0}}, {6, "Perigo", "Danger", {146, 0, 1}},
    };
    const Textos textos = testsupport::shippedTextos();
    for (const auto& c : cases) {
        const CategoriaQualidadeAr* cat = categoriaQualidadeAr(c.indice);
        // The assertion ends the test on null, because the lines after it dereference the pointer.
        ASSERT_NE(cat, nullptr);
        EXPECT_EQ(textos.get("sensores", cat->rotulo, PT), c.pt);
        EXPECT_EQ(textos.get("sensores", cat->rotulo, EN), c.en);
        EXPECT_EQ(cat->cor, c.cor);
    }
    EXPECT_EQ(textos.get("sensores", kRotuloSemCategoria, EN), "-");
    // Only 1 to 6 have a row. Category 0, the result for two negative readings, gives null, so a
    // caller has to test the pointer before using it.
    EXPECT_EQ(categoriaQualidadeAr(0), nullptr);
    EXPECT_EQ(categoriaQualidadeAr(7), nullptr);
}

TEST(Classificacao, NoiseCategoryAtEveryEdge)
{
    static const struct {
        int som;
        const char* pt;
        const char* en;
        CorRgb cor;
    } cases[] = {
        {0, "Muito baixo", "Very low", {197, 224, 181}},  {29, "Muito baixo", "Very low", {197, 224, 181}},
        {30, "Baixo", "Low", {84, 131, 53}},              {69, "Baixo", "Low", {84, 131, 53}},
        {70, "Incomodativo", "Uncomfortable", {255, 192, 0}}, {84, "Incomodativo", "Uncomfortable", {255, 192, 0}},
        {85, "Nocivo", "Harmful", {237, 125, 49}},        {119, "Nocivo", "Harmful", {237, 125, 49}},
        {120, "Perigo", "Danger", {254, 0, 0}},           {100000, "Perigo", "Danger", {254, 0, 0}},
    };
    const Textos textos = testsupport::shippedTextos();
    for (const auto& c : cases) {
        // Noise is looked up by the level itself, with no category number in between as there is
        // for air quality.
        const CategoriaRuido* cat = categoriaRuido(c.som);
        ASSERT_NE(cat, nullptr) << c.som;
        EXPECT_EQ(textos.get("sensores", cat->rotulo, PT), c.pt) << c.som;
        EXPECT_EQ(textos.get("sensores", cat->rotulo, EN), c.en) << c.som;
        EXPECT_EQ(cat->cor, c.cor) << c.som;
    }
    // A negative level belongs to no band and gives null, unlike 0, which is already "Muito
    // baixo".
    EXPECT_EQ(categoriaRuido(-4), nullptr);
    EXPECT_EQ(textos.get("sensores", categoriaRuido(29)->frase, PT), "Sem efeitos para a saúde");
    EXPECT_EQ(textos.get("sensores", categoriaRuido(120)->frase, EN), "Short-term exposure can lead to hearing loss");
}

TEST(TipoSensor, NameAndKindFromTheSelectedDevice)
{
    // The name is what stands before the comma; without a comma the whole text is the name, and a
    // leading comma leaves it empty.
    EXPECT_EQ(nomeDoDispositivo("Vilmora PM 01,00:11:22:33:44:55"), "Vilmora PM 01");
    EXPECT_EQ(nomeDoDispositivo("sem virgula"), "sem virgula");
    EXPECT_EQ(nomeDoDispositivo(",x"), "");

    static const struct {
        const char* nome;
        const char* antes;
        const char* depois;
    } cases[] = {
        {"Vilmora PM 01", "", "particulas"},
        {"VILMORA SOM 3", "", "ruido"},
        {"vilmora som e vilmora pm", "", "particulas"}, // the particle test comes second and wins
        {"Outro", "ruido", "ruido"},                    // no marker keeps the kind
        {"Outro", "", ""},
    };
    // The second argument is the kind known so far, returned unchanged when the name has no
    // marker. Case doesn't matter: "VILMORA SOM 3" and "vilmora pm" both match.
    for (const auto& c : cases)
        EXPECT_EQ(escolherTipoSensor(c.nome, c.antes), c.depois) << c.nome;
    EXPECT_TRUE(eParticulas("particulas"));
    EXPECT_FALSE(eParticulas(""));
    EXPECT_FALSE(eParticulas("ruido"));
}

} // namespace
} // namespace vilmora
