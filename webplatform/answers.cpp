/*
 * Builds the catalogue's JSON text from loaded games: catalogueAnswer filters the list and wraps
 * the entries made by catalogueEntry under "data".
 */
#include "answers.h"

namespace vilmora::webplatform {

nlohmann::ordered_json catalogueEntry(const Game& game)
{
    // ordered_json keeps insertion order, so the order of these assignments is the order in the
    // output.
    nlohmann::ordered_json entry;
    entry["id"] = game.id;
    entry["nome_pt"] = game.info.value("nome_pt", std::string());
    entry["nome_en"] = game.info.value("nome_en", std::string());
    entry["lg"] = game.info.value("lg", 0);
    entry["lgs"] = game.info.contains("lgs") ? game.info.at("lgs") : nlohmann::ordered_json::array();
    entry["versao_n"] = game.versao_n;
    entry["tamanhoMB"] = game.tamanhoMB;
    return entry;
}

std::string catalogueAnswer(const std::vector<Game>& games, int lg)
{
    // Starting from an explicit array makes an empty result `{"data":[]}` rather than a null.
    auto data = nlohmann::ordered_json::array();
    for (const auto& game : games) {
        if (!game.privado && offeredIn(game, lg))
            data.push_back(catalogueEntry(game));
    }
    nlohmann::ordered_json answer;
    answer["data"] = std::move(data);
    return answer.dump();
}

} // namespace vilmora::webplatform
