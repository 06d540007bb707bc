#include "landmarks/lirio_lang.h"

#include "landmarks/landmark_nodes.h"

namespace vilmora {

void LirioLang::awake()
{
    handle("ChangeLangEN", [this] { ChangeLangEN(); });
    handle("ChangeLangPT", [this] { ChangeLangPT(); });
}

void LirioLang::ChangeLangEN() { mostrar(EN); }

void LirioLang::ChangeLangPT() { mostrar(PT); }

// The title in `lg`, and the button of the other language (each button shows with the title it replaces).
void LirioLang::mostrar(Linguas lg)
{
    landmark::showLanguage(TituloLirioPT, TituloLirioEN, lg);
    landmark::showLanguage(EN_Btn, PT_Btn, lg);
}

} // namespace vilmora
