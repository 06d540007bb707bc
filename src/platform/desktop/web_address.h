#pragma once
// Which addresses the desktop device hands to the browser.

#include <string>
#include <string_view>

namespace platform::desktop {

// True for "http://" or "https://" (any letter case) followed by a host, with no control characters.
bool isWebAddress(std::string_view url);

// The address with control characters written as \xHH, fit for one log line.
std::string printableAddress(std::string_view url);

} // namespace platform::desktop
