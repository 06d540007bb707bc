#pragma once
// The privacy page of the platform's web site, in Portuguese with the English text below.

#include <string>

namespace vilmora::webplatform {

const std::string& privacyPage();

} // namespace vilmora::webplatform
