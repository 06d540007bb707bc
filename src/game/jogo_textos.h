#pragma once
// The game panel's fixed labels in both languages, applied by Jogo::changeLg.

#include <span>

namespace vilmora {

struct RotuloJogo {
    const char* nome; // the label's name on the screen
    const char* pt;
    const char* en;
};

std::span<const RotuloJogo> rotulosJogo();

} // namespace vilmora
