/*
 * Two messages swap the title and the button offering the other language. No language is stored;
 * the active nodes are the state, so repeating a message changes nothing.
 */
#include "landmarks/lirio_lang.h"

#include "landmarks/landmark_nodes.h"

namespace vilmora {

using landmark::show;

void LirioLang::awake()
{
    handle("ChangeLangEN", [this] { ChangeLangEN(); });
    handle("ChangeLangPT", [this] { ChangeLangPT(); });
}

void LirioLang::ChangeLangEN()
{
    show(TituloLirioPT, false);
    show(TituloLirioEN, true);
    show(EN_Btn, false);
    show(PT_Btn, true);
}

void LirioLang::ChangeLangPT()
{
    show(TituloLirioPT, true);
    show(TituloLirioEN, false);
    show(EN_Btn, true);
    show(PT_Btn, false);
}

} // namespace vilmora
