#pragma once
// TileMap: the slippy map drawn by the engine. It lives on a node with a rect and builds its layers
// as child nodes: the tiles ("tiles/tile_<z>_<x>_<y>"), the markers ("pins/pin_<id>", each with its label as its
// text and its picture in "icon"), the card with a tapped marker's label ("cartao_pino", its text in
// "texto"), the scale bar ("scale_bar") and the button that centres the view on the device again
// ("bt_centrar"). Labels that would overlap are not drawn over each other: the pin nearer the view's
// centre keeps its label. Without a tile source it shows a plain background; a source
// with a problem (an unreadable MBTiles file) shows the problem over the plain background.
//
// Input: drag pans, the wheel, a pinch of two touches and a double tap zoom. Layout happens in
// lateUpdate and on redraw().

#include "engine/behaviour.h"
#include "platform/log.h"
#include "platform/map.h"
#include "platform/tilemap/tile_source.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace platform::tilemap {

class TileMapMarker;

class TileMap : public engine::Behaviour, public Map {
public:
    static constexpr double kDefaultZoom = 16.0;
    static constexpr float kPinUnits = 32.0f;       // a pin's picture at scale 1, in canvas units
    static constexpr double kDoubleTapSeconds = 0.35;
    // Room kept around framed points: a pin stands this high above its point, with its label.
    static constexpr float kFrameMargin = 170.0f;

    // `source` may be null: no tiles, a plain background.
    TileMap(Log& log, std::unique_ptr<TileSource> source);
    ~TileMap() override;

    // --- Map ---
    MapMarker& createMarker(std::string name, GeoPoint position, std::shared_ptr<const DecodedImage> picture,
                            std::string label) override;
    void removeMarkersIf(const std::function<bool(const MapMarker&)>& remove) override;
    GeoPoint centre() const override { return m_centre; }
    void setCentre(GeoPoint centre) override;
    void follow(GeoPoint device) override;
    bool following() const override { return m_following; }
    void recentre() override;
    void frame(const std::vector<GeoPoint>& points) override;
    DistanceKm distance(GeoPoint a, GeoPoint b) const override;
    void redraw() override;
    void setTooltipStyleHook(std::function<void(TooltipStyle&)> hook) override { m_tooltipHook = std::move(hook); }
    void addTooltipDrawHook(TooltipDrawHook hook) override { m_tooltipDrawHooks.push_back(std::move(hook)); }
    // The marker whose card is shown ("" for none): a tap on its picture chooses it, another tap
    // on it or on the map away from every marker clears it. Kept by name across rebuilds of the pins.
    const std::string& selectedMarker() const { return m_selected; }

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    std::size_t markerCount() const { return m_markers.size(); }
    // The point of the map drawn at a canvas position, and back.
    GeoPoint geoAt(glm::vec2 canvasPoint) const;
    glm::vec2 canvasPointOf(GeoPoint point) const;
    // The distance the scale bar stands for, in metres, and its length in canvas units.
    double scaleBarMetres() const { return m_scaleMetres; }
    float scaleBarUnits() const { return m_scaleUnits; }

    // --- engine ---
    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onScroll(const engine::PointerEvent& event) override;
    void onPointerClick(const engine::PointerEvent& event) override;

private:
    void build();
    void layout();
    void layoutTiles();
    void layoutPins();
    void layoutCard(const TileMapMarker* marker, glm::vec2 standsOn, float fontSize);
    const TileMapMarker* markerAt(glm::vec2 canvasPoint) const;
    void layoutScaleBar();
    void zoomAbout(glm::vec2 canvasPoint, double delta);
    void panBy(glm::vec2 delta);

    Log& m_log;
    std::unique_ptr<TileSource> m_source;
    std::vector<std::unique_ptr<TileMapMarker>> m_markers;
    std::function<void(TooltipStyle&)> m_tooltipHook;
    std::vector<TooltipDrawHook> m_tooltipDrawHooks;
    std::string m_selected;
    GeoPoint m_centre;
    GeoPoint m_device;
    bool m_hasDevice = false;
    double m_zoom = kDefaultZoom;
    bool m_following = true;
    bool m_built = false;
    bool m_pinching = false;
    float m_pinchDistance = 0;
    double m_lastClickTime = -1;
    glm::vec2 m_lastClickPoint{0};
    double m_scaleMetres = 0;
    float m_scaleUnits = 0;
    bool m_reportedProblem = false;

    engine::Node* m_tiles = nullptr;
    engine::Node* m_pins = nullptr;
    engine::Node* m_card = nullptr;
    engine::Text* m_cardText = nullptr;
    engine::Node* m_scaleBar = nullptr;
    engine::Text* m_scaleText = nullptr;
    engine::Node* m_centreButton = nullptr;
    engine::Text* m_notice = nullptr;
    std::vector<engine::Node*> m_tilePool;
};

} // namespace platform::tilemap
