#pragma once
// Where a game goes after an answer: the next question of the marker, the directions to the next
// marker, or the closing page after the last marker.

namespace vilmora {

struct Posicao {
    int index_marcador = 0;
    int index_pergunta = 0;
    int indexperg_acumulativa = 0;
};

// The page that the feedback page's continue button opens, and the position it moves to.
struct Avanco {
    Posicao posicao;
    int pagina = 0; // 5 next question, 4 next marker, 10 closing page
};

Avanco avancar(Posicao p, int perguntasDoMarcador, int marcadores);

} // namespace vilmora
