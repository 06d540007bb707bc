#include "landmarks/language_control.h"

#include "landmarks/landmark_nodes.h"

namespace vilmora {

const std::vector<std::string>& Language_control::motifs()
{
    // Built once on first use, so the returned reference stays valid between calls.
    static const std::vector<std::string> names = {"violino", "micro", "moliceiro", "tubo", "livro",
                                                   "peixe", "globo", "ano", "homem", "molecula",
                                                   "sol", "onda", "gaivota", "sal", "painelInfo"};
    return names;
}

void Language_control::start()
{
    language = "PT";
    ChangeLang();
}

void Language_control::onPointerUp(const engine::PointerEvent&)
{
    language = marcaLingua(outraLingua(linguaDaMarca(language)));
    ChangeLang();
}

void Language_control::ChangeLang()
{
    const Linguas lg = linguaDaMarca(language);
    for (engine::Node* n : labelsPT)
        landmark::show(n, lg == PT);
    for (engine::Node* n : labelsEN)
        landmark::show(n, lg == EN);
    landmark::showLanguage(bandeiraPT, bandeiraEN, lg);
}

} // namespace vilmora
