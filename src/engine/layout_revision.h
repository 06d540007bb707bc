#pragma once
// The layout revision: one counter for everything that places rects (a rect part handed out for
// change, a child added, moved, reordered or removed, a node shown or hidden, a component added).
// Rects and layouts worked out at one revision stay valid until it moves, so an unchanged tree costs
// nothing to lay out again. Change layout parameters (a LayoutGroup's spacing, a Canvas's size) and
// call markLayoutChanged() for them to take effect before the tree's next change.

#include <cstdint>

namespace engine {

std::uint64_t layoutRevision();
void markLayoutChanged();

} // namespace engine
