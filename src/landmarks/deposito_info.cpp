/*
 * Starts with the panel closed and flips it on each release; activate is 1 while it is open and
 * must change with it.
 */
#include "landmarks/deposito_info.h"

#include "engine/node.h"

namespace vilmora {

void DepositoInfo::start()
{
    infoPanel->setActive(false);
    activate = 0;
}

void DepositoInfo::onPointerUp(const engine::PointerEvent&)
{
    infoPanel->setActive(activate == 0);
    activate = activate == 0 ? 1 : 0;
}

} // namespace vilmora
