/*
 * Turns a log's readings into one line of text, in log order; an empty log gives an empty string.
 */
#include "sensors/texto_amostras.h"

#include <charconv>

namespace vilmora {

namespace {

std::string numero(float v)
{
    char buffer[32];
    const auto [fim, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    // If the conversion fails, "0" keeps the field count intact.
    return ec == std::errc() ? std::string(buffer, fim) : std::string("0");
}

} // namespace

std::string textoAmostras(const SensorLista& lista)
{
    std::string out;
    for (std::size_t i = 0; i < lista.data.size(); ++i) {
        const SensorData& d = lista.data[i];
        // Separators go between readings, so none trails: "0&12&20&38.5&-9.25&03/07/2024
        // 09:05:00|…".
        if (i > 0)
            out += '|';
        out += std::to_string(d.som) + "&" + std::to_string(d.pm25) + "&" + std::to_string(d.pm10) + "&" +
               numero(d.latitude) + "&" + numero(d.longitude) + "&" + d.diaHoraAgora;
    }
    return out;
}

} // namespace vilmora
