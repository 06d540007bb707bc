/*
 * Holds a game's points of interest as a tree of plain value types, filled from JSON text.
 * CreateFromJSON on the list type is the way in: it runs the shared fromJson mapping and gives
 * back a Result, so a caller has to check for failure before using the tree. The vectors own their
 * elements, so copying the list copies the markers and questions under it. Each record offers its
 * fields to a visitor through a static describe template, which pairs a name with a reference to
 * the member.
 */
#pragma once
// The points of interest of a game ("marcadoresfromjogo.json"): Marcadorlista holds Marcadordata,
// each with its Questaodata.

#include "content/document_limits.h"
#include "content/json_mapping.h"
#include "platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

// Texts such as intro come as a _pt and _en pair, while the rec_ fields pair a plain name with an
// _en one, as rec_intro_1 with rec_intro_1_en. A new record starts with id 0, false flags and
// empty strings.
struct Questaodata {
    static constexpr std::string_view recordName = "Questaodata";

    int id = 0;
    std::string intro_pt;
    std::string intro_en;
    std::string questao_pt;
    std::string questao_en;
    std::string opcao_1_pt;
    std::string opcao_1_en;
    std::string opcao_2_pt;
    std::string opcao_2_en;
    std::string opcao_3_pt;
    std::string opcao_3_en;
    std::string opcao_4_pt;
    std::string opcao_4_en;
    // One flag for each opcao_ pair, matched by number. They are independent members: setting one
    // does not clear the others.
    bool isOpc1_correta = false;
    bool isOpc2_correta = false;
    bool isOpc3_correta = false;
    bool isOpc4_correta = false;
    std::string feedcorreta_pt;
    std::string feedcorreta_en;
    std::string feederrada_pt;
    std::string feederrada_en;
    std::string rec_intro_1;
    std::string rec_intro_2;
    std::string rec_correta_1;
    std::string rec_correta_2;
    std::string rec_errada_1;
    std::string rec_errada_2;
    std::string rec_intro_1_en;
    std::string rec_intro_2_en;
    std::string rec_correta_1_en;
    std::string rec_correta_2_en;
    std::string rec_errada_1_en;
    std::string rec_errada_2_en;
    // Each _tipo field shares the stem of one rec_ field above, so rec_errada_2_en_tipo goes with
    // rec_errada_2_en.
    std::string rec_intro_1_tipo;
    std::string rec_intro_2_tipo;
    std::string rec_correta_1_tipo;
    std::string rec_correta_2_tipo;
    std::string rec_errada_1_tipo;
    std::string rec_errada_2_tipo;
    std::string rec_intro_1_en_tipo;
    std::string rec_intro_2_en_tipo;
    std::string rec_correta_1_en_tipo;
    std::string rec_correta_2_en_tipo;
    std::string rec_errada_1_en_tipo;
    std::string rec_errada_2_en_tipo;
    std::string ra_intro; // empty: the question has no AR content
    std::string ra_tipo;  // "raedu": a built-in landmark presentation chosen by ra_intro

    // Self is deduced as const or non-const, so this one list can serve code that reads the fields
    // and code that fills them. A member left out here would still count in operator== but never
    // reach a visitor, so a new field needs a line here as well as its declaration.
    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("id", s.id);
        v("intro_pt", s.intro_pt);
        v("intro_en", s.intro_en);
        v("questao_pt", s.questao_pt);
        v("questao_en", s.questao_en);
        v("opcao_1_pt", s.opcao_1_pt);
        v("opcao_1_en", s.opcao_1_en);
        v("opcao_2_pt", s.opcao_2_pt);
        v("opcao_2_en", s.opcao_2_en);
        v("opcao_3_pt", s.opcao_3_pt);
        v("opcao_3_en", s.opcao_3_en);
        v("opcao_4_pt", s.opcao_4_pt);
        v("opcao_4_en", s.opcao_4_en);
        v("isOpc1_correta", s.isOpc1_correta);
        v("isOpc2_correta", s.isOpc2_correta);
        v("isOpc3_correta", s.isOpc3_correta);
        v("isOpc4_correta", s.isOpc4_correta);
        v("feedcorreta_pt", s.feedcorreta_pt);
        v("feedcorreta_en", s.feedcorreta_en);
        v("feederrada_pt", s.feederrada_pt);
        v("feederrada_en", s.feederrada_en);
        v("rec_intro_1", s.rec_intro_1);
        v("rec_intro_2", s.rec_intro_2);
        v("rec_correta_1", s.rec_correta_1);
        v("rec_correta_2", s.rec_correta_2);
        v("rec_errada_1", s.rec_errada_1);
        v("rec_errada_2", s.rec_errada_2);
        v("rec_intro_1_en", s.rec_intro_1_en);
        v("rec_intro_2_en", s.rec_intro_2_en);
        v("rec_correta_1_en", s.rec_correta_1_en);
        v("rec_correta_2_en", s.rec_correta_2_en);
        v("rec_errada_1_en", s.rec_errada_1_en);
        v("rec_errada_2_en", s.rec_errada_2_en);
        v("rec_intro_1_tipo", s.rec_intro_1_tipo);
        v("rec_intro_2_tipo", s.rec_intro_2_tipo);
        v("rec_correta_1_tipo", s.rec_correta_1_tipo);
        v("rec_correta_2_tipo", s.rec_correta_2_tipo);
        v("rec_errada_1_tipo", s.rec_errada_1_tipo);
        v("rec_errada_2_tipo", s.rec_errada_2_tipo);
        v("rec_intro_1_en_tipo", s.rec_intro_1_en_tipo);
        v("rec_intro_2_en_tipo", s.rec_intro_2_en_tipo);
        v("rec_correta_1_en_tipo", s.rec_correta_1_en_tipo);
        v("rec_correta_2_en_tipo", s.rec_correta_2_en_tipo);
        v("rec_errada_1_en_tipo", s.rec_errada_1_en_tipo);
        v("rec_errada_2_en_tipo", s.rec_errada_2_en_tipo);
        v("ra_intro", s.ra_intro);
        v("ra_tipo", s.ra_tipo);
    }

    bool operator==(const Questaodata&) const = default;
};

struct Marcadordata {
    static constexpr std::string_view recordName = "Marcadordata";

    int id = 0;
    int questao_id = 0; // 0: pinned on the map of a running game
    std::string nome_pt;
    std::string nome_en;
    std::string direcoes_pt;
    std::string direcoes_en;
    double lat = 0; // degrees
    double lng = 0; // degrees
    std::vector<Questaodata> questoes;

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("id", s.id);
        v("questao_id", s.questao_id);
        v("nome_pt", s.nome_pt);
        v("nome_en", s.nome_en);
        v("direcoes_pt", s.direcoes_pt);
        v("direcoes_en", s.direcoes_en);
        v("lat", s.lat);
        v("lng", s.lng);
        // The vector is handed over whole, so a visitor must cope with a list of records as well
        // as with int, double and string fields.
        v("questoes", s.questoes);
    }

    // lat and lng are compared exactly, with no tolerance, and questoes must match in length,
    // order and content.
    bool operator==(const Marcadordata&) const = default;
};

struct Marcadorlista {
    static constexpr std::string_view recordName = "Marcadorlista";
    static constexpr DocumentKind documentKind = DocumentKind::Marcadores; // its size limit

    // A field of its own, visited like the others: adding or removing elements of data does not
    // change it.
    int total = 0;       // walks over all markers use this count, not data.size()
    int total_pergs = 0; // questions of the whole game
    std::vector<Marcadordata> data;

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("total", s.total);
        v("total_pergs", s.total_pergs);
        v("data", s.data);
    }

    // Defined in records.cpp as a bare call to fromJson, so bad input is handled by the same
    // mapping as for the other content records.
    static platform::Result<Marcadorlista> CreateFromJSON(std::string_view text);

    bool operator==(const Marcadorlista&) const = default;
};

} // namespace vilmora
