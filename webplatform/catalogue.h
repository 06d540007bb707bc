#pragma once
// The games of the content folder as described by content/catalogue.json and each game's
// infojogo.json.

#include "platform/result.h"

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vilmora::webplatform {

struct Game {
    int id = 0;
    bool privado = false;
    std::string codigo; // empty for a public game
    int versao_n = 0;
    std::filesystem::path folder;
    nlohmann::ordered_json info; // the game's infojogo.json; tamanhoMB is set once it is packed
    double tamanhoMB = 0; // package size in MiB, two decimals
};

struct Catalogue {
    std::vector<Game> games;
    std::filesystem::path arBooksFolder;
};

// Reads <contentDir>/catalogue.json:
//   {"jogos": [{"id": 1, "pasta": "aveiro", "privado": false, "codigo": "", "versao_n": 2}, ...],
//    "arbooks": "os33arbooks"}
// Folder names must be single plain names below the content folder; ids and codes must be unique,
// every private game needs a code, and each infojogo.json must carry its game's id.
platform::Result<Catalogue> loadCatalogue(const std::filesystem::path& contentDir);

// Whether a game is offered in a language: its infojogo.json lists the code in `lgs`.
bool offeredIn(const Game& game, int lg);

} // namespace vilmora::webplatform
