/*
 * Holds the two information texts in both languages and builds the one to display from the sensor
 * kind and the language.
 */
#include "sensors/textos_sensores.h"

#include "sensors/tipo_sensor.h"

namespace vilmora {

namespace {

// Keeps the paragraphs apart, so that the line break is added in one place and each paragraph is
// translated on its own.
struct TextoInformacao {
    TextoPtEn paragrafo1, paragrafo2;
};

// In each pair the Portuguese text comes first and the English second. Adjacent literals are
// joined without a separator, so a line that continues a sentence needs its own trailing space.
constexpr TextoInformacao kParticulas{
    {"O sensor ambiental Vilmora PM mede a concentração de partículas em suspensão no ar. O índice de qualidade do "
     "ar reflete os efeitos na saúde da exposição a este poluente para um período mínimo de uma hora. ",
     "The Vilmora PM environmental sensor measures the concentration of suspended particles in the air. The air "
     "quality index reflects the health effects of exposure to this pollutant for a minimum period of one hour."},
    {"O sensor tem uma margem de erro associada a cada medição, a qual pode ser afetada por diversos fatores. Os "
     "resultados não podem ser comparados com medições de sensores de referência",
     "The sensor has a margin of error associated with each measurement, which can be affected by various factors. "
     "The results cannot be compared with measurements from reference sensors."}};

// Follows the same pair order as kParticulas; swapping the two strings would show the wrong
// language.
constexpr TextoInformacao kRuido{
    {"O sensor ambiental Vilmora SOM mede o nível de ruido ambiente. Este está corrigido para reproduzir a "
     "sensibilidade do ouvido humano a diferentes frequências. O índice de ruído reflete os riscos para a saúde "
     "humana da exposição a ruido.",
     "The Vilmora SOM environmental sensor measures the ambient noise level. The sensor corrects the measured value "
     "to reflect the sensitivity of the human ear to different frequencies. The noise index reflects the health "
     "risks of human exposure to noise."},
    {"O sensor tem uma margem de erro associada a cada medição, a qual pode ser afetada por diversos fatores. Os "
     "resultados não podem ser comparados com medições de sensores de referência.",
     "The sensor has a margin of error associated with each measurement, which can be affected by various factors. "
     "The results cannot be compared with measurements from reference sensors."}};

} // namespace

std::string textoInformacaoSensor(std::string_view sensorTipo, Linguas lg)
{
    // Only the exact kind "ruido" selects the noise text; any other value, an empty one included,
    // gets the particle text.
    const TextoInformacao& t = sensorTipo == kTipoRuido ? kRuido : kParticulas;
    return std::string(t.paragrafo1.em(lg)) + "<br>" + std::string(t.paragrafo2.em(lg));
}

} // namespace vilmora
