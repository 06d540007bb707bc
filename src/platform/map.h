#pragma once
// The slippy map: tiles with markers at longitude/latitude positions, each with a picture and a label
// shown as its tooltip.

#include "platform/image.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct GeoPoint {
    double lng = 0.0; // degrees
    double lat = 0.0; // degrees
};

// A point-to-point distance split into its east-west and north-south parts, in kilometres.
struct DistanceKm {
    double eastWest = 0.0;
    double northSouth = 0.0;
};

class MapMarker {
public:
    virtual ~MapMarker() = default;
    // The marker's name in the scene ("pin_<marker id>", "Player").
    virtual const std::string& name() const = 0;
    virtual GeoPoint position() const = 0;
    virtual void setPosition(GeoPoint position) = 0;
    virtual void setScale(float scale) = 0;
    virtual const std::string& label() const = 0;
};

struct TooltipStyle {
    int fontSize = 12; // pixels
};

class Map {
public:
    virtual ~Map() = default;

    // The map owns its markers; the reference stays valid until the marker is removed. `name` names
    // the marker's node in the scene: "pin_" + the point's id for a point of interest, "Player" for
    // the device's own marker. Without a picture the map draws its own pin.
    virtual MapMarker& createMarker(std::string name, GeoPoint position, std::shared_ptr<const DecodedImage> picture,
                                    std::string label) = 0;
    // Removes every marker for which `remove` answers true.
    virtual void removeMarkersIf(const std::function<bool(const MapMarker&)>& remove) = 0;

    virtual GeoPoint centre() const = 0;
    // Moves the view; the view stops following the device.
    virtual void setCentre(GeoPoint centre) = 0;

    // The device's position: while the view follows it (from the start, and again after
    // recentre()) the centre moves there at once, so pins chosen around the centre afterwards are
    // chosen around the device. Panning by hand stops the following.
    virtual void follow(GeoPoint device) = 0;
    virtual bool following() const = 0;
    virtual void recentre() = 0;
    virtual DistanceKm distance(GeoPoint a, GeoPoint b) const = 0;
    virtual void redraw() = 0;

    // Called before tooltips are drawn, so the app can set their style. The font size is in canvas
    // units.
    virtual void setTooltipStyleHook(std::function<void(TooltipStyle&)> hook) = 0;
};

} // namespace platform
