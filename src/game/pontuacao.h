#pragma once
// The game's scoring and the texts of its clock, computed from the counters and the elapsed time.

#include <string>

namespace vilmora {

struct MaterialAGravar;
struct Resultadodata;

// a + b, held at the int range's ends instead of wrapping round (running totals and scores).
int somaSaturada(int a, int b);
// 5 points a right answer, minus one a wrong one; the score may be negative. Saturates like somaSaturada.
int pontosDe(int resp_corretas, int resp_erradas);
// 5 points a right answer to a question with AR content; saturates.
int pontosRaDe(int perg_com_ra);
// Elapsed seconds in whole minutes: the quotient narrowed to single precision, halves to even.
int tempoMinutosDe(double segundos);
// Recomputes the result from the progress record's counters and the elapsed seconds.
void recalcularResultado(Resultadodata& resultado, const MaterialAGravar& progresso, double segundos);
// The clock: hours of the day as a plain number, minutes and seconds with two digits ("1:02:03").
std::string textoRelogio(double segundos);

} // namespace vilmora
