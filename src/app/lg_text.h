#pragma once
// LgText: one user-visible text in both interface languages, picked by the language in force when
// the text is set.

#include "content/linguas.h"

#include <string>
#include <string_view>

namespace vilmora {

struct LgText {
    std::string_view pt;
    std::string_view en;

    std::string pick(Linguas lg) const { return std::string(lg == EN ? en : pt); }
};

} // namespace vilmora
