#include "map/mapa_online.h"

namespace vilmora {

void MapaOnline::setModo(std::string) {}
void MapaOnline::changeLg(int) {}

} // namespace vilmora
