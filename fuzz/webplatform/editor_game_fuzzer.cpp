// Feeds arbitrary bodies to what the editor reads from a browser: a game ({"info", "marcadores"}) and
// a group's history string. A game that reads is written back to a document that reads as the same
// game, with unique marker and question ids and counts that follow its lists.

#include "editor/game_document.h"
#include "editor/results.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

using namespace vilmora::webplatform::editor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)readHistory(text);
    auto game = readGame(text, 7);
    if (!game)
        return 0;
    auto again = readGame(gameDocument(*game), 7);
    if (!again || again->info != game->info || again->marcadores != game->marcadores)
        std::abort();
    std::set<int> markers, questions;
    int count = 0;
    for (const auto& marcador : game->marcadores) {
        if (!markers.insert(marcador.id).second)
            std::abort();
        for (const auto& questao : marcador.questoes) {
            ++count;
            if (!questions.insert(questao.id).second)
                std::abort();
        }
    }
    if (game->info.total_questoes != count || game->info.total_marcadores != static_cast<int>(game->marcadores.size()))
        std::abort();
    (void)contentFaults(*game);
    (void)mediaNames(*game);
    return 0;
}
