// Reading sensor messages: numbers in the culture-independent form, halves to even, and the particle
// and noise message shapes.

#include "sensors/mensagem_sensor.h"
#include "sensors/numero_sensor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vilmora {
namespace {

// Rounding happens once, on the parsed value, and a half goes to the even neighbour: 12.5 gives
// 12, 13.5 gives 14, -2.5 gives -2. A comma is dropped as a group mark wherever it stands, so
// "12,5" reads as 125 and not as a decimal.
TEST(NumeroSensor, ReadsAndRoundsHalvesToEven)
{
    static const struct {
        // Blanks and line ends around the number are accepted, but a blank inside it ("1 2") is
        // not. "3e9" is a good number that does not fit an int, so it gives no value instead of a
        // wrapped one.
        const char* texto;
        std::optional<int> valor;
    } cases[] = {
        {"12.5", 12},       {"13.5", 14},        {"-2.5", -2},         {"29.5", 30},      {"28.5", 28},
        {"20.4", 20},       {"15.5", 16},        {"7", 7},             {" 55.2\r\n", 55}, {"+3.6", 4},
        {"1,5", 15},        {"1,000.4", 1000},   {"2.5e1", 25},        {"1E2", 100},      {".5", 0},
        {"5.", 5},          {"-0.4", 0},         {"", std::nullopt},   {"x", std::nullopt},
        {"1.5.2", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"0x10", std::nullopt},
        {"1e", std::nullopt}, {"--1", std::nullopt}, {"1 2", std::nullopt}, {"3e9", std::nullopt},
        {"-3e9", std::nullopt}, {"1e400", std::nullopt}, {"12,5", 125}, {".", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lerNumeroSensor(c.texto), c.valor) << '"' << c.texto << '"';
}

TEST(MensagemSensor, ParticleMessages)
{
    // textoPm10 tells two cases apart: nullopt when the message has no field 2, and an empty
    // string when the field is there but empty, as in "||".
    static const struct {
        const char* texto;
        std::string textoPm25;
        std::optional<std::string> textoPm10;
        std::optional<int> pm25, pm10;
    } cases[] = {
        {"12.5|7|20.4", "12.5", "20.4", 12, 20},
        {"13.5|x|15.5", "13.5", "15.5", 14, 16},        // field 1 is never read
        {"30|5", "30", std::nullopt, std::nullopt, std::nullopt}, // no field 2: no reading
        {"1|2|3|4|5", "1", "3", 1, 3},                  // further fields ignored
        {"a|2|3", "a", "3", std::nullopt, std::nullopt},
        {"||", "", "", std::nullopt, std::nullopt},     // empty fields count as fields
        {"", "", std::nullopt, std::nullopt, std::nullopt},
        {"12.5|7|20.4\r", "12.5", "20.4\r", 12, 20},
    };
    for (const auto& c : cases) {
        const MensagemParticulas m = lerMensagemParticulas(c.texto);
        EXPECT_EQ(m.textoPm25, c.textoPm25) << c.texto;
        EXPECT_EQ(m.textoPm10, c.textoPm10) << c.texto;
        EXPECT_EQ(m.pm25, c.pm25) << c.texto;
        EXPECT_EQ(m.pm10, c.pm10) << c.texto;
        // The numbers come as a pair: in "a|2|3" field 2 alone would read as 3, yet both stay
        // empty, so checking pm25 is enough.
        EXPECT_EQ(m.valida(), c.pm25.has_value()) << c.texto;
    }
}

TEST(MensagemSensor, NoiseMessages)
{
    // A noise message must be one number from end to end, so "65|1" is refused and not cut to 65.
    static const struct {
        const char* texto;
        std::optional<int> som;
    } cases[] = {
        {"55.2", 55}, {"29.5", 30}, {"28.5", 28}, {"-4", -4}, {"65|1", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lerMensagemRuido(c.texto), c.som) << c.texto;
}

TEST(MensagemSensor, BytesThatAreNotUtf8BecomeReplacementCharacters)
{
    EXPECT_EQ(textoUtf8("12.5"), "12.5");
    // The literal is split because a hex escape takes every hex digit after it, and the d of "do"
    // would join \xAD.
    EXPECT_EQ(textoUtf8("ru\xC3\xAD" "do"), "ru\xC3\xAD" "do");
    EXPECT_EQ(textoUtf8("\xFF" "1"), "\xEF\xBF\xBD" "1");
    EXPECT_EQ(textoUtf8("\xC3"), "\xEF\xBF\xBD");             // cut sequence
    EXPECT_EQ(textoUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD"); // overlong
    // A bad sequence gives one replacement for each of its bytes here, three for three.
    EXPECT_EQ(textoUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"); // surrogate
}

} // namespace
} // namespace vilmora
