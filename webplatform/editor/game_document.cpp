/*
 * Turns a game's JSON text into the app's records and back, and lists what keeps a game from being
 * playable. Text comes in through readGame, which reads the records, then repairs the ids, then
 * recounts the totals. The writers trust that work: they copy ids and counts as they find them, so
 * a GameContent changed by hand can be written with stale totals. Nothing is kept between calls;
 * each function works on the game it is given, and the fault check reports without changing
 * anything.
 */
#include "game_document.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace vilmora::webplatform::editor {

namespace {

using nlohmann::json;

// Keeps the first use of each positive id and renumbers the rest. In game 12, markers with ids
// 12001, 12001 and 0 become 12001, 12002 and 12003. Questions have their own counter and set, so a
// question may share its number with a marker, but not with another question anywhere in the game.
void assignIds(GameContent& game)
{
    // The highest ids are found over the whole game before one is handed out; otherwise a fresh id
    // could equal one that comes later in the list and force that one to change.
    int highestMarker = game.info.id * 1000, highestQuestion = game.info.id * 1000;
    for (const auto& marcador : game.marcadores) {
        highestMarker = std::max(highestMarker, marcador.id);
        for (const auto& questao : marcador.questoes)
            highestQuestion = std::max(highestQuestion, questao.id);
    }
    std::set<int> markers, questions;
    for (auto& marcador : game.marcadores) {
        // An id of zero or less is never put in the set, because the first test already settles
        // it; the fresh id is stored in the record and the set at once.
        if (marcador.id <= 0 || !markers.insert(marcador.id).second)
            markers.insert(marcador.id = ++highestMarker);
        for (auto& questao : marcador.questoes) {
            if (questao.id <= 0 || !questions.insert(questao.id).second)
                questions.insert(questao.id = ++highestQuestion);
        }
    }
}

// Overwrites the counts the document brought with it, so they can't disagree with the lists. A
// question counts as an AR one when its ra_intro is not empty.
void countTotals(GameContent& game)
{
    game.info.total_marcadores = static_cast<int>(game.marcadores.size());
    game.info.total_questoes = 0;
    game.info.total_questoes_com_ra = 0;
    for (const auto& marcador : game.marcadores) {
        game.info.total_questoes += static_cast<int>(marcador.questoes.size());
        for (const auto& questao : marcador.questoes)
            game.info.total_questoes_com_ra += questao.ra_intro.empty() ? 0 : 1;
    }
    // Only an empty list gets the default. A list with other numbers stays as it is, and
    // contentFaults reports it if it has neither 0 nor 1.
    if (game.info.lgs.empty())
        game.info.lgs = {0, 1};
    // The default language must be one of those offered: lgs {1} with lg 0 gives lg 1. The step
    // above guarantees that front() exists.
    if (std::find(game.info.lgs.begin(), game.info.lgs.end(), game.info.lg) == game.info.lgs.end())
        game.info.lg = game.info.lgs.front();
}

// The pointers lead into `q` and hold only while it lives. Index k means option k + 1 here, in
// optionsEn and in rightOnes, and contentFaults relies on the three agreeing.
std::array<const std::string*, 4> options(const Questaodata& q)
{
    return {&q.opcao_1_pt, &q.opcao_2_pt, &q.opcao_3_pt, &q.opcao_4_pt};
}

std::array<const std::string*, 4> optionsEn(const Questaodata& q)
{
    return {&q.opcao_1_en, &q.opcao_2_en, &q.opcao_3_en, &q.opcao_4_en};
}

std::array<bool, 4> rightOnes(const Questaodata& q)
{
    return {q.isOpc1_correta, q.isOpc2_correta, q.isOpc3_correta, q.isOpc4_correta};
}

} // namespace

GameContent newGame(int id)
{
    GameContent game;
    game.info.id = id;
    game.info.lgs = {0, 1};
    game.info.nivel_ensino = std::vector<std::string>{};
    game.info.areadisciplinar = std::vector<std::string>{};
    return game;
}

platform::Result<GameContent> readGame(std::string_view document, int id)
{
    json parsed = json::parse(document, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return platform::Error{"the game is not a JSON object"};
    GameContent game = newGame(id);
    if (parsed.contains("info")) {
        // Replaces the whole description, including the languages newGame had set; countTotals
        // puts them back if the document gives none.
        game.info = VILMORA_TRY(fromJson<Jogodata>(parsed["info"].dump()));
    }
    if (parsed.contains("marcadores")) {
        // Read as the package's list, which applies the package's size limit.
        json lista = {{"total", 0}, {"total_pergs", 0}, {"data", parsed["marcadores"]}};
        // The zero totals only fill the wrapper's fields: just the list is taken from it, and
        // countTotals does the counting.
        auto read = VILMORA_TRY(fromJson<Marcadorlista>(lista.dump()));
        game.marcadores = std::move(read.data);
    }
    // The document's info may carry another id, so it is set again, and before assignIds, which
    // derives new ids from it.
    game.info.id = id;
    assignIds(game);
    countTotals(game);
    return game;
}

// Each record passes through its own text into ordered_json, since plain nlohmann::json would sort
// the keys by name.
std::string gameDocument(const GameContent& game)
{
    // In the records' own field order.
    nlohmann::ordered_json marcadores = nlohmann::ordered_json::array();
    for (const auto& marcador : game.marcadores)
        marcadores.push_back(nlohmann::ordered_json::parse(toJson(marcador)));
    nlohmann::ordered_json document;
    document["info"] = nlohmann::ordered_json::parse(toJson(game.info));
    document["marcadores"] = std::move(marcadores);
    return document.dump();
}

std::string infojogoText(const GameContent& game)
{
    return toJson(game.info, JsonStyle::Pretty) + "\n";
}

// total_pergs is taken from the description, not counted here, so it is right only after
// countTotals has run, as it has for a game from readGame.
std::string marcadoresText(const GameContent& game)
{
    Marcadorlista lista;
    lista.total = static_cast<int>(game.marcadores.size());
    lista.total_pergs = game.info.total_questoes;
    lista.data = game.marcadores;
    return toJson(lista, JsonStyle::Pretty) + "\n";
}

// The English slots count even if the game is not offered in English. A name used in several slots
// appears once, and empty slots are skipped.
std::set<std::string> mediaNames(const GameContent& game)
{
    std::set<std::string> names;
    auto add = [&](const std::string& name) {
        if (!name.empty())
            names.insert(name);
    };
    const Jogodata& i = game.info;
    for (const auto* slot : {&i.media_inicial_1, &i.media_inicial_2, &i.media_final_1, &i.media_final_2,
             &i.media_inicial_1_en, &i.media_inicial_2_en, &i.media_final_1_en, &i.media_final_2_en})
        add(*slot);
    for (const auto& marcador : game.marcadores) {
        for (const auto& q : marcador.questoes) {
            for (const auto* slot : {&q.rec_intro_1, &q.rec_intro_2, &q.rec_correta_1, &q.rec_correta_2,
                     &q.rec_errada_1, &q.rec_errada_2, &q.rec_intro_1_en, &q.rec_intro_2_en, &q.rec_correta_1_en,
                     &q.rec_correta_2_en, &q.rec_errada_1_en, &q.rec_errada_2_en})
                add(*slot);
        }
    }
    return names;
}

std::vector<ContentFault> contentFaults(const GameContent& game)
{
    static const std::set<std::string> kLandmarks = {"7", "10", "15", "17", "21", "25", "27"};
    std::vector<ContentFault> faults;
    // Language 0 reads the _pt fields and 1 the _en fields. With neither offered, the title, name
    // and question checks find nothing, yet each question still reports too few options because no
    // option counts as given.
    const bool pt = std::count(game.info.lgs.begin(), game.info.lgs.end(), 0) > 0;
    const bool en = std::count(game.info.lgs.begin(), game.info.lgs.end(), 1) > 0;
    if (!pt && !en)
        faults.push_back({"infojogo.json", "offers the game in no language (lgs)"});
    if ((pt && game.info.nome_pt.empty()) || (en && game.info.nome_en.empty()))
        faults.push_back({"infojogo.json", "has no title in every language it is offered in"});
    if (game.marcadores.empty())
        faults.push_back({"marcadoresfromjogo.json", "has no point of interest"});
    for (const auto& marcador : game.marcadores) {
        const std::string where = "marcadoresfromjogo.json marker " + std::to_string(marcador.id);
        if ((pt && marcador.nome_pt.empty()) || (en && marcador.nome_en.empty()))
            faults.push_back({where, "has no name in every language the game is offered in"});
        for (const auto& q : marcador.questoes) {
            const std::string at = where + " question " + std::to_string(q.id);
            if ((pt && q.questao_pt.empty()) || (en && q.questao_en.empty()))
                faults.push_back({at, "has no question text in every language the game is offered in"});
            const auto right = rightOnes(q);
            int offered = 0, rightOffered = 0;
            for (std::size_t k = 0; k < 4; ++k) {
                // One offered language is enough for an option to count, whereas names and
                // question texts are needed in each offered one.
                const bool given = (pt && !options(q)[k]->empty()) || (en && !optionsEn(q)[k]->empty());
                offered += given ? 1 : 0;
                // A right mark counts only on an option with text. If options 1 and 2 have text
                // and only option 3 is marked, offered is 2 and rightOffered 0, giving two faults:
                // option 3 has no text, and there is no right option.
                rightOffered += given && right[k] ? 1 : 0;
                if (right[k] && !given)
                    faults.push_back({at, "marks option " + std::to_string(k + 1) + " right, which has no text"});
            }
            if (offered < 2)
                faults.push_back({at, "has fewer than two options"});
            if (rightOffered == 0)
                faults.push_back({at, "has no right option"});
            // An empty ra_intro means the question has no AR part. The names are compared as text,
            // so "07" would not pass for "7".
            if (!q.ra_intro.empty() && (q.ra_tipo != "raedu" || !kLandmarks.contains(q.ra_intro)))
                faults.push_back({at, "names an AR presentation that does not exist (\"" + q.ra_intro + "\")"});
        }
    }
    return faults;
}

} // namespace vilmora::webplatform::editor
