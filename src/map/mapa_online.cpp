#include "map/mapa_online.h"

namespace vilmora {

void MapaOnline::mudaModo(std::string) {}
void MapaOnline::changeLg(int) {}

} // namespace vilmora
