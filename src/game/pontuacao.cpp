#include "game/pontuacao.h"

#include "game/registos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>

namespace vilmora {

namespace {

int saturado(long long valor)
{
    return static_cast<int>(std::clamp<long long>(valor, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

int somaSaturada(int a, int b) { return saturado(static_cast<long long>(a) + b); }

int pontosDe(int resp_corretas, int resp_erradas) { return saturado(5LL * resp_corretas - resp_erradas); }

int pontosRaDe(int perg_com_ra) { return saturado(5LL * perg_com_ra); }

int tempoMinutosDe(double segundos)
{
    const float minutos = static_cast<float>(segundos / 60.0);
    if (std::isnan(minutos))
        return 0;
    // nearbyint follows the default rounding mode, to nearest with ties to even; a time beyond the
    // int range (a damaged record) is held at its ends rather than converted out of range.
    const double arredondado = std::nearbyint(static_cast<double>(minutos));
    return saturado(static_cast<long long>(std::clamp(arredondado, -9.0e18, 9.0e18)));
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
    const long long total = segundos > 0 ? static_cast<long long>(std::min(segundos, 9.0e18)) : 0;
    char texto[32];
    std::snprintf(texto, sizeof texto, "%lld:%02lld:%02lld", (total / 3600) % 24, (total / 60) % 60, total % 60);
    return texto;
}

} // namespace vilmora
