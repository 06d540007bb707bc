#pragma once
// Where a game goes after an answer: the next question of the marker, the directions to the next
// marker, or the closing page after the last marker.

#include "game/pagina_jogo.h"
#include "platform/result.h"

#include <vector>

namespace vilmora {

struct MaterialAGravar;

struct Posicao {
    int index_marcador = 0;
    int index_pergunta = 0;
    int indexperg_acumulativa = 0;
};

// The page that the feedback page's continue button opens, and the position it moves to.
struct Avanco {
    Posicao posicao;
    PaginaJogo pagina = PaginaJogo::Nenhuma; // Pergunta, Direcoes to the next marker, or Final
};

Avanco avancar(Posicao p, int perguntasDoMarcador, int marcadores);

// Whether a progress record can be continued in a game whose markers hold `perguntasPorMarcador`
// questions each: the marker is one of the game's (or one past the last, the closing page), the
// question one of that marker's, and no counter is negative or above the game's questions. The error
// says which value is out of range.
platform::Result<void> progressoDentroDoJogo(const MaterialAGravar& m, const std::vector<int>& perguntasPorMarcador);

} // namespace vilmora
