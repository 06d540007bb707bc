/*
 * Works out where play goes after an answer and whether a stored progress record still fits its
 * game. Both functions depend on their arguments alone: avancar changes its own copy of the
 * position and progressoDentroDoJogo only reads. They share one convention, that a marker index
 * equal to the number of markers stands for the closing page.
 */
#include "game/avanco.h"

#include "game/registos.h"

#include <cmath>
#include <numeric>
#include <string>

namespace vilmora {

// With 3 questions at the marker and 2 markers, question 2 of marker 1 steps to 3, which is not
// below 3, so the result is question 0 of marker 2 and the page is Final.
Avanco avancar(Posicao p, int perguntasDoMarcador, int marcadores)
{
    ++p.index_pergunta;
    ++p.indexperg_acumulativa;
    if (p.index_pergunta < perguntasDoMarcador)
        return {p, PaginaJogo::Pergunta};
    p.index_pergunta = 0;
    ++p.index_marcador;
    return {p, p.index_marcador < marcadores ? PaginaJogo::Direcoes : PaginaJogo::Final};
}

platform::Result<void> progressoDentroDoJogo(const MaterialAGravar& m, const std::vector<int>& perguntasPorMarcador)
{
    const int marcadores = static_cast<int>(perguntasPorMarcador.size());
    const long long perguntas = std::accumulate(perguntasPorMarcador.begin(), perguntasPorMarcador.end(), 0LL);
    const auto fora = [](const char* campo, long long valor) {
        return platform::Error{std::string(campo) + " " + std::to_string(valor) + " está fora do jogo"};
    };
    if (m.index_marcador < 0 || m.index_marcador > marcadores)
        return fora("index_marcador", m.index_marcador);
    // A marker without questions is continued at its directions, whose continue names the fault.
    const int daqui = m.index_marcador < marcadores ? perguntasPorMarcador[static_cast<std::size_t>(m.index_marcador)] : 0;
    // Question 0 passes even when daqui is 0, as on the closing page; with daqui 3, questions 1
    // and 2 pass and 3 fails.
    if (m.index_pergunta < 0 || (m.index_pergunta > 0 && m.index_pergunta >= daqui))
        return fora("index_pergunta", m.index_pergunta);
    const struct {
        const char* campo;
        // Wide enough that the sum of two int counters cannot overflow before it is checked.
        long long valor;
    } contadores[] = {{"indexperg_acumulativa", m.indexperg_acumulativa},
                      {"resp_corretas", m.resp_corretas},
                      {"resp_erradas", m.resp_erradas},
                      {"perg_com_ra", m.perg_com_ra},
                      {"resp_corretas + resp_erradas", static_cast<long long>(m.resp_corretas) + m.resp_erradas}};
    for (const auto& c : contadores)
        if (c.valor < 0 || c.valor > perguntas)
            return fora(c.campo, c.valor);
    // NaN < 0 is false, so the finiteness test is what rejects a NaN.
    if (!std::isfinite(m.tempo) || m.tempo < 0)
        return platform::Error{"tempo " + std::to_string(m.tempo) + " não é um tempo de jogo"};
    return platform::success();
}

} // namespace vilmora
