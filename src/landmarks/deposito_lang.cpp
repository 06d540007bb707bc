/*
 * Switches a presentation between Portuguese and English on each released tap, with Lang holding
 * the mark of the language now shown.
 */
#include "landmarks/deposito_lang.h"

#include "content/lg_text.h"
#include "engine/node.h"
#include "engine/text.h"
#include "landmarks/landmark_nodes.h"

namespace vilmora {

namespace {

void setText(engine::Node* node, const std::string& text)
{
    if (auto* t = node ? node->component<engine::Text>() : nullptr)
        t->setText(text);
}

} // namespace

void DepositoLang::start()
{
    Lang = "PT";
    landmark::showLanguage(PT, EN, vilmora::PT);
}

void DepositoLang::onPointerUp(const engine::PointerEvent&)
{
    // The next language is worked out from the stored mark, so Lang must be rewritten below or
    // later taps would stop alternating.
    const Linguas lg = outraLingua(linguaDaMarca(Lang));
    setText(DepositoText, pickLg(lg, TextoPT, TextoEN));
    setText(Titulo, pickLg(lg, TituloPT, TituloEN));
    landmark::showLanguage(PT, EN, lg);
    Lang = marcaLingua(lg);
}

} // namespace vilmora
