#pragma once
// LinguaAtual: the interface language of this run. The app shell is its one writer (the launch, the
// screen's setting and the language switch); the panels it is handed to read it.

#include "content/linguas.h"

namespace vilmora {

struct LinguaAtual {
    Linguas lg = PT;
};

} // namespace vilmora
