#pragma once
// Textos: the app's long and shared user-visible texts and the language tables of its panels, read
// from texts/textos.json in the asset folder: sections by controller, each a map from the name of
// the text element (or of the text) to its Portuguese and English forms:
//
//     { "creditos": { "h2_texto": { "pt": "Sobre o Vilmora", "en": "About the Vilmora" }, ... }, ... }

#include "app/lg_text.h"
#include "content/linguas.h"
#include "platform/result.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Text;
} // namespace engine

namespace vilmora {

class Textos {
public:
    // Every section must be an object of {"pt": text, "en": text}; `file` names the source in errors.
    static platform::Result<Textos> fromJson(const nlohmann::json& document, const std::string& file);

    // The pair under section/key; a key the table lacks reads as "<section.key>" in both languages,
    // so a gap shows on screen and in tests.
    LgText get(std::string_view section, std::string_view key) const;

    // Sets each text element to its entry of `section` in `lg`.
    void apply(std::string_view section, std::initializer_list<std::pair<std::string_view, engine::Text*>> elements,
               Linguas lg) const;

private:
    struct Par {
        std::string pt;
        std::string en;
    };
    std::map<std::string, Par, std::less<>> m_textos; // "section.key"
    mutable std::map<std::string, std::string, std::less<>> m_faltas;
};

} // namespace vilmora
