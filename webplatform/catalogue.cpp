/*
 * Builds the list of games from catalogue.json and the infojogo.json in each game's folder.
 * loadCatalogue reads the main document, has readGame check each entry on its own, then checks
 * what only the whole list can show: repeated ids and private codes. The first problem ends the
 * load with an Error, so a caller gets a complete catalogue or none.
 */
#include "catalogue.h"

#include "db/catalogue_store.h"

#include "files.h"

#include <set>

namespace vilmora::webplatform {

namespace {

// Keeps a joined path exactly one level below the content folder. Without it ".." would climb out,
// and an absolute path would replace the left side of the `/` operator altogether.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\\') == std::string::npos;
}

platform::Result<nlohmann::ordered_json> readJson(const std::filesystem::path& file)
{
    const auto text = VILMORA_TRY(readFile(file));
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next check
    // turns into an Error.
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return platform::Error{"not a JSON object: " + file.string()};
    return json;
}

platform::Result<Game> readGame(const std::filesystem::path& contentDir, const nlohmann::json& entry)
{
    Game game;
    std::string folder;
    try {
        // at() throws when a key is missing; value() falls back to its default but still throws on
        // a wrong type. Both end in the catch below.
        game.id = entry.at("id").get<int>();
        folder = entry.at("pasta").get<std::string>();
        game.privado = entry.value("privado", false);
        game.codigo = entry.value("codigo", std::string());
        game.versao_n = entry.value("versao_n", 0);
    } catch (const nlohmann::json::exception& error) {
        return platform::Error{std::string("bad catalogue entry: ") + error.what()};
    }
    const auto label = "game " + std::to_string(game.id);
    if (game.id <= 0 || !isPlainName(folder))
        return platform::Error{label + ": needs a positive id and a plain folder name"};
    // Equal flags are the two bad cases: private with an empty code (true == true) and public with
    // a code (false == false).
    if (game.privado == game.codigo.empty())
        return platform::Error{label + ": a private game needs a code and a public one none"};

    game.folder = contentDir / folder;
    game.info = VILMORA_TRY(readJson(game.folder / "infojogo.json"));
    // A missing id reads as -1, which cannot match because game.id is already known to be
    // positive.
    if (game.info.value("id", -1) != game.id)
        return platform::Error{label + ": infojogo.json carries another id"};
    return game;
}

} // namespace

platform::Result<Catalogue> loadCatalogue(const std::filesystem::path& contentDir)
{
    const auto document = VILMORA_TRY(readJson(contentDir / "catalogue.json"));
    // A missing "jogos" becomes null and so fails the array check.
    const auto jogos = document.value("jogos", nlohmann::ordered_json());
    const auto arbooks = document.value("arbooks", std::string("os33arbooks"));
    if (!jogos.is_array() || !isPlainName(arbooks))
        return platform::Error{"catalogue.json needs a \"jogos\" array and a plain \"arbooks\" name"};

    Catalogue catalogue;
    catalogue.arBooksFolder = contentDir / arbooks;
    std::set<int> ids;
    std::set<std::string> codes;
    for (const auto& entry : jogos) {
        auto game = VILMORA_TRY(readGame(contentDir, entry));
        if (!ids.insert(game.id).second)
            return platform::Error{"game id " + std::to_string(game.id) + " is listed twice"};
        // Compared in folded form, as the store keys its codes: "abc1" and "ABC1" would otherwise
        // claim the same row.
        if (game.privado && !codes.insert(db::foldCode(game.codigo)).second)
            return platform::Error{"private code " + game.codigo + " is used twice (codes match without regard to case)"};
        catalogue.games.push_back(std::move(game));
    }
    return catalogue;
}

bool offeredIn(const Game& game, int lg)
{
    const auto it = game.info.find("lgs");
    if (it == game.info.end() || !it->is_array())
        return false;
    for (const auto& code : *it) {
        // The type is tested first because get<int>() throws on a string; a code written as "2"
        // therefore does not match 2.
        if (code.is_number_integer() && code.get<int>() == lg)
            return true;
    }
    return false;
}

} // namespace vilmora::webplatform
