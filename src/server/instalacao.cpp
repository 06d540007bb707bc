/*
 * Unpacks a downloaded package, reads back the description it installed, and merges the resulting
 * entry into a list, each as a separate step for the caller to chain. registar changes only the
 * list in memory; saving it is left to the caller. varrerRestos clears up after interrupted
 * installs and ignores failed deletions.
 */
#include "server/instalacao.h"

#include "content/storage_paths.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace vilmora::instalacao {

namespace {

constexpr std::size_t kMaxInfojogo = 1 << 20;

bool comecaPor(const std::string& nome, std::string_view prefixo) { return nome.rfind(prefixo, 0) == 0; }

bool terminaEm(const std::string& nome, std::string_view sufixo)
{
    // The size test comes first because the subtraction is unsigned and would wrap for a name
    // shorter than the suffix.
    return nome.size() >= sufixo.size() && nome.compare(nome.size() - sufixo.size(), sufixo.size(), sufixo) == 0;
}

// Removes every entry of `pasta` whose name `sobra` picks.
template <typename Predicate>
void removerSobras(platform::Storage& storage, const std::filesystem::path& pasta, Predicate sobra)
{
    if (!storage.isDirectory(pasta))
        return;
    for (const auto& entrada : storage.list(pasta))
        if (sobra(entrada.filename().string()))
            (void)storage.removeAll(entrada);
}

} // namespace

platform::Result<void> instalarPacote(platform::Zip& zip, const std::filesystem::path& pacote,
                                      const std::filesystem::path& pasta, std::optional<int> idPedido)
{
    if (idPedido) {
        // A package without a readable description is extracted all the same (the caller reports
        // it); one that describes another game must not touch this one's folder or entry.
        if (auto texto = zip.readEntry(pacote, "infojogo.json", kMaxInfojogo)) {
            // Refusal needs a description that parses and names another id: a package for game 7
            // is turned away when 42 was asked for, while unparseable text goes on to extraction.
            if (auto jogo = fromJson<Jogodata>(*texto); jogo && jogo->id != *idPedido)
                return platform::Error{"o pacote é do jogo " + std::to_string(jogo->id) + " e não do jogo "
                                           + std::to_string(*idPedido),
                                       platform::Error::Kind::WrongGame};
        }
    }
    VILMORA_TRY(zip.extract(pacote, pasta));
    return platform::success();
}

void varrerRestos(platform::Storage& storage)
{
    const auto extracao = [](const std::string& nome) { return comecaPor(nome, ".extract-"); };
    const auto jogos = paths::gamesFolder(storage);
    // The working folders lie inside each game folder, so the sweep goes one level down; the game
    // folders themselves stay.
    if (storage.isDirectory(jogos))
        for (const auto& pasta : storage.list(jogos))
            removerSobras(storage, pasta, extracao);
    removerSobras(storage, paths::os33arbooksFolder(storage), extracao);
    removerSobras(storage, storage.cacheDir(), [](const std::string& nome) { return terminaEm(nome, ".download"); });
}

platform::Result<Jogopronto> entradaInstalada(const platform::Storage& storage, const std::filesystem::path& pathtojogoid)
{
    const auto ficheiro = paths::infojogoFile(pathtojogoid);
    auto texto = storage.readText(ficheiro);
    if (!texto)
        return platform::Error{"infojogo.json: " + texto.message(), texto.kind()};
    auto jogo = fromJson<Jogodata>(*texto);
    if (!jogo)
        return platform::Error{"infojogo.json: " + jogo.message(), jogo.kind()};
    return installedEntry(*jogo);
}

void registar(JogoprontoLista& lista, const Jogopronto& entrada)
{
    auto& data = lista.data;
    const auto mesmoId = [&](const Jogopronto& j) { return j.id == entrada.id; };
    auto primeiro = std::find_if(data.begin(), data.end(), mesmoId);
    if (primeiro == data.end()) {
        data.push_back(entrada);
        return;
    }
    *primeiro = entrada;
    // Starting after `primeiro` keeps the entry just written. Registering 5 in a list with ids 3,
    // 5, 7, 5 replaces the second item and drops the fourth, leaving 3, 5, 7.
    data.erase(std::remove_if(std::next(primeiro), data.end(), mesmoId), data.end());
}

} // namespace vilmora::instalacao
