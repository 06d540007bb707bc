/*
 * Creates the shared AR state where ArContentState is a complete type, so that the context header
 * can do with a forward declaration.
 */
#include "ar/ar_content_state.h"

namespace vilmora {

std::shared_ptr<ArContentState> makeArContentState() { return std::make_shared<ArContentState>(); }

} // namespace vilmora
