#pragma once
// LgText: one user-visible text in both interface languages, picked by the language in force when
// the text is set; pickLg: the same choice for a pair that comes from a game's content (a record's
// Portuguese and English fields, or its media by language).

#include "content/linguas.h"

#include <string>
#include <string_view>

namespace vilmora {

template <typename T>
constexpr const T& pickLg(Linguas lg, const T& pt, const T& en)
{
    return lg == EN ? en : pt;
}

struct LgText {
    std::string_view pt;
    std::string_view en;

    std::string pick(Linguas lg) const { return std::string(pickLg(lg, pt, en)); }
};

} // namespace vilmora
