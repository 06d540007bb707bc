// Bytes from a sensor through the serial link's line framing and every reader of a message: any
// input gives readings or none, no line passes the length limit, the texts that reach the screen
// are valid UTF-8, and a reading always classifies. Read a frame at a time, the same stream gives
// the same lines, never more in one frame than the frame's share.
#include "platform/serial/line_framer.h"
#include "platform/serial/line_pump.h"
#include "sensors/classificacao.h"
#include "sensors/mensagem_sensor.h"
#include "sensors/tipo_sensor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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
    std::vector<std::string> lines;
    const auto line = [&lines](const std::string& l) {
        if (l.size() > platform::serial::LineFramer::kLimiteLinha)
            std::abort();
        readMessage(l);
        lines.push_back(l);
    };
    framer.feed(bytes.substr(0, cut), line);
    framer.feed(bytes.substr(cut), line);

    using platform::serial::LinePump;
    LinePump pump;
    std::vector<std::string> pumped;
    std::size_t offset = 0;
    for (;;) {
        const std::size_t n = std::min(pump.room(), size - offset);
        pump.take(bytes.substr(offset, n));
        offset += n;
        const std::size_t before = pumped.size();
        pump.deliver([&pumped](const std::string& l) { pumped.push_back(l); });
        const std::size_t delivered = pumped.size() - before;
        if (delivered > LinePump::kLinhasPorFrame)
            std::abort();
        if (offset == size && delivered < LinePump::kLinhasPorFrame)
            break;
    }
    if (pumped != lines)
        std::abort();
    return 0;
}
