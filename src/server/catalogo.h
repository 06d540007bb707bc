#pragma once
// The game catalogue and private-game lookups: request paths, the answers they bring, the local
// lists of installed games and the list of games still to download.

#include "content/jogopronto.h"
#include "platform/result.h"
#include "platform/storage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vilmora::catalogo {

// `text` percent-encoded as one URL path segment: only letters, digits and "-._~" stay as they are,
// every other byte (including "/", spaces and UTF-8 bytes) becomes %XX.
std::string codificarSegmento(std::string_view text);

// Paths under the API base address: the catalogue of a language code (0 PT, 1 EN) and the lookup of
// a private code.
std::string caminhoCatalogo(int lg);
std::string caminhoJogoPrivado(std::string_view codigo);

// A local list file: a missing file is an empty list; a file that cannot be read or is not a game list
// is an error saying which file and why.
platform::Result<JogoprontoLista> lerListaLocal(const platform::Storage& storage, const std::filesystem::path& file);

// Writes the whole list to its file (folder created first), replacing it.
platform::Result<void> gravarLista(platform::Storage& storage, const std::filesystem::path& file,
                                   const JogoprontoLista& lista);

// Whether the catalogue entry counts as installed: some installed entry with the same id offers the
// interface language `lg`.
bool estaInstalado(const Jogopronto& entrada, const JogoprontoLista& prontos, int lg);

// The catalogue entries that are not installed, in catalogue order, each copied with its id, titles,
// languages and size (versao_n 0).
JogoprontoLista jogosParaDescarregar(const JogoprontoLista& catalogo, const JogoprontoLista& prontos, int lg);

// The private lookup's answer: exactly "null" is no game; anything else must be one game entry.
platform::Result<std::optional<Jogopronto>> lerRespostaPrivada(std::string_view resposta);

} // namespace vilmora::catalogo
