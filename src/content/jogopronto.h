#pragma once
// Jogopronto: one entry of a game catalogue or of a local game list; JogoprontoLista: such a list
// ("listajogosprontos.json", "listajogosprivados.json" and the catalogue answer).

#include "content/document_limits.h"
#include "content/jogodata.h"
#include "content/json_mapping.h"
#include "content/linguas.h"
#include "content/lookup.h"
#include "platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

struct Jogopronto {
    static constexpr std::string_view recordName = "Jogopronto";
    static constexpr DocumentKind documentKind = DocumentKind::PrivateGame; // its size limit

    int id = 0;
    std::string nome_pt;
    std::string nome_en;
    int lg = 0;
    std::vector<int> lgs;
    int versao_n = 0;
    float tamanhoMB = 0;

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("id", s.id);
        v("nome_pt", s.nome_pt);
        v("nome_en", s.nome_en);
        v("lg", s.lg);
        v("lgs", s.lgs);
        v("versao_n", s.versao_n);
        v("tamanhoMB", s.tamanhoMB);
    }

    bool operator==(const Jogopronto&) const = default;
};

struct JogoprontoLista {
    static constexpr std::string_view recordName = "JogoprontoLista";
    static constexpr DocumentKind documentKind = DocumentKind::Catalogue; // its size limit

    std::vector<Jogopronto> data;

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("data", s.data);
    }

    static platform::Result<JogoprontoLista> CreateFromJSON(std::string_view text);

    bool operator==(const JogoprontoLista&) const = default;
};

// True when the entry is offered in the interface language `lg` (any non-zero code is English).
bool offersLanguage(const Jogopronto& entry, int lg);

// The entries offered in `lg`, in list order.
std::vector<Jogopronto> filterByLanguage(const std::vector<Jogopronto>& entries, int lg);

// The local list entry for an installed game: its description's id, titles, languages and size;
// versao_n is 0 for every entry the device writes.
Jogopronto installedEntry(const Jogodata& game);

} // namespace vilmora
