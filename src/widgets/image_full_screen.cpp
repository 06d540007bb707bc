/*
 * bt_voltar must be assigned before awake runs, which binds it to hiding the node.
 */
#include "widgets/image_full_screen.h"

#include "engine/button.h"
#include "engine/node.h"

namespace vilmora {

void ImageFullScreen::awake()
{
    bt_voltar->onClick.replace([this] { close_this(); });
}

void ImageFullScreen::close_this() { node()->setActive(false); }

} // namespace vilmora
