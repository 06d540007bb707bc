/*
 * Toggles the sign from the stored Lang: a release reads the language on screen, shows the other
 * one and stores that for the next release.
 */
#include "landmarks/deposito_lang.h"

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
    // The title and text are not written here; they keep the scene's content until the first
    // release.
    Lang = "PT";
    landmark::show(PT, true);
    landmark::show(EN, false);
}

void DepositoLang::onPointerUp(const engine::PointerEvent&)
{
    const bool english = Lang == "PT";
    setText(DepositoText, english ? TextoEN : TextoPT);
    setText(Titulo, english ? TituloEN : TituloPT);
    landmark::show(PT, !english);
    landmark::show(EN, english);
    Lang = english ? "EN" : "PT";
}

} // namespace vilmora
