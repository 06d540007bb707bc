/*
 * Loads an installed game from its folder, the description first and then the markers. Both go
 * through one helper that reads the file, hands its text to a parser and turns a failure into a
 * log entry plus a player's message. The first failure ends the load, so a half-filled game is not
 * returned.
 */
#include "content/jogo_carregado.h"

#include "content/document_text.h"
#include "content/json_mapping.h"

#include <functional>
#include <string>

namespace vilmora {

namespace {

template <typename T>
platform::Result<T> lerDocumento(const platform::Storage& storage, platform::Log& log,
                                 const std::filesystem::path& ficheiro,
                                 const std::function<platform::Result<T>(std::string_view)>& ler,
                                 const std::string& janela)
{
    auto texto = storage.readText(ficheiro);
    // A failed read skips the parser and carries its error on, so both kinds of failure share the
    // path below.
    auto lido = texto ? ler(*texto) : platform::Result<T>(texto.error());
    if (lido)
        return lido;
    log.error("[Jogo] Erro a ler " + ficheiro.filename().string() + ": " + lido.message());
    // Once the text was read, the parser's own kind is dropped: even TooLarge becomes Corrupt.
    const auto kind = texto ? platform::Error::Kind::Corrupt : texto.error().kind;
    return platform::Error{janela + textoDocumentoInvalido(ficheiro, texto), kind};
}

} // namespace

platform::Result<JogoCarregado> lerJogoInstalado(const platform::Storage& storage, platform::Log& log, int idDB,
                                                 paths::GameKind kind)
{
    const auto pasta = paths::gameFolder(storage, idDB, kind);
    JogoCarregado carregado;
    carregado.jogo = VILMORA_TRY(lerDocumento<Jogodata>(
        storage, log, paths::infojogoFile(pasta), [](std::string_view t) { return fromJson<Jogodata>(t); },
        "Erro a ler o jogo instalado: "));
    carregado.marcadores = VILMORA_TRY(lerDocumento<Marcadorlista>(
        storage, log, paths::marcadoresFile(pasta), [](std::string_view t) { return Marcadorlista::CreateFromJSON(t); },
        "Erro a ler os marcadores do jogo: "));
    return carregado;
}

} // namespace vilmora
