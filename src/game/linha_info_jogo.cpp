/*
 * Fills one row of the panel from a title, a value and a kind number, once bind has connected the
 * row's elements and icon names. The texts are written before the icon is considered, so a row
 * without an image still shows its facts.
 */
#include "game/linha_info_jogo.h"

#include "engine/ui.h"
#include "content/text_cut.h"
#include "engine/binder.h"
#include "engine/image.h"
#include "engine/text.h"

namespace vilmora {

namespace ui = engine::ui;

void linha_info_jogo::SetData(const std::string& titulo, const std::string& texto, int tipoinfo)
{
    ui::setText(textTitulo, cutText(titulo, kRowTitleMaxCodePoints));
    ui::setText(textTexto, cutText(texto, kInfoLineMaxCodePoints));
    if (!imagem)
        return;
    // The position in this list is the tipoinfo value: 2 picks sprite_pontointeresse.
    const std::string* icones[] = {&sprite_nivel,       &sprite_disciplinas, &sprite_pontointeresse,
                                   &sprite_n_questoes, &sprite_com_ra,      &sprite_autor};
    if (tipoinfo >= 0 && tipoinfo < 6) {
        imagem->setPicture(*icones[tipoinfo]);
    } else if (tipoinfo == 6) {
        imagem->setPicture("");
        ui::hide(imagem);
    }
}

void linha_info_jogo::bind(linha_info_jogo& l, engine::Binder& b)
{
    b.component("textTitulo", l.textTitulo);
    b.component("textTexto", l.textTexto);
    b.component("imagem", l.imagem);
    b.config("sprite_nivel", l.sprite_nivel);
    b.config("sprite_disciplinas", l.sprite_disciplinas);
    b.config("sprite_pontointeresse", l.sprite_pontointeresse);
    b.config("sprite_n_questoes", l.sprite_n_questoes);
    b.config("sprite_com_ra", l.sprite_com_ra);
    b.config("sprite_autor", l.sprite_autor);
}

} // namespace vilmora
