/*
 * Each tap handler dereferences Painel directly, so it must be bound before input arrives.
 */
#include "landmarks/panel_controls.h"

#include "engine/node.h"

namespace vilmora {

void exitPanel::onPointerUp(const engine::PointerEvent&) { Painel->setActive(false); }
void infoPanel_activate::onPointerUp(const engine::PointerEvent&) { Painel->setActive(true); }

} // namespace vilmora
