#pragma once
// The console's forms and texts: the result statistics form with its "labeljson", the sensor log
// form with the samples as text, and the result viewer's text.

#include "content/textos.h"
#include "game/registos.h"
#include "game/sensor_lista.h"
#include "platform/http.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora::admin {

// The form of "saveEstatistica": the stored result's values, its stored history and the file name.
std::vector<platform::FormField> formularioEstatisticas(const Resultadodata& r, const std::string& label);
// The form of "saveSensorValores".
std::vector<platform::FormField> formularioSensores(const SensorLista& s);

// som&pm25&pm10&latitude&longitude&diaHoraAgora per sample, "|" between samples; the coordinates in
// the shortest form that reads back to the same single-precision value, with "." as decimal point.
std::string toTextSensorData(const std::vector<SensorData>& samples);

// The viewer's text for the result file `label` (its first twelve characters are the start stamp);
// without a record only the date and time lines. `texto` is the "admin" section of the app's texts.
std::string textoHistorico(std::string_view label, const std::optional<Resultadodata>& r, const Textos::Secao& texto);

} // namespace vilmora::admin
