/*
 * Picks the stored results that still have to be sent, turns a result into form fields and marks
 * it once it has been accepted. The result files hold all the state, and the stamp is the key that
 * links the calls: after marcarResultadoEnviado has written enviado, resultadosPorEnviar leaves
 * that stamp out.
 */
#include "game/envio_resultados.h"

#include "content/storage_paths.h"

namespace vilmora {

namespace {

constexpr std::string_view kSufixo = ".json";

platform::Result<Resultadodata> lerResultado(const platform::Storage& storage, const std::filesystem::path& ficheiro)
{
    return Resultadodata::CreateFromJSON(VILMORA_TRY(storage.readText(ficheiro)));
}

} // namespace

std::vector<std::string> resultadosPorEnviar(const platform::Storage& storage)
{
    std::vector<std::string> carimbos;
    // The folder lists by name, and a start stamp names the minute play began: oldest first.
    for (const auto& ficheiro : storage.list(paths::historialFolder(storage))) {
        const std::string nome = ficheiro.filename().string();
        // The length is tested first because sizes are unsigned and the subtraction would wrap on
        // a short name. It also drops a file called just ".json", so no stamp is empty; "ab.json"
        // gives "ab".
        if (nome.size() <= kSufixo.size() || nome.compare(nome.size() - kSufixo.size(), kSufixo.size(), kSufixo) != 0
            || nome.front() == '.')
            continue;
        auto r = lerResultado(storage, ficheiro);
        if (r && r->completo && !r->enviado && !r->privado)
            carimbos.push_back(nome.substr(0, nome.size() - kSufixo.size()));
    }
    return carimbos;
}

std::vector<platform::FormField> formularioEstatisticas(const Resultadodata& r)
{
    return {{"jogo_id", std::to_string(r.jogo_id)},
            {"pontos", std::to_string(r.pontos)},
            {"pontos_ra", std::to_string(r.pontos_ra)},
            {"resp_corretas", std::to_string(r.resp_corretas)},
            {"resp_erradas", std::to_string(r.resp_erradas)},
            {"tempo", std::to_string(r.tempo_minutos)},
            {"historico", r.historico}};
}

platform::Result<void> marcarResultadoEnviado(platform::Storage& storage, const std::string& carimbo)
{
    const auto ficheiro = VILMORA_TRY(paths::stampFile(paths::historialFolder(storage), carimbo));
    // The write below needs a result that was read and parsed, so a failed read leaves the file
    // untouched.
    auto r = VILMORA_TRY(lerResultado(storage, ficheiro));
    r.enviado = true;
    return storage.writeText(ficheiro, toJson(r));
}

} // namespace vilmora
