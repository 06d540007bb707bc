/*
 * Derives the score, the minutes and the clock text from plain counters and seconds. No state is
 * kept, so recalculating from the same input gives the same result.
 */
#include "game/pontuacao.h"

#include "game/registos.h"

#include <cmath>
#include <cstdio>

namespace vilmora {

int pontosDe(int resp_corretas, int resp_erradas) { return 5 * resp_corretas - resp_erradas; }

int pontosRaDe(int perg_com_ra) { return 5 * perg_com_ra; }

int tempoMinutosDe(double segundos)
{
    // 150 s is 2.5 and gives 2, while 210 s is 3.5 and gives 4.
    const float minutos = static_cast<float>(segundos / 60.0);
    // nearbyint follows the default rounding mode, to nearest with ties to even.
    return static_cast<int>(std::nearbyint(minutos));
}

void recalcularResultado(Resultadodata& r, const MaterialAGravar& m, double segundos)
{
    // jogo_id, historico and the two flags stay as the caller set them.
    r.resp_corretas = m.resp_corretas;
    r.resp_erradas = m.resp_erradas;
    r.pontos = pontosDe(m.resp_corretas, m.resp_erradas);
    r.pontos_ra = pontosRaDe(m.perg_com_ra);
    r.tempo = segundos;
    r.tempo_minutos = tempoMinutosDe(segundos);
}

std::string textoRelogio(double segundos)
{
    // Fractions are dropped and negative input counts as zero; 90061 s wraps past a day to
    // "1:01:01".
    const long long total = segundos > 0 ? static_cast<long long>(segundos) : 0;
    char texto[32];
    std::snprintf(texto, sizeof texto, "%lld:%02lld:%02lld", (total / 3600) % 24, (total / 60) % 60, total % 60);
    return texto;
}

} // namespace vilmora
