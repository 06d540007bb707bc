#pragma once
// The text form of a log's readings sent to the platform: per reading som&pm25&pm10&lat&lon&time,
// readings joined with "|"; integers in decimal, coordinates in their shortest form that reads
// back to the same single-precision value, with "." as decimal point.

#include "sensors/sensor_lista.h"

#include <string>

namespace vilmora {

std::string textoAmostras(const SensorLista& lista);

} // namespace vilmora
