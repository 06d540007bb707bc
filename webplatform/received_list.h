#pragma once
// The text form of received forms that --list-received prints.

#include "records.h"

#include <string>

namespace vilmora::webplatform {

// One JSON object on one line, the fields as [name, value] pairs in the order received:
// {"path": "saveEstatistica", "at": "2024-05-01T10:00:00Z", "fields": [["jogo_id", "1"], ...]}
std::string receivedFormLine(const ReceivedForm& form);

} // namespace vilmora::webplatform
