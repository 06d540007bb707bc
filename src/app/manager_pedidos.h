#pragma once
// What the shell's server jobs share (manager_catalogo, manager_privado, manager_descarga,
// manager_arbooks): the failure window, the hand-over after the platform answered, and the two steps
// of a package — its download into the cache and its install from there.

#include "engine/task.h"
#include "platform/http.h"
#include "platform/log.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vilmora {

class Manager;

namespace pedidos {

inline constexpr const char* kLog = "[Manager] ";
inline const std::string kSemCliente = "não há cliente HTTP";
// The bound on a package that announces no size before its download and no Content-Length.
inline constexpr std::uint64_t kSemTamanhoAnunciado = std::uint64_t{200} << 20;

// Logs `log` at `nivel`, closes the loading window and shows the error window with `janela`.
void falha(Manager& m, const std::string& log, const std::string& janela,
           platform::LogLevel nivel = platform::LogLevel::Error);

// The platform answered: results put off for want of a network go now.
void servidorRespondeu(Manager& m);

// One package download into the cache: a game's or the AR pack's. Only the texts, the bounds and the
// hand-over to the install step differ.
struct Descarga {
    std::string caminhoServidor; // after the file storage's base address
    std::filesystem::path cache;
    platform::TransferLimits limites;
    std::uint64_t espacoNecessario = 0;
    std::string prefixoFalha; // log and window: "Erro em DownloadJogoFromDB_3: "
    std::string logVazio;
    std::string erroVazio;
    std::string aInstalar; // the key of the "manager" text shown while the package installs
    std::function<void(Manager&)> instalar;
};
engine::Task descarregar(Manager& m, Descarga d);

// The install step of a cached package, a game's or the AR pack's; `depois` ends a game's install.
struct Instalacao {
    std::filesystem::path pacote;
    std::filesystem::path pasta;
    std::optional<int> idJogo; // a game: the id it was asked for
    std::string logPrefixo;    // "instalarjogo_3: "
    std::string logSemDados;
    std::string erroSemDados;
    std::string prefixoErro; // "Erro ao instalar o jogo: "
    std::function<void(Manager&)> depois;
};
engine::Task instalar(Manager& m, Instalacao i);

} // namespace pedidos

} // namespace vilmora
