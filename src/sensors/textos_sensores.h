#pragma once
// The texts of the sensor pages that depend on the sensor in use or are the sensor controllers'
// own: the two information texts, the device picker's texts and the sensor notice.

#include "sensors/classificacao.h"

#include <string>
#include <string_view>

namespace vilmora {

// The sensor information text (two paragraphs joined by "<br>") for the sensor kind and language.
std::string textoInformacaoSensor(std::string_view sensorTipo, Linguas lg);

inline constexpr TextoPtEn kBotaoInformacao{"Informação", "Information"};
inline constexpr TextoPtEn kTituloSeletor{"Escolham o sensor", "Choose the sensor"};
inline constexpr TextoPtEn kProcurarSeletor{"À procura de sensores…", "Looking for sensors…"};
inline constexpr TextoPtEn kCancelarSeletor{"Cancelar", "Cancel"};
inline constexpr TextoPtEn kLigacaoPerdida{"Ligação ao sensor perdida.", "Sensor connection lost."};

} // namespace vilmora
