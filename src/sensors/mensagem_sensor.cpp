/*
 * Splits sensor messages into fields and reads their numbers, keeping the raw particle texts even
 * when the numbers cannot be read.
 */
#include "sensors/mensagem_sensor.h"

#include "sensors/numero_sensor.h"

#include "platform/utf8.h"

namespace vilmora {

std::string textoUtf8(std::string_view bytes)
{
    return platform::utf8::makeValid(bytes);
}

// The fields are views into texto, which must outlive them. There is always at least one, empty
// for an empty text, so callers may read the first unchecked.
std::vector<std::string_view> separarCampos(std::string_view texto)
{
    std::vector<std::string_view> campos;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fim = texto.find(kSeparadorCampos, inicio);
        campos.push_back(texto.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio));
        if (fim == std::string_view::npos)
            return campos;
        inicio = fim + 1;
    }
}

MensagemParticulas lerMensagemParticulas(std::string_view texto)
{
    const auto campos = separarCampos(texto);
    MensagemParticulas m;
    m.textoPm25 = std::string(campos[0]);
    if (campos.size() < 3)
        return m;
    m.textoPm10 = std::string(campos[2]);
    const auto pm25 = lerNumeroSensor(campos[0]);
    const auto pm10 = lerNumeroSensor(campos[2]);
    // Both numbers are set or neither, so a half-read pair never shows.
    if (pm25 && pm10) {
        m.pm25 = pm25;
        m.pm10 = pm10;
    }
    return m;
}

std::optional<std::int32_t> lerMensagemRuido(std::string_view texto)
{
    return lerNumeroSensor(texto);
}

} // namespace vilmora
