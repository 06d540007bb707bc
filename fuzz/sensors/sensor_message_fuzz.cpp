// Bytes from a sensor through the serial link's line framing and every reader of a message: any
// input gives readings or none, no line passes the length limit, the texts that reach the screen
// are valid UTF-8, and a reading always classifies.
#include "platform/serial/line_framer.h"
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

void readMessage(std::string_view bytes)
{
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readMessage(bytes);
    // The same bytes as a stream from the link, cut in two reads at a point the input chooses.
    platform::serial::LineFramer framer;
    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    const auto line = [](const std::string& l) {
        if (l.size() > platform::serial::LineFramer::kLimiteLinha)
            std::abort();
        readMessage(l);
    };
    framer.feed(bytes.substr(0, cut), line);
    framer.feed(bytes.substr(cut), line);
    return 0;
}
