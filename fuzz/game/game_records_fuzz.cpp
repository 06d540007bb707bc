// Outside bytes through the readers of a game's stored records: the progress record, the result
// file, the sensor log and the history string, and the console's texts made from them. Any input gives a record or an error value, never a crash, and what
// reads must write and read back the same.
#include "admin/admin_textos.h"
#include "game/historico.h"
#include "game/registos.h"
#include "game/sensor_lista.h"
#include "round_trip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using fuzzing::checkRoundTrip;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRoundTrip(vilmora::MaterialAGravar::CreateFromJSON(text));
    const auto resultado = vilmora::Resultadodata::CreateFromJSON(text);
    checkRoundTrip(resultado);
    // The viewer reads the start stamp out of the file name, whatever its length (its words are the
    // table's gaps here: they do not change how the name is read).
    static const vilmora::Textos textos;
    (void)vilmora::admin::textoHistorico(text, resultado ? std::optional(*resultado) : std::nullopt,
                                         textos.secao("admin", vilmora::PT));

    // A sensor log as the console reads it: what reads writes the same text again.
    if (const auto log = vilmora::fromJson<vilmora::SensorLista>(text)) {
        const std::string escrito = vilmora::toJson(*log);
        const auto again = vilmora::fromJson<vilmora::SensorLista>(escrito);
        if (!again || vilmora::toJson(*again) != escrito)
            std::abort();
        (void)vilmora::admin::formularioSensores(*log);
    }

    // Reading keeps what it can (a bad id reads as 0, meta is dropped); what it read writes and reads
    // back the same.
    const auto lista = vilmora::stringToHistorico(text);
    if (vilmora::stringToHistorico(vilmora::toTextHistorico(lista)) != lista)
        std::abort();
    return 0;
}
