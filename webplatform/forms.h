#pragma once
// Reading the URL-encoded forms the app posts into the records that are kept.

#include "platform/result.h"
#include "records.h"

#include <map>
#include <string>

namespace vilmora::webplatform {

using FormFields = std::multimap<std::string, std::string>;

// Every field of the form is required except "labeljson"; a field given twice counts once, first
// value kept. Values are kept as received, unparsed.
platform::Result<ReceivedStatistics> statisticsFromForm(const FormFields& fields, std::string receivedAt);

// "jogo_id", "tipo", "nome_sensor" and "textSensorData" are required; each may be empty.
platform::Result<ReceivedSensorLog> sensorLogFromForm(const FormFields& fields, std::string receivedAt);

} // namespace vilmora::webplatform
