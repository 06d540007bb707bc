/*
 * Prepares what a sensor sends for display and for the log. textoUtf8 repairs text byte by byte,
 * while the two message readers cut out fields and leave number parsing to lerNumeroSensor. A
 * malformed reading is no error here: it comes back with its numbers empty.
 */
#include "sensors/mensagem_sensor.h"

#include "sensors/numero_sensor.h"

namespace vilmora {

namespace {

// Length of the valid UTF-8 sequence at the start of `s`, or 0.
std::size_t sequenciaUtf8(std::string_view s)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Reads the first byte unchecked, so `s` must not be empty; the loop in textoUtf8 guarantees
    // that.
    const unsigned char c = b(0);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (c < 0x80)
        return 1;
    // C0 and C1 are left out because they could only start overlong two-byte forms.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (s.size() < n)
        return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    // Rejects overlong forms, values above U+10FFFF and surrogates, which the lead byte alone does
    // not rule out.
    const bool curta = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (curta || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

std::string textoUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t n = sequenciaUtf8(bytes);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Skipping just one byte lets a valid character right after the bad byte survive.
            bytes.remove_prefix(1);
        } else {
            out.append(bytes.substr(0, n));
            bytes.remove_prefix(n);
        }
    }
    return out;
}

std::vector<std::string_view> separarCampos(std::string_view texto)
{
    std::vector<std::string_view> campos;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fim = texto.find(kSeparadorCampos, inicio);
        campos.push_back(texto.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio));
        if (fim == std::string_view::npos)
            return campos;
        inicio = fim + 1;
    }
}

MensagemParticulas lerMensagemParticulas(std::string_view texto)
{
    const auto campos = separarCampos(texto);
    MensagemParticulas m;
    // separarCampos returns at least one field, even for empty text, so index 0 exists.
    m.textoPm25 = std::string(campos[0]);
    if (campos.size() < 3)
        return m;
    m.textoPm10 = std::string(campos[2]);
    const auto pm25 = lerNumeroSensor(campos[0]);
    const auto pm10 = lerNumeroSensor(campos[2]);
    // Both numbers are stored or neither: "12.5|x|30" gives 12 and 30, but "12.5|x|" gives none.
    if (pm25 && pm10) {
        m.pm25 = pm25;
        m.pm10 = pm10;
    }
    return m;
}

std::optional<std::int32_t> lerMensagemRuido(std::string_view texto)
{
    return lerNumeroSensor(texto);
}

} // namespace vilmora
