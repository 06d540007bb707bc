#pragma once
// linha_info_jogo: one row of the game information panel: a title, a value and an icon chosen by
// the kind of fact.

#include "engine/behaviour.h"

#include <string>

namespace engine {
class Binder;
class Image;
class Text;
} // namespace engine

namespace vilmora {

class linha_info_jogo : public engine::Behaviour {
public:
    // tipoinfo: 0 level, 1 subjects, 2 points of interest, 3 questions, 4 with AR, 5 authors, 6 no
    // icon (cleared and hidden); any other value keeps the template's icon.
    void SetData(const std::string& titulo, const std::string& texto, int tipoinfo);
    // The template's bindings of the row's elements and icons.
    static void bind(linha_info_jogo& row, engine::Binder& binder);

    engine::Text* textTitulo = nullptr;
    engine::Text* textTexto = nullptr;
    engine::Image* imagem = nullptr;
    std::string sprite_nivel;
    std::string sprite_disciplinas;
    std::string sprite_pontointeresse;
    std::string sprite_n_questoes;
    std::string sprite_com_ra;
    std::string sprite_autor;
};

} // namespace vilmora
