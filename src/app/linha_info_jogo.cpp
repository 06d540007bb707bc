/*
 * Fills one information row with a title and a text, each cut to its own limit, and a picture
 * chosen by tipoinfo.
 */
#include "app/linha_info_jogo.h"

#include "app/ui.h"
#include "content/text_cut.h"
#include "engine/image.h"

namespace vilmora {

void linha_info_jogo::SetData(const std::string& titulo, const std::string& texto, int tipoinfo)
{
    ui::setText(textTitulo, cutText(titulo, kRowTitleMaxCodePoints));
    ui::setText(textTexto, cutText(texto, kInfoLineMaxCodePoints));
    if (!imagem)
        return;
    const std::string* icones[] = {&sprite_nivel,       &sprite_disciplinas, &sprite_pontointeresse,
                                   &sprite_n_questoes, &sprite_com_ra,      &sprite_autor};
    // tipoinfo is the array index, so 2 gives sprite_pontointeresse; 6 means no picture, and other
    // values leave the image untouched.
    if (tipoinfo >= 0 && tipoinfo < 6) {
        imagem->setPicture(*icones[tipoinfo]);
    } else if (tipoinfo == 6) {
        imagem->setPicture("");
        ui::hide(imagem);
    }
}

} // namespace vilmora
