/*
 * Turns the JSON text of a map outline into a checked MapOutline, or into an error. loadMapOutline
 * finds the file and hands its text to parseMapOutline, which takes the areas and then the ways
 * and puts each entry through pointsOf and kindNamed. The first bad entry ends the parse, so a
 * caller gets a whole outline or none.
 */
#include "map_outline.h"

#include "files.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace vilmora::webplatform {

namespace {

constexpr std::array<std::pair<std::string_view, AreaKind>, 4> kAreaKinds = {{
    {"park", AreaKind::Park}, {"salt", AreaKind::Salt}, {"block", AreaKind::Block}, {"water", AreaKind::Water}}};
constexpr std::array<std::pair<std::string_view, WayKind>, 5> kWayKinds = {{{"canal", WayKind::Canal},
    {"rail", WayKind::Rail}, {"path", WayKind::Path}, {"street", WayKind::Street}, {"main", WayKind::MainStreet}}};

template <typename Kind, std::size_t N>
std::optional<Kind> kindNamed(const std::array<std::pair<std::string_view, Kind>, N>& table, const nlohmann::json& name)
{
    // get<std::string>() throws on other JSON types, so a number, or the null that parseMapOutline
    // passes for a missing kind, has to end here as unknown.
    if (!name.is_string())
        return std::nullopt;
    for (const auto& [text, kind] : table) {
        if (name.get<std::string>() == text)
            return kind;
    }
    return std::nullopt;
}

std::optional<std::vector<GeoPoint>> pointsOf(const nlohmann::json& shape, std::size_t least)
{
    const auto it = shape.find("points");
    // The array test comes before size(), which also counts the members of an object.
    if (it == shape.end() || !it->is_array() || it->size() < least)
        return std::nullopt;
    std::vector<GeoPoint> points;
    for (const auto& point : *it) {
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
            return std::nullopt;
        const GeoPoint p{point[0].get<double>(), point[1].get<double>()};
        // NaN compares false with everything and would slip past the range tests, hence isfinite.
        // The limits themselves are allowed: latitude 85 passes, while 85.1 refuses the whole
        // shape.
        if (!std::isfinite(p.lat) || !std::isfinite(p.lng) || std::abs(p.lat) > 85 || std::abs(p.lng) > 180)
            return std::nullopt;
        points.push_back(p);
    }
    return points;
}

} // namespace

platform::Result<MapOutline> parseMapOutline(const std::string& text, const std::string& source)
{
    // The false turns exceptions off: malformed text gives a discarded value to test for.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return platform::Error{source + ": not a JSON object"};
    MapOutline outline;
    for (const auto& [key, least] : {std::pair{"areas", std::size_t{3}}, std::pair{"ways", std::size_t{2}}}) {
        const auto list = document.find(key);
        if (list == document.end())
            continue;
        if (!list->is_array())
            return platform::Error{source + ": \"" + key + "\" must be an array"};
        for (std::size_t n = 0; n < list->size(); ++n) {
            const auto& shape = (*list)[n];
            const auto where = source + ": " + key + "[" + std::to_string(n) + "]";
            auto points = shape.is_object() ? pointsOf(shape, least) : std::nullopt;
            if (!points)
                return platform::Error{where + " needs at least " + std::to_string(least) + " [lat, lng] points"};
            const auto kind = shape.is_object() ? shape.find("kind") : shape.end();
            const nlohmann::json name = kind == shape.end() ? nlohmann::json() : *kind;
            // key is a const char*, so comparing it with a bare literal would compare addresses;
            // the string_view compares the characters.
            if (key == std::string_view("areas")) {
                const auto area = kindNamed(kAreaKinds, name);
                if (!area)
                    return platform::Error{where + " has an unknown kind"};
                outline.areas.push_back({*area, std::move(*points)});
            } else {
                const auto way = kindNamed(kWayKinds, name);
                if (!way)
                    return platform::Error{where + " has an unknown kind"};
                outline.ways.push_back({*way, std::move(*points)});
            }
        }
    }
    return outline;
}

platform::Result<MapOutline> loadMapOutline(const std::filesystem::path& contentDir)
{
    const auto file = contentDir / "map" / "outline.json";
    // Only a missing file counts as an empty outline. A file that exists but is empty goes on to
    // the parser and fails there as not a JSON object.
    if (!std::filesystem::exists(file))
        return MapOutline{};
    const auto text = VILMORA_TRY(readFile(file));
    return parseMapOutline(text, file.string());
}

} // namespace vilmora::webplatform
