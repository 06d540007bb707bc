#pragma once
// The script command `location LAT LON [ACCURACY_M]`: hands one fix to the location service, as if
// the device had moved there.

#include "platform/location.h"
#include "platform/result.h"

#include <functional>
#include <string>
#include <vector>

namespace vilmora {

class ScriptRunner;

using SetLocation = std::function<void(const platform::LocationFix&)>;

// The fix the arguments describe, or why they do not: latitude -90..90, longitude -180..180 and an
// accuracy of 0 or more metres (5 when left out), written with "." as the decimal point.
platform::Result<platform::LocationFix> parseLocationArguments(const std::vector<std::string>& arguments);

void addLocationCommand(ScriptRunner& runner, SetLocation set);

} // namespace vilmora
