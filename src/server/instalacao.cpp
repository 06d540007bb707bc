#include "server/instalacao.h"

#include "content/storage_paths.h"

#include <algorithm>

namespace vilmora::instalacao {

platform::Result<void> extrairPacote(platform::Storage& storage, platform::Zip& zip, const std::filesystem::path& pacote,
                                     const std::filesystem::path& pathtojogo, const std::filesystem::path& pathtojogoid)
{
    if (auto criada = storage.createDirectories(pathtojogo); !criada)
        return criada;
    if (auto criada = storage.createDirectories(pathtojogoid); !criada)
        return criada;
    auto extraido = zip.extract(pacote, pathtojogoid);
    if (!extraido)
        return extraido.error();
    return platform::success();
}

platform::Result<Jogopronto> entradaInstalada(const platform::Storage& storage, const std::filesystem::path& pathtojogoid)
{
    const auto ficheiro = paths::infojogoFile(pathtojogoid);
    auto texto = storage.readText(ficheiro);
    if (!texto)
        return platform::Error{"infojogo.json: " + texto.message()};
    auto jogo = fromJson<Jogodata>(*texto);
    if (!jogo)
        return platform::Error{"infojogo.json: " + jogo.message()};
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
    data.erase(std::remove_if(std::next(primeiro), data.end(), mesmoId), data.end());
}

} // namespace vilmora::instalacao
