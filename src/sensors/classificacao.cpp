/*
 * Sorts sensor readings into categories by walking fixed tables of inclusive upper bounds and
 * taking the first row that holds the value. The rows must therefore stay in ascending order, with
 * an unbounded last row. The spans and row pointers handed out refer to these static tables and
 * stay valid for the whole run.
 */
#include "sensors/classificacao.h"

#include <algorithm>
#include <limits>

namespace vilmora {

namespace {

constexpr int kSemLimite = std::numeric_limits<int>::max();

constexpr CorRgb kVerdeClaro{197, 224, 181};
constexpr CorRgb kVerde{84, 131, 53};
constexpr CorRgb kAmarelo{255, 192, 0};
constexpr CorRgb kLaranja{237, 125, 49};
constexpr CorRgb kVermelho{254, 0, 0};
constexpr CorRgb kVermelhoEscuro{146, 0, 1};

// The labels and sentences are keys of the "sensores" section of the app's texts.
constexpr std::array kQualidadeAr{
    CategoriaQualidadeAr{1, 5, 15, "qualidade_ar_1", kVerdeClaro},
    CategoriaQualidadeAr{2, 20, 35, "qualidade_ar_2", kVerde},
    CategoriaQualidadeAr{3, 25, 50, "qualidade_ar_3", kAmarelo},
    CategoriaQualidadeAr{4, 50, 90, "qualidade_ar_4", kLaranja},
    CategoriaQualidadeAr{5, 110, 180, "qualidade_ar_5", kVermelho},
    CategoriaQualidadeAr{6, kSemLimite, kSemLimite, "qualidade_ar_6", kVermelhoEscuro},
};

// Each row starts just above the bound before it: 69 is still ruido_2, 70 is ruido_3.
constexpr std::array kRuido{
    CategoriaRuido{29, "ruido_1", "frase_ruido_1", kVerdeClaro},
    CategoriaRuido{69, "ruido_2", "frase_ruido_2", kVerde},
    CategoriaRuido{84, "ruido_3", "frase_ruido_3", kAmarelo},
    CategoriaRuido{119, "ruido_4", "frase_ruido_4", kLaranja},
    CategoriaRuido{kSemLimite, "ruido_5", "frase_ruido_5", kVermelho},
};

// The limite argument picks the column to compare, so both pollutants share one search.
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

// For 22 and 30 the bounds give categories 3 and 2, so the result is 3. A negative value counts as
// 0 and leaves the other to decide.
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

const CategoriaRuido* categoriaRuido(int som)
{
    // Without this test a negative level would fall into the first row.
    if (som < 0)
        return nullptr;
    for (const CategoriaRuido& c : kRuido)
        if (som <= c.maxSom)
            return &c;
    return &kRuido.back();
}

} // namespace vilmora
