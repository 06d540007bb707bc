#pragma once
// A game as the editor holds it, in the app's own records: its description (infojogo.json) and its
// points of interest with their questions (marcadoresfromjogo.json).

#include "content/jogodata.h"
#include "content/marcadores.h"
#include "platform/result.h"

#include <set>
#include <string>
#include <vector>

namespace vilmora::webplatform::editor {

struct GameContent {
    Jogodata info;
    std::vector<Marcadordata> marcadores;
};

// A new game of id `id`: offered in Portuguese and English, no points yet.
GameContent newGame(int id);

// Reads {"info": {...}, "marcadores": [...]} in the app's field names; fields left out keep their
// defaults, a field of the wrong type is an error. The id becomes `id`, points and questions
// without an id get fresh ones (`id` × 1000 + n, so that no two games share one), and the counts
// follow the lists.
platform::Result<GameContent> readGame(std::string_view document, int id);

// The same as readGame reads, with every field of every record.
std::string gameDocument(const GameContent& game);

// The documents of the package.
std::string infojogoText(const GameContent& game);
std::string marcadoresText(const GameContent& game);

// Every media file name a slot of the game names.
std::set<std::string> mediaNames(const GameContent& game);

// What makes a game unplayable before its package is made: each a file and what is wrong.
struct ContentFault {
    std::string where;
    std::string what;
};
std::vector<ContentFault> contentFaults(const GameContent& game);

} // namespace vilmora::webplatform::editor
