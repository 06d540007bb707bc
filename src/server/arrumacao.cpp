/*
 * Repairs the two lists of installed games and deletes leftovers, judging by what is on the disk.
 * The rebuild belongs before the sweep: the sweep passes over a kind whose list cannot be parsed,
 * so only a rebuilt list lets it clean up there. The lists also decide what survives, since a game
 * folder its list does not name is deleted. Both steps recognise game folders through idDaPasta,
 * and a folder with any other name is neither listed nor removed.
 */
#include "server/arrumacao.h"

#include "content/jogopronto.h"
#include "server/instalacao.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace vilmora::arrumacao {

namespace {

std::filesystem::path ficheiroLista(const platform::Storage& storage, paths::GameKind kind)
{
    return kind == paths::GameKind::Private ? paths::listaJogosPrivadosFile(storage) : paths::listaJogosProntosFile(storage);
}

// The list of `kind` as stored (a missing file is an empty list), or none when it cannot be read or parsed.
std::optional<JogoprontoLista> listaLegivel(const platform::Storage& storage, paths::GameKind kind)
{
    const auto ficheiro = ficheiroLista(storage, kind);
    // An empty list names no game, so during the sweep every game folder of this kind then counts
    // as a leftover.
    if (!storage.exists(ficheiro))
        return JogoprontoLista{};
    auto texto = storage.readText(ficheiro);
    if (!texto)
        return std::nullopt;
    auto lista = JogoprontoLista::CreateFromJSON(*texto);
    if (!lista)
        return std::nullopt;
    return std::move(lista).value();
}

// The leading dot is required as well as the marker: ".lista.json.tmp-7" matches, "lista.tmp-7"
// does not.
bool temporario(const std::string& nome) { return nome.size() > 1 && nome[0] == '.' && nome.find(".tmp-") != std::string::npos; }

} // namespace

std::optional<int> idDaPasta(const std::filesystem::path& pasta, paths::GameKind kind)
{
    const std::string nome = pasta.filename().string();
    const std::string prefixo = kind == paths::GameKind::Private ? "p_id" : "id";
    // "p_id42" does not start with "id", so no folder belongs to both kinds. A bare "id" has no
    // number and is refused.
    if (nome.size() <= prefixo.size() || nome.compare(0, prefixo.size(), prefixo) != 0)
        return std::nullopt;
    int id = 0;
    const char* fim = nome.data() + nome.size();
    const auto [ptr, ec] = std::from_chars(nome.data() + prefixo.size(), fim, id);
    // Only the plain decimal spelling counts: "id42" gives 42, but "id042" parses to 42 and prints
    // back as "42", and "id42x" stops before its end, so both are refused. Two folders of one kind
    // can thus never claim the same id.
    if (ec != std::errc() || ptr != fim || std::to_string(id) != nome.substr(prefixo.size()))
        return std::nullopt;
    return id;
}

platform::Result<bool> reconstruirListaDanificada(platform::Storage& storage, paths::GameKind kind, platform::Log& log)
{
    const auto ficheiro = ficheiroLista(storage, kind);
    if (!storage.exists(ficheiro))
        return false;
    auto texto = storage.readText(ficheiro);
    // An unreadable file may still hold a good list, so only text that was read and failed to
    // parse leads to a rebuild.
    if (!texto)
        return false;
    auto lida = JogoprontoLista::CreateFromJSON(*texto);
    if (lida)
        return false;

    JogoprontoLista lista;
    for (const auto& pasta : storage.list(paths::gamesFolder(storage))) {
        const auto id = idDaPasta(pasta, kind);
        if (!id || !storage.isDirectory(pasta))
            continue;
        auto entrada = instalacao::entradaInstalada(storage, pasta);
        // A folder left out here is absent from the new list, and a later varrerSobras deletes it.
        if (!entrada || entrada->id != *id) {
            log.warning("[Arrumacao] " + pasta.filename().string() + " fica fora da lista refeita: "
                        + (entrada ? "o infojogo.json é do jogo " + std::to_string(entrada->id) : entrada.message()));
            continue;
        }
        instalacao::registar(lista, *entrada);
    }
    auto guardada = ficheiro;
    guardada += ".bad";
    // The order keeps the damaged text: the older copy makes room, the file is moved aside, and
    // only then is the new list written under the old name.
    VILMORA_TRY(storage.removeAll(guardada));
    VILMORA_TRY(storage.rename(ficheiro, guardada));
    VILMORA_TRY(storage.writeText(ficheiro, toJson(lista)));
    log.warning("[Arrumacao] " + ficheiro.filename().string() + " danificada (" + lida.message() + "): guardada como "
                + guardada.filename().string() + " e refeita com " + std::to_string(lista.data.size()) + " jogos");
    return true;
}

void varrerSobras(platform::Storage& storage, platform::Log& log)
{
    for (const auto& pasta : {storage.dataDir(), paths::historialFolder(storage), paths::sensordataFolder(storage),
                              storage.cacheDir()}) {
        for (const auto& entrada : storage.list(pasta))
            if (temporario(entrada.filename().string()) && !storage.isDirectory(entrada))
                (void)storage.removeAll(entrada);
    }
    for (const auto kind : {paths::GameKind::Public, paths::GameKind::Private}) {
        const auto lista = listaLegivel(storage, kind);
        if (!lista)
            continue; // nothing is removed on the word of a list that cannot be read
        for (const auto& pasta : storage.list(paths::gamesFolder(storage))) {
            const auto id = idDaPasta(pasta, kind);
            if (!id || !storage.isDirectory(pasta))
                continue;
            const bool listado = std::any_of(lista->data.begin(), lista->data.end(),
                                             [&](const Jogopronto& j) { return j.id == *id; });
            if (listado)
                continue;
            if (auto removida = storage.removeAll(pasta); removida)
                log.info("[Arrumacao] " + pasta.filename().string() + " não está em nenhuma lista: removida");
            else
                log.warning("[Arrumacao] " + pasta.filename().string() + " não foi removida: " + removida.message());
        }
    }
}

} // namespace vilmora::arrumacao
