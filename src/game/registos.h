#pragma once
// The records of a game being played: Historicodata (one answer), Resultadodata (the result of one
// game, in <data>/historial/<start stamp>.json) and MaterialAGravar (the progress record in
// <data>/_recres.json, from which an unfinished game is continued).

#include "content/json_mapping.h"
#include "platform/result.h"

#include <string>
#include <string_view>

namespace platform {
class Storage;
}

namespace vilmora {

struct Historicodata {
    int questao_id = 0;
    std::string resp_id; // "2", or the ticked options of a multiple choice joined by "," ("1,3")
    std::string meta;    // never set by the app

    bool operator==(const Historicodata&) const = default;
};

struct Resultadodata {
    static constexpr std::string_view recordName = "Resultadodata";

    int jogo_id = 0;
    int pontos = 0;
    int pontos_ra = 0;
    int resp_corretas = 0;
    int resp_erradas = 0;
    double tempo = 0; // seconds
    int tempo_minutos = 0;
    std::string historico;
    bool enviado = false;
    bool completo = false;
    bool privado = false; // a private game's: its statistics are sent only from the console

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("jogo_id", s.jogo_id);
        v("pontos", s.pontos);
        v("pontos_ra", s.pontos_ra);
        v("resp_corretas", s.resp_corretas);
        v("resp_erradas", s.resp_erradas);
        v("tempo", s.tempo);
        v("tempo_minutos", s.tempo_minutos);
        v("historico", s.historico);
        v("enviado", s.enviado);
        v("completo", s.completo);
        v("privado", s.privado);
    }

    static platform::Result<Resultadodata> CreateFromJSON(std::string_view text);
    bool operator==(const Resultadodata&) const = default;
};

struct MaterialAGravar {
    static constexpr std::string_view recordName = "MaterialAGravar";

    int idDB = 0;
    int index_marcador = 0;
    int index_pergunta = 0;
    int indexperg_acumulativa = 0;
    int perg_com_ra = 0;
    int resp_corretas = 0;
    int resp_erradas = 0;
    double tempo = 0; // seconds
    std::string historico;
    std::string ficheiro_historial; // the start stamp naming the result file

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("idDB", s.idDB);
        v("index_marcador", s.index_marcador);
        v("index_pergunta", s.index_pergunta);
        v("indexperg_acumulativa", s.indexperg_acumulativa);
        v("perg_com_ra", s.perg_com_ra);
        v("resp_corretas", s.resp_corretas);
        v("resp_erradas", s.resp_erradas);
        v("tempo", s.tempo);
        v("historico", s.historico);
        v("ficheiro_historial", s.ficheiro_historial);
    }

    static platform::Result<MaterialAGravar> CreateFromJSON(std::string_view text);
    // Replaces <data>/_recres.json whole.
    static platform::Result<void> saveit(platform::Storage& storage, const MaterialAGravar& m);
    bool operator==(const MaterialAGravar&) const = default;
};

} // namespace vilmora
