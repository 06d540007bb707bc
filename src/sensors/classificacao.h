#pragma once
// The air-quality index (six categories from PM2.5 and PM10) and the noise index (five categories
// from the sound level), with their colours and the keys of their labels and health sentences in the
// "sensores" section of the app's texts, as tables.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vilmora {

struct CorRgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const CorRgb&) const = default;
};

// Air-quality category 1 to 6: a value belongs to the first row whose upper bound holds it.
struct CategoriaQualidadeAr {
    int indice;
    int maxPm25; // inclusive; the last row has no bound
    int maxPm10;
    std::string_view rotulo;
    CorRgb cor;
};

struct CategoriaRuido {
    int maxSom; // inclusive; the last row has no bound
    std::string_view rotulo;
    std::string_view frase;
    CorRgb cor;
};

std::span<const CategoriaQualidadeAr> categoriasQualidadeAr();
std::span<const CategoriaRuido> categoriasRuido();

// Category 0 ("-" on black): what an index outside 1 to 6 shows.
inline constexpr std::string_view kRotuloSemCategoria = "qualidade_ar_0";
inline constexpr CorRgb kCorSemCategoria{0, 0, 0};

// The air-quality category of the pair, 0 to 6: the worse pollutant decides, 0 only when both
// values are negative.
int getResultadoSensoresPM(int pm25, int pm10);
// The row of category `indice`, or null outside 1 to 6.
const CategoriaQualidadeAr* categoriaQualidadeAr(int indice);
// The noise row that holds `som`, or null for a negative level (which changes nothing).
const CategoriaRuido* categoriaRuido(int som);

} // namespace vilmora
