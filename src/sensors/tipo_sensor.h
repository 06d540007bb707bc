#pragma once
// The kind of sensor, recognised from its device name, and the name taken from the text of the
// device-selected event.

#include <string>
#include <string_view>

namespace vilmora {

inline constexpr std::string_view kTipoParticulas = "particulas";
inline constexpr std::string_view kTipoRuido = "ruido";
// The Serial Port Profile service that both sensors offer.
inline constexpr std::string_view kUuidPortaSerie = "00001101-0000-1000-8000-00805F9B34FB";
// The name the test path gives to the sensor it pretends to have.
inline constexpr std::string_view kNomeSensorTeste = "Vilmora PM 01";

// The part of the device-selected text before its first comma (all of it without a comma).
std::string nomeDoDispositivo(std::string_view textoSelecionado);

// The kind for `sensorNome`: "particulas" when its lower-cased form contains "vilmora pm", else
// "ruido" when it contains "vilmora som", else `atual` unchanged.
std::string escolherTipoSensor(std::string_view sensorNome, std::string atual);

// Every kind other than "particulas", unset included, is handled as the noise sensor.
inline bool eParticulas(std::string_view sensorTipo)
{
    return sensorTipo == kTipoParticulas;
}

} // namespace vilmora
