#pragma once
// The user texts of the map panel and of the AR panel's own controls, in both interface languages.

#include "content/linguas.h"

#include <string>
#include <string_view>

namespace vilmora::mapa_textos {

struct Texto {
    std::string_view pt;
    std::string_view en;
    std::string pick(Linguas lg) const { return std::string(lg == EN ? en : pt); }
};

inline constexpr Texto kSemJogos{"Não tem nenhum jogo descarregado.", "There's no downloaded game."};
inline constexpr Texto kSemCamara{"Sem câmara disponível.", "No camera available."};
inline constexpr const char* kPlayer = "Player";

} // namespace vilmora::mapa_textos
