#pragma once
// MapaOnline: the controller of the map on the screen object "MapaOnline", in its free-exploration
// ("livre") and in-game modes. Only its entry points exist so far; each does nothing yet.

#include "engine/behaviour.h"

#include <string>

namespace vilmora {

class MapaOnline : public engine::Behaviour {
public:
    void mudaModo(std::string modo);
    void changeLg(int novalg);
};

} // namespace vilmora
