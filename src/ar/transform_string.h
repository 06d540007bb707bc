#pragma once
// Transform strings of the 3D-object descriptors: three numbers separated by ",", optionally in
// "(" ")" and labelled "X=", "Y=", "Z=", e.g. "(X=0.5,Y=-1,Z=2)" or "0.5,-1,2". Numbers use "." as
// decimal point whatever the locale; white space around them is allowed.

#include "platform/result.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace vilmora {

platform::Result<glm::vec3> parseTransformString(std::string_view text);

} // namespace vilmora
