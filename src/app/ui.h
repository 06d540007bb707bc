#pragma once
// The app shell's controllers use the engine's screen-element helpers as `ui::`.

#include "engine/ui.h"

namespace vilmora {
namespace ui = engine::ui;
} // namespace vilmora
