/*
 * Flattens the two-level JSON document into one sorted map keyed by section and key joined with a
 * dot, which get and keys then read. Loading stops at the first malformed entry and returns an
 * error naming its place, so no partly filled table is handed out.
 */
#include "content/textos.h"

namespace vilmora {

platform::Result<Textos> Textos::fromJson(const nlohmann::json& document, const std::string& file)
{
    if (!document.is_object())
        return platform::Error{file + ": expected an object of sections"};
    Textos textos;
    for (const auto& [section, entries] : document.items()) {
        if (!entries.is_object())
            return platform::Error{file + ": " + section + ": expected an object of texts"};
        for (const auto& [key, par] : entries.items()) {
            const auto pt = par.is_object() ? par.find("pt") : par.end();
            const auto en = par.is_object() ? par.find("en") : par.end();
            // Exactly two members are allowed, so an extra language or a stray key is an error
            // too.
            if (pt == par.end() || en == par.end() || !pt->is_string() || !en->is_string() || par.size() != 2)
                return platform::Error{file + ": " + section + "." + key + ": expected {\"pt\": text, \"en\": text}"};
            textos.m_textos[section + "." + key] = Par{pt->get<std::string>(), en->get<std::string>()};
        }
    }
    return textos;
}

LgText Textos::get(std::string_view section, std::string_view key) const
{
    const std::string nome = std::string(section) + "." + std::string(key);
    if (auto it = m_textos.find(nome); it != m_textos.end())
        return {it->second.pt, it->second.en};
    // The placeholder is stored in the table, so it outlives this call. A repeated miss finds the
    // same entry, and map entries do not move when others are added.
    auto [falta, nova] = m_faltas.try_emplace(nome, "<" + nome + ">");
    (void)nova;
    return {falta->second, falta->second};
}

std::vector<std::string> Textos::keys(std::string_view section) const
{
    const std::string prefixo = std::string(section) + ".";
    std::vector<std::string> chaves;
    // Sorted keys put a section's entries side by side. The dot in the prefix keeps section menu
    // from also matching menu2.title.
    for (auto it = m_textos.lower_bound(prefixo); it != m_textos.end() && it->first.starts_with(prefixo); ++it)
        chaves.push_back(it->first.substr(prefixo.size()));
    return chaves;
}

} // namespace vilmora
