#pragma once
// What the groups sent for one game, read for its author: one row per result with its answers
// question by question (from the history string), and the sensor readings classified as the app
// classifies them. As JSON for the results page and as CSV for download.

#include "game_document.h"
#include "records.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vilmora::webplatform::editor {

// One answer of a history string ("12:3:|15:1,4:" gives (12, "3") and (15, "1,4")).
struct HistoryAnswer {
    int questao_id = 0;
    std::string resp_id;
};
std::vector<HistoryAnswer> readHistory(std::string_view history);

// `forms` are those received for the game, oldest first.
nlohmann::json resultsJson(const GameContent& game, const std::vector<ReceivedForm>& forms);

std::string resultsCsv(const nlohmann::json& results);
std::string answersCsv(const nlohmann::json& results);
std::string readingsCsv(const nlohmann::json& results);

} // namespace vilmora::webplatform::editor
