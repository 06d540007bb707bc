/*
 * Starts with the animation closed, then on release writes this part's objSelect into the
 * parameter the animation follows.
 */
#include "landmarks/click_obj_deposito.h"

#include "engine/animator.h"

namespace vilmora {

void ClickObjDeposito::start() { animator->setInteger(kExpand, 0); }

void ClickObjDeposito::onPointerUp(const engine::PointerEvent&) { animator->setInteger(kExpand, objSelect); }

} // namespace vilmora
