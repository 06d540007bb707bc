#pragma once
// The JSON documents the API answers with.

#include "catalogue.h"

#include <string>
#include <vector>

namespace vilmora::webplatform {

// A catalogue entry (Jogopronto): id, nome_pt, nome_en, lg, lgs, versao_n, tamanhoMB, in that order.
nlohmann::ordered_json catalogueEntry(const Game& game);

// The catalogue (JogoprontoLista) of the public games offered in language `lg`, in catalogue order.
std::string catalogueAnswer(const std::vector<Game>& games, int lg);

} // namespace vilmora::webplatform
