#pragma once
// The forms the app posts to the API, field by field, and the check a form must pass to be kept.

#include "platform/result.h"
#include "records.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora::webplatform {

inline constexpr std::string_view kStatisticsForm = "saveEstatistica";
inline constexpr std::string_view kSensorLogForm = "saveSensorValores";

// Checks a decoded form posted to `path` (one of the two above) against its fields: every required
// field present, none unknown, none twice, and each value of its field's shape (numbers as plain
// decimals, "labeljson" a result file name, "textSensorData" samples as below). Answers the form to
// keep, fields in the order received, or what is wrong with it.
platform::Result<ReceivedForm> acceptForm(std::string_view path, FormFields fields, std::string receivedAt);

// One sample of "textSensorData": som, pm25, pm10, latitude, longitude, time text, as sent.
using SensorSample = std::array<std::string, 6>;

// "55&12&20&40.5&-8.25&15/03/2024 10:31:00|…": samples joined by "|", their six values by "&";
// the empty text holds none. Nothing when a sample is not of that shape.
std::optional<std::vector<SensorSample>> parseSensorSamples(std::string_view text);

} // namespace vilmora::webplatform
