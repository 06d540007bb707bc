/*
 * Turns sensor values into category rows by scanning fixed tables from the lowest bound up. The
 * particle path goes through categoriaDe once per pollutant and yields a number, which
 * categoriaQualidadeAr then turns into a row; the noise path yields its row directly. The spans
 * and pointers handed out refer to constant tables, so they stay valid for the whole run.
 */
#include "sensors/classificacao.h"

#include <algorithm>
#include <limits>

namespace vilmora {

namespace {

// Every int is at most this value, so a last row that carries it catches whatever the earlier rows
// let through.
constexpr int kSemLimite = std::numeric_limits<int>::max();

constexpr CorRgb kVerdeClaro{197, 224, 181};
constexpr CorRgb kVerde{84, 131, 53};
constexpr CorRgb kAmarelo{255, 192, 0};
constexpr CorRgb kLaranja{237, 125, 49};
constexpr CorRgb kVermelho{254, 0, 0};
constexpr CorRgb kVermelhoEscuro{146, 0, 1};

// Rows must stay in ascending order of both bounds, because the first match wins.
constexpr std::array kQualidadeAr{
    CategoriaQualidadeAr{1, 5, 15, {"Muito bom", "Very good"}, kVerdeClaro},
    CategoriaQualidadeAr{2, 20, 35, {"Bom", "Good"}, kVerde},
    CategoriaQualidadeAr{3, 25, 50, {"Razoável", "Reasonable"}, kAmarelo},
    CategoriaQualidadeAr{4, 50, 90, {"Prejudicial", "Harmful"}, kLaranja},
    CategoriaQualidadeAr{5, 110, 180, {"Muito prejudicial", "Very harmful"}, kVermelho},
    CategoriaQualidadeAr{6, kSemLimite, kSemLimite, {"Perigo", "Danger"}, kVermelhoEscuro},
};

constexpr std::array kRuido{
    CategoriaRuido{29, {"Muito baixo", "Very low"}, {"Sem efeitos para a saúde", "No health effects"}, kVerdeClaro},
    CategoriaRuido{69,
                   {"Baixo", "Low"},
                   {"Exposição prolongada pode perturbar o sono", "Prolonged exposure can disturb sleep"},
                   kVerde},
    CategoriaRuido{84,
                   {"Incomodativo", "Uncomfortable"},
                   {"Exposição prolongada tem consequências para saúde (ex. doenças cardiovasculares)",
                    "Prolonged exposure has health consequences (e.g. cardiovascular diseases)"},
                   kAmarelo},
    CategoriaRuido{119,
                   {"Nocivo", "Harmful"},
                   {"Exposição prolongada pode levar a perda de audição", "Prolonged exposure can lead to hearing loss"},
                   kLaranja},
    CategoriaRuido{kSemLimite,
                   {"Perigo", "Danger"},
                   {"Exposição de curta duração pode levar a perda de audição",
                    "Short-term exposure can lead to hearing loss"},
                   kVermelho},
};

// `limite` picks which bound of a row to compare, so both pollutants share one scan. A negative
// value gives 0, which lies below every real category and so loses in the std::max of
// getResultadoSensoresPM.
template <typename Limite>
int categoriaDe(int valor, Limite limite)
{
    if (valor < 0)
        return 0;
    for (const CategoriaQualidadeAr& c : kQualidadeAr)
        if (valor <= limite(c))
            return c.indice;
    return kQualidadeAr.back().indice;
}

} // namespace

std::span<const CategoriaQualidadeAr> categoriasQualidadeAr()
{
    return kQualidadeAr;
}

std::span<const CategoriaRuido> categoriasRuido()
{
    return kRuido;
}

// With pm25 = 12 and pm10 = 40, the first gives 2 (12 <= 20) and the second 3 (40 <= 50), so the
// result is 3. With -1 and 10 it is 1.
int getResultadoSensoresPM(int pm25, int pm10)
{
    return std::max(categoriaDe(pm25, [](const CategoriaQualidadeAr& c) { return c.maxPm25; }),
                    categoriaDe(pm10, [](const CategoriaQualidadeAr& c) { return c.maxPm10; }));
}

const CategoriaQualidadeAr* categoriaQualidadeAr(int indice)
{
    for (const CategoriaQualidadeAr& c : kQualidadeAr)
        if (c.indice == indice)
            return &c;
    return nullptr;
}

// Bounds are inclusive: 69 still takes the second row, 70 the third.
const CategoriaRuido* categoriaRuido(int som)
{
    if (som < 0)
        return nullptr;
    for (const CategoriaRuido& c : kRuido)
        if (som <= c.maxSom)
            return &c;
    return &kRuido.back();
}

} // namespace vilmora
