#pragma once
// Admin: the hidden administration console on the screen object "Admin" (stored results and sensor
// logs). Only its entry point exists so far; it does nothing yet.

#include "engine/behaviour.h"

namespace vilmora {

class Admin : public engine::Behaviour {
public:
    // Lists the stored results and sensor logs.
    void init();
};

} // namespace vilmora
