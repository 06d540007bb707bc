// Outside bytes through the readers of a game's stored records: the progress record, the result
// file and the history string. Any input gives a record or an error value, never a crash, and what
// reads must write and read back the same.
#include "game/historico.h"
#include "game/registos.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

template <typename T>
void checkRoundTrip(const platform::Result<T>& parsed)
{
    if (!parsed)
        return;
    const auto again = vilmora::fromJson<T>(vilmora::toJson(*parsed));
    if (!again || !(*again == *parsed))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRoundTrip(vilmora::MaterialAGravar::CreateFromJSON(text));
    checkRoundTrip(vilmora::Resultadodata::CreateFromJSON(text));

    // Reading keeps what it can (a bad id reads as 0, meta is dropped); what it read writes and reads
    // back the same.
    const auto lista = vilmora::stringToHistorico(text);
    if (vilmora::stringToHistorico(vilmora::toTextHistorico(lista)) != lista)
        std::abort();
    return 0;
}
