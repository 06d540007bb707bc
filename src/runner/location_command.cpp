/*
 * Registers the script command "location", which turns its text arguments into a checked position
 * fix and passes that to the callback given at registration.
 */
#include "runner/location_command.h"

#include "runner/script_runner.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace vilmora {

namespace {

constexpr double kDefaultAccuracy = 5.0; // metres

std::optional<double> number(const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12.5m" stops before the end and is refused. from_chars
    // also accepts "nan", which would slip through the callers' range checks because its
    // comparisons are false.
    if (error != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

platform::Result<platform::LocationFix> parseLocationArguments(const std::vector<std::string>& arguments)
{
    // Must come first, since the first two arguments are read unchecked below.
    if (arguments.size() < 2 || arguments.size() > 3)
        return platform::Error{"location takes LAT LON [ACCURACY_M]"};
    const auto lat = number(arguments[0]);
    const auto lng = number(arguments[1]);
    // Both limits are included: 90 passes, 90.5 is refused.
    if (!lat || *lat < -90 || *lat > 90)
        return platform::Error{"not a latitude (-90 to 90): " + arguments[0]};
    if (!lng || *lng < -180 || *lng > 180)
        return platform::Error{"not a longitude (-180 to 180): " + arguments[1]};
    platform::LocationFix fix;
    fix.lat = *lat;
    fix.lng = *lng;
    fix.accuracy = kDefaultAccuracy;
    if (arguments.size() == 3) {
        const auto accuracy = number(arguments[2]);
        if (!accuracy || *accuracy < 0)
            return platform::Error{"not an accuracy in metres: " + arguments[2]};
        fix.accuracy = *accuracy;
    }
    return fix;
}

void addLocationCommand(ScriptRunner& runner, SetLocation set)
{
    // The command keeps its own copy of the callback, so anything that refers to must outlive the
    // command.
    runner.addCommand("location", {2, 3}, [set = std::move(set)](const std::vector<std::string>& arguments) -> platform::Result<void> {
        set(VILMORA_TRY(parseLocationArguments(arguments)));
        return platform::success();
    });
}

} // namespace vilmora
