/*
 * Turns stored JSON text into the two records and writes the progress record back; a failure to
 * parse or write is returned in the Result for the caller to check.
 */
#include "game/registos.h"

#include "content/storage_paths.h"
#include "platform/storage.h"

namespace vilmora {

platform::Result<Resultadodata> Resultadodata::CreateFromJSON(std::string_view text)
{
    return fromJson<Resultadodata>(text);
}

platform::Result<MaterialAGravar> MaterialAGravar::CreateFromJSON(std::string_view text)
{
    return fromJson<MaterialAGravar>(text);
}

platform::Result<void> MaterialAGravar::saveit(platform::Storage& storage, const MaterialAGravar& m)
{
    return storage.writeText(paths::recresFile(storage), toJson(m));
}

} // namespace vilmora
