// Bytes from a sensor through every reader of a message: any input gives a reading or none, the
// texts that reach the screen are valid UTF-8, and a reading always classifies.
#include "sensors/classificacao.h"
#include "sensors/mensagem_sensor.h"
#include "sensors/tipo_sensor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void checkUtf8(const std::string& s)
{
    if (vilmora::textoUtf8(s) != s)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string texto = vilmora::textoUtf8(bytes);
    checkUtf8(texto);

    const vilmora::MensagemParticulas p = vilmora::lerMensagemParticulas(texto);
    checkUtf8(p.textoPm25);
    if (p.valida()) {
        const int indice = vilmora::getResultadoSensoresPM(*p.pm25, *p.pm10);
        if (indice < 0 || indice > 6 || (indice > 0 && vilmora::categoriaQualidadeAr(indice) == nullptr))
            std::abort();
    }
    if (const auto som = vilmora::lerMensagemRuido(texto); som && *som >= 0 && vilmora::categoriaRuido(*som) == nullptr)
        std::abort();
    (void)vilmora::escolherTipoSensor(vilmora::nomeDoDispositivo(texto), "");
    return 0;
}
