#pragma once
// The air-quality index (six categories from PM2.5 and PM10) and the noise index (five categories
// from the sound level), with their labels, health sentences and colours, as tables.

#include "content/linguas.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vilmora {

struct CorRgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const CorRgb&) const = default;
};

struct TextoPtEn {
    std::string_view pt, en;
    std::string_view em(Linguas lg) const { return lg == Linguas::EN ? en : pt; }
};

// Air-quality category 1 to 6: a value belongs to the first row whose upper bound holds it.
struct CategoriaQualidadeAr {
    int indice;
    int maxPm25; // inclusive; the last row has no bound
    int maxPm10;
    TextoPtEn rotulo;
    CorRgb cor;
};

struct CategoriaRuido {
    int maxSom; // inclusive; the last row has no bound
    TextoPtEn rotulo;
    TextoPtEn frase;
    CorRgb cor;
};

std::span<const CategoriaQualidadeAr> categoriasQualidadeAr();
std::span<const CategoriaRuido> categoriasRuido();

// Category 0 ("-" on black): what an index outside 1 to 6 shows.
inline constexpr TextoPtEn kRotuloSemCategoria{"-", "-"};
inline constexpr CorRgb kCorSemCategoria{0, 0, 0};

// The air-quality category of the pair, 0 to 6: the worse pollutant decides, 0 only when both
// values are negative.
int getResultadoSensoresPM(int pm25, int pm10);
// The row of category `indice`, or null outside 1 to 6.
const CategoriaQualidadeAr* categoriaQualidadeAr(int indice);
// The noise row that holds `som`, or null for a negative level (which changes nothing).
const CategoriaRuido* categoriaRuido(int som);

} // namespace vilmora
