/*
 * Carries one game's description between JSON and memory. The describe list drives both
 * directions: reading looks up each listed key and fills its member, writing emits the keys in the
 * order listed. A new member therefore needs its own line there, or it silently stays at its
 * default.
 */
#pragma once
// Jogodata: the description of one game, as in a package's "infojogo.json" and the game information
// answer. Read with fromJson<Jogodata>, written with toJson.

#include "content/document_limits.h"
#include "content/json_mapping.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

struct Jogodata {
    static constexpr std::string_view recordName = "Jogodata";
    // Having this member makes the record a LimitedRecord, so fromJson refuses a text above 256
    // KiB before parsing it; the overload that takes a kind applies that kind's limit instead.
    static constexpr DocumentKind documentKind = DocumentKind::InfoJogo; // its size limit

    int id = 0;
    int lg = 0;
    // An absent key, null and [] all end as an empty list here, unlike the optional lists further
    // down.
    std::vector<int> lgs;
    std::string nome_pt;
    std::string nome_en;
    std::string msg_inicial_pt;
    std::string msg_inicial_en;
    std::string msg_final_pt;
    std::string msg_final_en;
    std::string media_inicial_1;
    std::string media_inicial_2;
    std::string media_final_1;
    std::string media_final_2;
    std::string media_inicial_1_tipo;
    std::string media_inicial_2_tipo;
    std::string media_final_1_tipo;
    std::string media_final_2_tipo;
    std::string media_inicial_1_en;
    std::string media_inicial_2_en;
    std::string media_final_1_en;
    std::string media_final_2_en;
    std::string media_inicial_1_en_tipo;
    std::string media_inicial_2_en_tipo;
    std::string media_final_1_en_tipo;
    std::string media_final_2_en_tipo;
    std::string name;
    // Absent when the document has none (or null), which the information panel tells from an empty list.
    std::optional<std::vector<std::string>> nivel_ensino;
    // Written as null when absent and as [] when empty, so the difference survives a round trip.
    std::optional<std::vector<std::string>> areadisciplinar;
    // The integer fields accept 12.0 but refuse 12.5, since a number must convert exactly.
    int total_marcadores = 0;
    int total_questoes = 0;
    int total_questoes_com_ra = 0;
    float tamanhoMB = 0;

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        // The visitor skips the remaining fields after the first mismatch: a text under "lg" stops
        // the read there, and fromJson returns an error naming that key instead of a partly filled
        // record.
        v("id", s.id);
        v("lg", s.lg);
        v("lgs", s.lgs);
        v("nome_pt", s.nome_pt);
        v("nome_en", s.nome_en);
        v("msg_inicial_pt", s.msg_inicial_pt);
        v("msg_inicial_en", s.msg_inicial_en);
        v("msg_final_pt", s.msg_final_pt);
        v("msg_final_en", s.msg_final_en);
        v("media_inicial_1", s.media_inicial_1);
        v("media_inicial_2", s.media_inicial_2);
        v("media_final_1", s.media_final_1);
        v("media_final_2", s.media_final_2);
        v("media_inicial_1_tipo", s.media_inicial_1_tipo);
        v("media_inicial_2_tipo", s.media_inicial_2_tipo);
        v("media_final_1_tipo", s.media_final_1_tipo);
        v("media_final_2_tipo", s.media_final_2_tipo);
        v("media_inicial_1_en", s.media_inicial_1_en);
        v("media_inicial_2_en", s.media_inicial_2_en);
        v("media_final_1_en", s.media_final_1_en);
        v("media_final_2_en", s.media_final_2_en);
        v("media_inicial_1_en_tipo", s.media_inicial_1_en_tipo);
        v("media_inicial_2_en_tipo", s.media_inicial_2_en_tipo);
        v("media_final_1_en_tipo", s.media_final_1_en_tipo);
        v("media_final_2_en_tipo", s.media_final_2_en_tipo);
        v("name", s.name);
        v("nivel_ensino", s.nivel_ensino);
        v("areadisciplinar", s.areadisciplinar);
        v("total_marcadores", s.total_marcadores);
        v("total_questoes", s.total_questoes);
        v("total_questoes_com_ra", s.total_questoes_com_ra);
        v("tamanhoMB", s.tamanhoMB);
    }

    // Compares member by member, so an absent list differs from an empty one and tamanhoMB must
    // match exactly.
    bool operator==(const Jogodata&) const = default;
};

} // namespace vilmora
