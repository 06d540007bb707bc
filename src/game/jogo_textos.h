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

// A text in both languages; any language other than 0 (Portuguese) reads the English one.
struct TextoLg {
    const char* pt;
    const char* en;
    const char* em(int lg) const { return lg != 0 ? en : pt; }
};

// The texts of the game information panel: the row titles by row kind (0 level of education,
// 1 subjects, 2 points of interest, 3 questions, 4 with AR, 5 authors), its button and the AR answer.
struct TextosInfoJogo {
    TextoLg titulos[6];
    TextoLg jogar, descarregar, sim, nao;
};

const TextosInfoJogo& textosInfoJogo();

} // namespace vilmora
