/*
 * Turns package and document sizes into transfer limits, checks free space before a download, and
 * maps failure kinds to the Portuguese text a player reads. The package limits share one
 * calculation: limitesPacoteSemAnuncio starts from the result of limitesPacote and then changes
 * what an unannounced size needs. Sizes given in megabytes become bytes through bytesDeMB. No
 * state is kept between calls.
 */
#include "server/transferencia.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace vilmora::transferencia {

namespace {

constexpr int kSemProgresso = 30;
constexpr int kDocumento = 60;
constexpr std::uint64_t kBytesPorSegundo = 100 * 1024;

// Integer division drops the remainder: 10 MiB is 10485760 / 102400 = 102, so 162 seconds in all.
int segundosPara(std::uint64_t bytes) { return 60 + static_cast<int>(bytes / kBytesPorSegundo); }

} // namespace

platform::TransferLimits limitesDocumento() { return {.lowSpeedSeconds = kSemProgresso, .totalSeconds = kDocumento}; }

platform::TransferLimits limitesPacote(std::uint64_t anunciado)
{
    // The margin is applied first, so the time allowed follows the largest body accepted, not the
    // bare announced size.
    const std::uint64_t maximo = platform::withMargin(anunciado);
    return {.lowSpeedSeconds = kSemProgresso, .totalSeconds = segundosPara(maximo), .maxBodyBytes = maximo};
}

platform::TransferLimits limitesPacoteSemAnuncio(std::uint64_t semAnuncio)
{
    platform::TransferLimits limites = limitesPacote(semAnuncio);
    limites.announcedLengthBounds = true;
    // The time bound follows the largest body that an announced length could allow: none.
    limites.totalSeconds = 0;
    return limites;
}

std::uint64_t bytesDeMB(float megabytes)
{
    // NaN fails every comparison, so the negated test sends it to 0 as well; "megabytes <= 0"
    // would let it through.
    if (!(megabytes > 0) || megabytes > 1e6f)
        return 0;
    // Rounded up so that a fraction of a byte still counts: 0.1f gives about 104857.6, returned as
    // 104858.
    return static_cast<std::uint64_t>(std::ceil(static_cast<double>(megabytes) * 1024.0 * 1024.0));
}

platform::Result<void> verificarEspaco(const platform::Storage& storage, std::uint64_t bytes)
{
    for (const auto& pasta : {storage.cacheDir(), storage.dataDir()}) {
        std::error_code erro;
        // The folder itself may not exist yet: ask the nearest existing one.
        std::filesystem::path existente = pasta;
        // Climbs until a folder exists; a root is its own parent, which ends the loop there.
        while (!existente.empty() && !std::filesystem::exists(existente, erro) && existente != existente.parent_path())
            existente = existente.parent_path();
        // space() sets or clears erro itself, so an error left over from exists() does not count.
        const auto espaco = std::filesystem::space(existente, erro);
        if (!erro && espaco.available < bytes)
            return platform::Error{kSemEspaco, platform::Error::Kind::TooLarge};
    }
    return platform::success();
}

std::string textoFalha(const platform::HttpRequest& request)
{
    switch (request.failure()) {
    case platform::Failure::Unreachable:
        return "sem ligação ao servidor";
    case platform::Failure::Certificate:
        return "o certificado do servidor foi recusado";
    case platform::Failure::TimedOut:
        return "o servidor deixou de responder";
    case platform::Failure::TooLarge:
        return "o servidor enviou mais do que o anunciado";
    case platform::Failure::NoSpace:
        return kSemEspaco;
    case platform::Failure::Status:
        return "o servidor respondeu com o erro " + std::to_string(request.status());
    // Both kinds leave the switch for the general text below.
    case platform::Failure::None:
    case platform::Failure::Other:
        break;
    }
    return "a ligação ao servidor falhou";
}

std::string textoFalhaPacote(const platform::Error& erro)
{
    // The extractor's texts are English and name the entry; only their kind reaches the player.
    switch (erro.kind) {
    case platform::Error::Kind::WrongGame:
        return erro.message;
    case platform::Error::Kind::TooLarge:
        return "o pacote descompacta para mais do que é permitido";
    case platform::Error::Kind::Io:
        return "não foi possível gravar os ficheiros no dispositivo";
    case platform::Error::Kind::NotFound:
    case platform::Error::Kind::Corrupt:
    case platform::Error::Kind::Certificate:
    case platform::Error::Kind::Network:
    case platform::Error::Kind::Refused:
        break;
    }
    return "o pacote está danificado ou não é válido";
}

} // namespace vilmora::transferencia
