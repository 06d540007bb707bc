#pragma once
// The interface language, and the rule that turns a stored language code into one.

#include <string_view>

namespace vilmora {

enum Linguas { PT = 0, EN = 1 };

// Any code other than 0 counts as English.
constexpr Linguas toLinguas(int lg) { return lg == 0 ? PT : EN; }

constexpr Linguas outraLingua(Linguas lg) { return lg == EN ? PT : EN; }

// The mark a landmark presentation keeps for the language it shows: "PT" or "EN"; any mark other
// than "PT" reads as English.
constexpr std::string_view marcaLingua(Linguas lg) { return lg == EN ? "EN" : "PT"; }
constexpr Linguas linguaDaMarca(std::string_view marca) { return marca == "PT" ? PT : EN; }

} // namespace vilmora
