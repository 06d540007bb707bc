#pragma once
// Textos: every fixed user-visible text of the app, read from texts/textos.json in the asset folder:
// sections by controller, each a map from the name of the text element (or of the text) to its
// Portuguese and English forms:
//
//     { "creditos": { "h2_texto": { "pt": "Sobre o Vilmora", "en": "About the Vilmora" }, ... }, ... }
//
// The app reads it once and hands it to the controllers of every subsystem when it builds them.

#include "content/lg_text.h"
#include "content/linguas.h"
#include "platform/result.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

class Textos {
public:
    // The texts of one section in one language, read by key (what a controller's language change
    // sets); valid while the table lives.
    class Secao {
    public:
        Secao(const Textos& textos, std::string_view section, Linguas lg)
            : m_textos(&textos), m_section(section), m_lg(lg)
        {
        }
        std::string operator()(std::string_view key) const { return m_textos->get(m_section, key).pick(m_lg); }

    private:
        const Textos* m_textos;
        std::string m_section;
        Linguas m_lg;
    };

    // Every section must be an object of {"pt": text, "en": text}; `file` names the source in errors.
    static platform::Result<Textos> fromJson(const nlohmann::json& document, const std::string& file);

    // The pair under section/key; a key the table lacks reads as "<section.key>" in both languages,
    // so a gap shows on screen and in tests.
    LgText get(std::string_view section, std::string_view key) const;
    std::string get(std::string_view section, std::string_view key, Linguas lg) const
    {
        return get(section, key).pick(lg);
    }
    Secao secao(std::string_view section, Linguas lg) const { return Secao(*this, section, lg); }

    // The keys of `section`, in the table's order of names.
    std::vector<std::string> keys(std::string_view section) const;

private:
    struct Par {
        std::string pt;
        std::string en;
    };
    std::map<std::string, Par, std::less<>> m_textos; // "section.key"
    mutable std::map<std::string, std::string, std::less<>> m_faltas;
};

} // namespace vilmora
