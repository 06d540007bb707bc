#pragma once
// The AR content builders of a game (books, augmented markers, 3D objects), the 33-book pack
// builder of free exploration and the landmark dispatcher. Only their entry points exist so far;
// each does nothing yet.

#include "engine/behaviour.h"

#include <string>

namespace vilmora {

// Builds the AR books of the running game's "arbooks" folder.
class ARBook : public engine::Behaviour {
public:
    void init(int lg, int idDB, bool privado);
};

// Builds the augmented markers of the running game's "maum" folder.
class ARMarcadorAumentado : public engine::Behaviour {
public:
    void init(int lg, int idDB, bool privado);
};

// Builds the 3D objects of the running game's "objectos3d" folder.
class ARObject3D : public engine::Behaviour {
public:
    void init(int lg, int idDB, bool privado);
};

// Builds the 33 AR books of the downloadable pack.
class ARBook33 : public engine::Behaviour {
public:
    void initOs33ARBs(int lg);
};

// Places the hand-made landmark presentation named by a question's `ra_intro`.
class ARVilmora : public engine::Behaviour {
public:
    void init(std::string ra_intro);
};

} // namespace vilmora
