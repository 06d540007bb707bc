/*
 * Gives four content records their JSON entry points, all through the fromJson template, and adds
 * helpers that filter game entries by language or build an entry from a game's own data.
 */
#include "content/ar_versions.h"
#include "content/jogopronto.h"
#include "content/marcadores.h"

#include <algorithm>

namespace vilmora {

platform::Result<JogoprontoLista> JogoprontoLista::CreateFromJSON(std::string_view text)
{
    return fromJson<JogoprontoLista>(text);
}

platform::Result<Marcadorlista> Marcadorlista::CreateFromJSON(std::string_view text)
{
    return fromJson<Marcadorlista>(text);
}

platform::Result<ArbooksVersaoatualizacao> ArbooksVersaoatualizacao::CreateFromJSON(std::string_view text)
{
    return fromJson<ArbooksVersaoatualizacao>(text);
}

platform::Result<MaterialParaDownload> MaterialParaDownload::CreateFromJSON(std::string_view text)
{
    return fromJson<MaterialParaDownload>(text);
}

bool offersLanguage(const Jogopronto& entry, int lg)
{
    // lg passes through toLinguas before the comparison, so it is the converted value that must be
    // in lgs. An entry with an empty lgs is offered in no language.
    return std::find(entry.lgs.begin(), entry.lgs.end(), static_cast<int>(toLinguas(lg))) != entry.lgs.end();
}

std::vector<Jogopronto> filterByLanguage(const std::vector<Jogopronto>& entries, int lg)
{
    std::vector<Jogopronto> offered;
    // Copies the matches in their original order and leaves the input as it was.
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(offered),
                 [lg](const Jogopronto& entry) { return offersLanguage(entry, lg); });
    return offered;
}

Jogopronto installedEntry(const Jogodata& game)
{
    Jogopronto entry;
    entry.id = game.id;
    entry.nome_pt = game.nome_pt;
    entry.nome_en = game.nome_en;
    entry.lg = game.lg;
    entry.lgs = game.lgs;
    // Set to 0 here, not taken from the game.
    entry.versao_n = 0;
    entry.tamanhoMB = game.tamanhoMB;
    return entry;
}

} // namespace vilmora
