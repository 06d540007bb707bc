/*
 * Derives the names and paths of a package from the game's id and kind, and formats the progress
 * and size texts.
 */
#include "server/download_jogo.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vilmora::download_jogo {

PacoteJogo pacoteJogo(const platform::Storage& storage, int id, paths::GameKind kind)
{
    PacoteJogo pacote;
    const std::string ids = std::to_string(id);
    pacote.nomezip = "jogoid" + ids + ".zip";
    // The folder depends on the kind, the zip name does not: id 7 gives
    // "exportjogos_v2/p_id7/jogoid7.zip" when private, else "exportjogos_v2/id7/jogoid7.zip".
    pacote.caminhoServidor = std::string("exportjogos_v2/") + (kind == paths::GameKind::Private ? "p_id" : "id") + ids
                             + "/" + pacote.nomezip;
    pacote.pathtojogo = paths::gamesFolder(storage);
    pacote.pathtojogoid = paths::gameFolder(storage, id, kind);
    pacote.pacoteCache = paths::cachedGamePackage(storage, id);
    return pacote;
}

std::string textoPercentagem(double fracao)
{
    if (!(fracao >= 0)) // also NaN
        fracao = 0;
    fracao = std::min(fracao, 1.0);
    return std::to_string(std::lround(fracao * 100.0)) + "%";
}

std::string textoTamanho(float tamanhoMB)
{
    char texto[64];
    // to_chars ignores the locale and writes no terminator, so the string is built from the range
    // up to `fim`.
    const auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, tamanhoMB);
    if (erro != std::errc{})
        return "0";
    return std::string(texto, fim);
}

} // namespace vilmora::download_jogo
