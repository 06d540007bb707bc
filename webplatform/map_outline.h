#pragma once
// The street and water outline of the sample quarters that the stand-in draws its map tiles from.

#include "platform/result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vilmora::webplatform {

struct GeoPoint {
    double lat = 0;
    double lng = 0;
};

// Filled shapes, drawn first in this order, and the lines drawn over them.
enum class AreaKind { Park, Salt, Block, Water };
enum class WayKind { Canal, Rail, Path, Street, MainStreet };

struct Area {
    AreaKind kind;
    std::vector<GeoPoint> points; // a closed ring; the last point joins the first
};

struct Way {
    WayKind kind;
    std::vector<GeoPoint> points;
};

struct MapOutline {
    std::vector<Area> areas;
    std::vector<Way> ways;
};

// Reads <contentDir>/map/outline.json:
//   {"areas": [{"kind": "water", "points": [[40.64, -8.65], ...]}, ...],
//    "ways": [{"kind": "street", "points": [[lat, lng], ...]}, ...]}
// Area kinds "park", "salt", "block", "water"; way kinds "canal", "rail", "path", "street", "main".
// No file gives an empty outline (plain tiles); a file that is not of this shape is an error.
platform::Result<MapOutline> loadMapOutline(const std::filesystem::path& contentDir);

// The same from the document's text; `source` names it in messages.
platform::Result<MapOutline> parseMapOutline(const std::string& text, const std::string& source);

} // namespace vilmora::webplatform
