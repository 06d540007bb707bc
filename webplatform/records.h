#pragma once
// The records the stand-in receives from the app and keeps: statistics of a game played and a
// game's sensor log, each field as the form carried it.

#include <optional>
#include <string>

namespace vilmora::webplatform {

struct ReceivedStatistics {
    std::string receivedAt; // UTC time of receipt, "YYYY-MM-DDTHH:MM:SSZ"
    std::string jogo_id;
    std::string pontos;
    std::string pontos_ra;
    std::string resp_corretas;
    std::string resp_erradas;
    std::string tempo;
    std::string historico;
    std::optional<std::string> labeljson; // sent by the administration console only
};

struct ReceivedSensorLog {
    std::string receivedAt;
    std::string jogo_id;
    std::string tipo;
    std::string nome_sensor;
    std::string textSensorData;
};

} // namespace vilmora::webplatform
