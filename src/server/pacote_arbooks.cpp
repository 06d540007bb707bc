/*
 * Installs the AR pack through the shared install step; without a requested id, no "infojogo.json"
 * check is made.
 */
#include "server/pacote_arbooks.h"

#include "content/storage_paths.h"
#include "server/instalacao.h"

namespace vilmora::pacote_arbooks {

platform::Result<void> instalarPacote(platform::Storage& storage, platform::Zip& zip, const std::filesystem::path& pacote)
{
    return instalacao::instalarPacote(zip, pacote, paths::os33arbooksFolder(storage), std::nullopt);
}

} // namespace vilmora::pacote_arbooks
