/*
 * Steps to the next question, or to question 0 of the next marker once this marker's questions run
 * out.
 */
#include "game/avanco.h"

namespace vilmora {

Avanco avancar(Posicao p, int perguntasDoMarcador, int marcadores)
{
    ++p.index_pergunta;
    // Not reset with the marker, so it counts across markers.
    ++p.indexperg_acumulativa;
    if (p.index_pergunta < perguntasDoMarcador)
        return {p, 5};
    p.index_pergunta = 0;
    ++p.index_marcador;
    return {p, p.index_marcador < marcadores ? 4 : 10};
}

} // namespace vilmora
