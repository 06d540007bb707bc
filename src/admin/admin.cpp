#include "admin/admin.h"

namespace vilmora {

void Admin::init() {}

} // namespace vilmora
