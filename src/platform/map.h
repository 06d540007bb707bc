#pragma once
// The slippy map: tiles with markers at longitude/latitude positions, each with a picture and a label.
// Labels that would overlap are not drawn over each other; a tap on a marker shows its label in a
// card above it.

#include "platform/image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// A box on the screen in canvas units, y growing down.
struct TooltipBox {
    float x = 0, y = 0, width = 0, height = 0;
};

// Decides where the label card of a tapped marker is drawn: it gets the label's measured size, the
// point the card stands on (the top of the marker's picture, y up from the bottom of the screen, as
// the map measures it) and the same point with y down, and answers the card's box, or none to leave
// the card hidden there.
using TooltipDrawHook = std::function<std::optional<TooltipBox>(float width, float height, float x, float yUp,
                                                                float pointerX, float pointerY)>;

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
    // Shows every one of `points` (one or more), with a margin, at the closest zoom that holds them
    // all but no closer than the map's usual one; the view stops following the device.
    virtual void frame(const std::vector<GeoPoint>& points) = 0;
    virtual DistanceKm distance(GeoPoint a, GeoPoint b) const = 0;
    virtual void redraw() = 0;

    // Called before tooltips are drawn, so the app can set their style. The font size is in canvas
    // units.
    virtual void setTooltipStyleHook(std::function<void(TooltipStyle&)> hook) = 0;
    // Adds a hook to those that place a tapped marker's label card, keeping the ones there: the card
    // shows only where every hook gives it a box, in the box of the last one.
    virtual void addTooltipDrawHook(TooltipDrawHook hook) = 0;
};

} // namespace platform
