#pragma once
// The interface language, and the rule that turns a stored language code into one.

namespace vilmora {

enum Linguas { PT = 0, EN = 1 };

// Any code other than 0 counts as English.
constexpr Linguas toLinguas(int lg) { return lg == 0 ? PT : EN; }

} // namespace vilmora
