#pragma once
// One message of a sensor, as the link delivers it: a particle reading "PM2.5|x|PM10" or a noise
// reading "level". The texts shown raw on the values panel are kept beside the numbers read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

// The separator of the fields of a particle message.
inline constexpr char kSeparadorCampos = '|';

struct MensagemParticulas {
    std::string textoPm25;                // field 0 exactly as received (always there)
    std::optional<std::string> textoPm10; // field 2, when the message has one
    // Both values read and rounded; nothing when the message is not a reading.
    std::optional<std::int32_t> pm25, pm10;
    bool valida() const { return pm25 && pm10; }
};

// The message's bytes as UTF-8 text; bytes that are not UTF-8 become U+FFFD, so that what reaches
// the screen is always valid text.
std::string textoUtf8(std::string_view bytes);

// Splits at every separator; empty fields count ("a||b" has three fields).
std::vector<std::string_view> separarCampos(std::string_view texto);

MensagemParticulas lerMensagemParticulas(std::string_view texto);
// The sound level of a noise message (the whole text is one number), or nothing.
std::optional<std::int32_t> lerMensagemRuido(std::string_view texto);

} // namespace vilmora
