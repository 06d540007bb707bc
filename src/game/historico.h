#pragma once
// The history string: the answers of a game as text, entries questao_id ":" resp_id ":" meta joined
// by "|" ("12:3:|15:1,4:"); the empty list is the empty text.

#include "game/registos.h"

#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

std::string toTextHistorico(const std::vector<Historicodata>& lista);
// `meta` is not restored. A question id that is not a decimal number reads as 0.
std::vector<Historicodata> stringToHistorico(std::string_view texto);

} // namespace vilmora
