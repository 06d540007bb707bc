#pragma once
// The name and tooltip of the device's own marker on the maps: the same in both interface languages.

namespace vilmora::mapa_textos {

inline constexpr const char* kPlayer = "Player";

} // namespace vilmora::mapa_textos
