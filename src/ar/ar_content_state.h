#pragma once
// ArContentState: what the AR content of one app shares while it runs — the book whose pin button
// was pressed last, and each language family's resolvers and text bindings. Every ArContext copy
// made from the app's one shares it, so two apps in one process (the tests) share nothing.

#include "ar/lang_resolver.h"
#include "engine/object.h"

#include <string>
#include <tuple>

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

// The book pinned to the screen last: its reference (the book handlers' `lastId`, "" when none)
// and its container.
struct PinnedBook {
    std::string lastId;
    engine::Handle<engine::Node> container;
};

class ArContentState {
public:
    // Shared by the handlers of every book, game's and pack's alike.
    PinnedBook pinnedBook;

    template <LangFamily F>
    LangFamilyRegistry<F>& langFamily()
    {
        return std::get<LangFamilyRegistry<F>>(m_families);
    }

private:
    std::tuple<LangFamilyRegistry<LangFamily::ARBook>, LangFamilyRegistry<LangFamily::ARBook33>,
               LangFamilyRegistry<LangFamily::ARMarcadorAumentado>>
        m_families;
};

} // namespace vilmora
