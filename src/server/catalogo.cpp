/*
 * Builds the request paths for the catalogue and private codes, reads and writes the local lists,
 * and works out which games are left to download. Nothing here sends a request or keeps state:
 * callers pass in the lists and answers, and failures come back as results.
 */
#include "server/catalogo.h"

#include <algorithm>

namespace vilmora::catalogo {

std::string codificarSegmento(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A plain char may be signed, and a negative value would break the table lookups below.
        // "ã" is the bytes C3 A3 in UTF-8 and comes out as "%C3%A3".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
                                || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_'
                                || byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

std::string caminhoCatalogo(int lg) { return "getjogoslg_2/" + std::to_string(lg); }

std::string caminhoJogoPrivado(std::string_view codigo) { return "getjogoprivado/" + codificarSegmento(codigo); }

platform::Result<JogoprontoLista> lerListaLocal(const platform::Storage& storage, const std::filesystem::path& file)
{
    if (!storage.exists(file))
        return JogoprontoLista{};
    auto texto = storage.readText(file);
    // The message names the file without its folder, and the original error kind is kept for the
    // caller.
    if (!texto)
        return platform::Error{file.filename().string() + ": " + texto.message(), texto.kind()};
    auto lista = JogoprontoLista::CreateFromJSON(*texto);
    if (!lista)
        return platform::Error{file.filename().string() + ": " + lista.message(), lista.kind()};
    return lista;
}

platform::Result<void> gravarLista(platform::Storage& storage, const std::filesystem::path& file,
                                   const JogoprontoLista& lista)
{
    if (auto pasta = storage.createDirectories(file.parent_path()); !pasta)
        return pasta;
    return storage.writeText(file, toJson(lista));
}

bool estaInstalado(const Jogopronto& entrada, const JogoprontoLista& prontos, int lg)
{
    return std::any_of(prontos.data.begin(), prontos.data.end(), [&](const Jogopronto& instalado) {
        // The id alone is not enough: a game installed without `lg` still counts as missing, so it
        // stays on offer in that language.
        return instalado.id == entrada.id && offersLanguage(instalado, lg);
    });
}

JogoprontoLista jogosParaDescarregar(const JogoprontoLista& catalogo, const JogoprontoLista& prontos, int lg)
{
    JogoprontoLista lista;
    for (const Jogopronto& entrada : catalogo.data) {
        if (estaInstalado(entrada, prontos, lg))
            continue;
        // Only these fields are taken over; the rest keep the defaults of a new entry.
        Jogopronto copia;
        copia.id = entrada.id;
        copia.nome_pt = entrada.nome_pt;
        copia.nome_en = entrada.nome_en;
        copia.lg = entrada.lg;
        copia.lgs = entrada.lgs;
        copia.tamanhoMB = entrada.tamanhoMB;
        lista.data.push_back(std::move(copia));
    }
    return lista;
}

platform::Result<std::optional<Jogopronto>> lerRespostaPrivada(std::string_view resposta)
{
    // The comparison is exact, so "null" with a space or line break around it goes to the parser
    // instead. Callers can tell three outcomes apart: no game, a game, or an error.
    if (resposta == "null")
        return std::optional<Jogopronto>{};
    return std::optional<Jogopronto>{VILMORA_TRY(fromJson<Jogopronto>(resposta))};
}

} // namespace vilmora::catalogo
