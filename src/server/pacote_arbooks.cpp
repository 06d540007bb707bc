#include "server/pacote_arbooks.h"

#include "content/storage_paths.h"

namespace vilmora::pacote_arbooks {

platform::Result<void> instalarPacote(platform::Storage& storage, platform::Zip& zip, const std::filesystem::path& pacote)
{
    const auto pasta = paths::os33arbooksFolder(storage);
    if (auto criada = storage.createDirectories(pasta); !criada)
        return criada;
    auto extraido = zip.extract(pacote, pasta);
    if (!extraido)
        return extraido.error();
    return platform::success();
}

} // namespace vilmora::pacote_arbooks
