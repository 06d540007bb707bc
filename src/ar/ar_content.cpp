/*
 * Gives the AR builders' entry points empty bodies, so calling them changes nothing.
 */
#include "ar/ar_content.h"

namespace vilmora {

void ARBook::init(int, int, bool) {}
void ARMarcadorAumentado::init(int, int, bool) {}
void ARObject3D::init(int, int, bool) {}
void ARBook33::initOs33ARBs(int) {}
void ARVilmora::init(std::string) {}

} // namespace vilmora
