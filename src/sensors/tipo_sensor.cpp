/*
 * Reduces the selected device's text to a name, then derives the sensor kind from that name.
 */
#include "sensors/tipo_sensor.h"

#include <algorithm>

namespace vilmora {

std::string nomeDoDispositivo(std::string_view textoSelecionado)
{
    // Without a comma, find() returns npos and substr() keeps the whole text.
    return std::string(textoSelecionado.substr(0, textoSelecionado.find(',')));
}

std::string escolherTipoSensor(std::string_view sensorNome, std::string atual)
{
    std::string minusculas(sensorNome);
    // Only A to Z are lowered; other bytes, such as those of UTF-8 accents, pass unchanged.
    std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                   [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c); });
    if (minusculas.find("vilmora som") != std::string::npos)
        atual = kTipoRuido;
    // Tested last, so "vilmora pm" wins if a name contains both.
    if (minusculas.find("vilmora pm") != std::string::npos)
        atual = kTipoParticulas;
    return atual;
}

} // namespace vilmora
