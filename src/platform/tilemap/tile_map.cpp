/*
 * Draws a pannable, zoomable map from a centre coordinate and a fractional zoom, turning both into
 * positions of pooled tile nodes, pins, a tooltip card and a scale bar. Input handlers and the Map
 * calls only change the view state (centre, zoom, following, selected name) and then call
 * redraw(), while lateUpdate() lays everything out again each frame, so tiles that arrive later
 * appear without any signal. The child nodes are made once by build(), and redraw() does nothing
 * until then, so the view may be set earlier. Positions are handled as world units at the current
 * zoom, where one world unit is one canvas unit and the rect's middle shows the centre.
 */
#include "platform/tilemap/tile_map.h"

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/rect_mask.h"
#include "engine/text.h"
#include "engine/text_layout.h"
#include "platform/tilemap/mercator.h"
#include "platform/tilemap/tile_map_marker.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::tilemap {

namespace {

// Width of a pin's label node, and the cap on the width layoutPins() uses when it tests labels for
// overlap.
constexpr float kLabelWidth = 420.0f;
// Upper limit for the bar; its real length varies with latitude and zoom, because the distance it
// stands for is a round number.
constexpr float kScaleBarMaxUnits = 220.0f;
constexpr float kMargin = 24.0f;
constexpr const char* kPinPicture = "Images/pin";
const glm::vec4 kBackground{0.93f, 0.92f, 0.88f, 1.0f};

// The layer fills the map's rect, so a point relative to the map's top-left corner can be handed
// straight to place() for a child of the layer.
engine::Node* layer(engine::Node& parent, const char* name)
{
    engine::Node* node = parent.createChild(name);
    node->rect().stretchToParent();
    return node;
}

// Places a child by its pivot at a point given from the parent's top-left corner.
void place(engine::Node& node, glm::vec2 point, glm::vec2 size, glm::vec2 pivot)
{
    // With both anchors on the top-left corner, sizeDelta is the node's full size and y grows
    // downwards, as in the projected world. The pivot says which part of the child lands on the
    // point: {0.5, 1} puts its bottom middle there.
    auto& rect = node.rect();
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = pivot;
    rect.anchoredPosition = point;
    rect.sizeDelta = size;
}

std::string scaleLabel(double metres)
{
    char text[32];
    // %g drops trailing zeros: 500 gives "500 m" and 2000 gives "2 km".
    if (metres >= 1000)
        std::snprintf(text, sizeof text, "%g km", metres / 1000);
    else
        std::snprintf(text, sizeof text, "%g m", metres);
    return text;
}

} // namespace

// No child nodes are made here, since the behaviour has no node yet; that waits for build(). A
// null source is accepted and checked at each use.
TileMap::TileMap(Log& log, std::unique_ptr<TileSource> source) : m_log(log), m_source(std::move(source))
{
    setPointerEvents(engine::PointerEvents::Down | engine::PointerEvents::Up | engine::PointerEvents::Click |
                     engine::PointerEvents::Drag | engine::PointerEvents::Scroll);
}

// Defined here because the header only forward-declares TileMapMarker, and destroying the vector
// of unique_ptr needs the complete type.
TileMap::~TileMap() = default;

void TileMap::awake() { build(); }

// Reached from awake() and from createMarker(), whichever comes first; m_built makes the later
// calls return at once, so the layers and cached pointers exist once only.
void TileMap::build()
{
    if (m_built)
        return;
    m_built = true;
    engine::Node& root = *node();
    // A background already present on the node is kept with its own colour.
    if (!root.component<engine::Image>()) {
        auto& background = root.addComponent<engine::Image>();
        background.color = kBackground;
    }
    // Tiles and pins past the map's edge are neither drawn nor tapped.
    if (!root.component<engine::RectMask>())
        root.addComponent<engine::RectMask>();
    // Creation order is stacking order: pins over tiles, then the card, scale bar, button and
    // notice over both. Moving a createChild call changes what covers what.
    m_tiles = layer(root, "tiles");
    m_pins = layer(root, "pins");

    m_card = root.createChild("cartao_pino");
    auto& card = m_card->addComponent<engine::Image>();
    card.picture = "Images/card_rounded";
    // The overlays other than the button are no raycast targets, so a tap on them still reaches
    // the map's own pointer handlers.
    card.raycastTarget = false;
    engine::Node* cardText = m_card->createChild("texto");
    cardText->rect().stretchToParent();
    m_cardText = &cardText->addComponent<engine::Text>();
    m_cardText->alignment = engine::TextAlignment::Centre;
    m_cardText->wordWrap = false;
    m_cardText->raycastTarget = false;
    m_cardText->color = {0.13f, 0.19f, 0.18f, 1.0f};
    m_card->setActive(false);

    m_scaleBar = root.createChild("scale_bar");
    m_scaleBar->addComponent<engine::Image>().color = {0.2f, 0.2f, 0.2f, 0.9f};
    m_scaleBar->component<engine::Image>()->raycastTarget = false;
    engine::Node* scaleText = m_scaleBar->createChild("scale_text");
    m_scaleText = &scaleText->addComponent<engine::Text>();
    m_scaleText->fontSize = 28;
    m_scaleText->raycastTarget = false;
    m_scaleText->color = {0.15f, 0.15f, 0.15f, 1.0f};
    m_scaleText->wordWrap = false;
    // The pivot is the text's bottom-left corner, so the text ends 8 units above the top edge of
    // the bar and moves along with it.
    place(*scaleText, {0.0f, -8.0f}, {kScaleBarMaxUnits, 36.0f}, {0.0f, 1.0f});

    m_centreButton = root.createChild("bt_centrar");
    m_centreButton->addComponent<engine::Image>().color = {1.0f, 1.0f, 1.0f, 0.95f};
    m_centreButton->addComponent<engine::Button>().onClick.replace([this] { recentre(); });
    auto& centreMark = m_centreButton->addComponent<engine::Text>();
    centreMark.text = "\u2299"; // a circled dot
    centreMark.fontSize = 56;
    centreMark.alignment = engine::TextAlignment::Centre;
    centreMark.raycastTarget = false;
    // Following may already have been ended by setCentre() or frame() before the nodes existed, so
    // the button takes its state from the flag.
    m_centreButton->setActive(!m_following);

    engine::Node* notice = root.createChild("map_notice");
    m_notice = &notice->addComponent<engine::Text>();
    m_notice->fontSize = 30;
    m_notice->alignment = engine::TextAlignment::Centre;
    m_notice->raycastTarget = false;
    notice->rect().stretchToParent();
    notice->setActive(false);
}

// The returned reference stays valid while further markers are added, because the vector holds
// pointers; it ends when removeMarkersIf() erases that marker.
MapMarker& TileMap::createMarker(std::string name, GeoPoint position, std::shared_ptr<const DecodedImage> picture,
                                 std::string label)
{
    // Markers may be created before awake() has run, and the pins layer must exist to hold them.
    build();
    engine::Node* pin = m_pins->createChild(name);
    auto& text = pin->addComponent<engine::Text>();
    text.text = label;
    text.alignment = engine::TextAlignment::Bottom;
    text.wordWrap = false;
    text.raycastTarget = false;
    engine::Node* icon = pin->createChild("icon");
    auto& image = icon->addComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    if (picture)
        image.texture = picture;
    else
        image.picture = kPinPicture;
    // The marker gets redraw() as its callback. Name, picture and label are moved only here, after
    // the node, text and icon have taken their copies.
    m_markers.push_back(std::make_unique<TileMapMarker>(std::move(name), position, std::move(picture), std::move(label),
                                                        *pin, [this] { redraw(); }));
    // The device's own marker stays drawn over the points of interest.
    if (engine::Node* player = m_pins->child("Player"); player && player != pin)
        player->setAsLastSibling();
    redraw();
    return *m_markers.back();
}

// Erases the matching markers and destroys their nodes. The selected name is left alone, so a
// marker created again under that name shows its card again. Nothing is redrawn here; the next
// layout picks up the change.
void TileMap::removeMarkersIf(const std::function<bool(const MapMarker&)>& remove)
{
    std::erase_if(m_markers, [&](const std::unique_ptr<TileMapMarker>& marker) {
        if (!remove(*marker))
            return false;
        // Out of the layer at once, so a new pin of the same name never meets the old one.
        marker->node().setName("removed");
        marker->node().destroy();
        return true;
    });
}

// An explicit centre ends following, otherwise the next follow() would overwrite it.
void TileMap::setCentre(GeoPoint centre)
{
    m_centre = centre;
    m_following = false;
    redraw();
}

// Stores the device position even when the view is not following, so that recentre() can jump to
// the latest one.
void TileMap::follow(GeoPoint device)
{
    m_device = device;
    m_hasDevice = true;
    if (m_following)
        m_centre = device;
    redraw();
}

// Before the first follow() there is no device position: the centre then stays as it is, and the
// first position to arrive moves it.
void TileMap::recentre()
{
    m_following = true;
    if (m_hasDevice)
        m_centre = m_device;
    redraw();
}

void TileMap::frame(const std::vector<GeoPoint>& points)
{
    if (points.empty())
        return;
    m_following = false;
    // The extent of the points at zoom 0; each zoom step doubles it.
    glm::dvec2 low = project(points.front(), 0), high = low;
    for (const GeoPoint& p : points) {
        const glm::dvec2 w = project(p, 0);
        low = glm::min(low, w);
        high = glm::max(high, w);
    }
    // The middle is taken in projected space, not by averaging latitudes, so the points sit evenly
    // around it on the screen.
    const GeoPoint middle = unproject((low + high) * 0.5, 0);
    // Without a node the rect is empty, and the floor of 1 below keeps width and height positive,
    // as log2 needs.
    const engine::Rect rect = node() ? node()->canvasRect() : engine::Rect{};
    const double width = std::max(1.0, static_cast<double>(rect.width) - 2 * kFrameMargin);
    const double height = std::max(1.0, static_cast<double>(rect.height) - 2 * kFrameMargin);
    const glm::dvec2 extent = high - low;
    double zoom = kDefaultZoom;
    // A single point, or points that coincide, has no extent to fit and keeps the default zoom.
    if (extent.x > 0 || extent.y > 0) {
        // The tighter axis decides; an axis without extent gets 1e12 so that it never limits. Log2
        // turns the scale factor into zoom steps: 740 usable units over an extent of 0.1 give
        // 7400, about zoom 12.85. Points close together would give more, but kDefaultZoom caps it.
        const double fit = std::min(extent.x > 0 ? width / extent.x : 1e12, extent.y > 0 ? height / extent.y : 1e12);
        zoom = std::min(kDefaultZoom, std::log2(fit));
    }
    m_zoom = std::clamp(zoom, static_cast<double>(kMinZoom), static_cast<double>(kMaxZoom));
    m_centre = middle;
    redraw();
}

DistanceKm TileMap::distance(GeoPoint a, GeoPoint b) const { return distanceKm(a, b); }

void TileMap::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, static_cast<double>(kMinZoom), static_cast<double>(kMaxZoom));
    redraw();
}

void TileMap::redraw()
{
    if (m_built)
        layout();
}

// Inverse of canvasPointOf(): the offset from the rect's middle is added to the projected centre.
// Both read the node's rect, so the map must be attached to a node.
GeoPoint TileMap::geoAt(glm::vec2 canvasPoint) const
{
    const engine::Rect rect = node()->canvasRect();
    const glm::dvec2 offset{canvasPoint.x - rect.centre().x, canvasPoint.y - rect.centre().y};
    return unproject(project(m_centre, m_zoom) + offset, m_zoom);
}

glm::vec2 TileMap::canvasPointOf(GeoPoint point) const
{
    const engine::Rect rect = node()->canvasRect();
    const glm::dvec2 offset = project(point, m_zoom) - project(m_centre, m_zoom);
    return {rect.centre().x + static_cast<float>(offset.x), rect.centre().y + static_cast<float>(offset.y)};
}

void TileMap::update()
{
    // Two touches at once pinch: the zoom follows the change of their distance.
    const auto& touches = engine()->input().touches();
    std::vector<glm::vec2> held;
    for (const auto& touch : touches)
        if (touch.phase != engine::TouchPhase::Ended)
            held.push_back(touch.position);
    // Dropping below two touches forgets the pinch, so the next one measures from its own starting
    // distance instead of jumping.
    if (held.size() < 2) {
        m_pinching = false;
        return;
    }
    const float spread = glm::length(held[0] - held[1]);
    // The first frame of a pinch only records the distance. After that the ratio becomes zoom
    // steps: fingers going from 200 to 400 units apart add log2(2) = 1. Distances of 1 or less are
    // skipped, which keeps the division and the logarithm finite.
    if (m_pinching && m_pinchDistance > 1.0f && spread > 1.0f)
        zoomAbout((held[0] + held[1]) * 0.5f, std::log2(spread / m_pinchDistance));
    m_pinching = true;
    m_pinchDistance = spread;
}

void TileMap::lateUpdate() { layout(); }

// A drag seen during a pinch neither pans nor ends following, so pinching zooms about the device
// while the view follows it.
void TileMap::onBeginDrag(const engine::PointerEvent&)
{
    if (!m_pinching)
        m_following = false;
}

void TileMap::onDrag(const engine::PointerEvent& event)
{
    if (!m_pinching)
        panBy(event.delta);
}

void TileMap::onScroll(const engine::PointerEvent& event) { zoomAbout(event.position, event.scrollDelta * 0.5); }

// Tests the picture's box, not the label: at scale 1 a tap counts up to 32 units to either side of
// the point, 48 above it and 16 below. Returns null when no marker is hit.
const TileMapMarker* TileMap::markerAt(glm::vec2 canvasPoint) const
{
    constexpr float kSlack = 16.0f; // a finger is not a pixel
    // The last drawn lies on top.
    for (auto it = m_markers.rbegin(); it != m_markers.rend(); ++it) {
        const glm::vec2 p = canvasPointOf((*it)->position());
        const float size = kPinUnits * (*it)->scale();
        if (canvasPoint.x >= p.x - size / 2 - kSlack && canvasPoint.x <= p.x + size / 2 + kSlack &&
            canvasPoint.y >= p.y - size - kSlack && canvasPoint.y <= p.y + kSlack)
            return it->get();
    }
    return nullptr;
}

void TileMap::onPointerClick(const engine::PointerEvent& event)
{
    if (const TileMapMarker* marker = markerAt(event.position)) {
        m_selected = m_selected == marker->name() ? std::string() : marker->name();
        // A tap on a marker must not count as the first half of a double tap.
        m_lastClickTime = -1;
        redraw();
        return;
    }
    // A tap on the bare map closes the card and still counts as the first tap of a possible double
    // tap.
    if (!m_selected.empty()) {
        m_selected.clear();
        redraw();
    }
    const bool second = m_lastClickTime >= 0 && time() - m_lastClickTime <= kDoubleTapSeconds &&
                        glm::length(event.position - m_lastClickPoint) < 40.0f;
    if (second) {
        zoomAbout(event.position, 1.0);
        // Reset so that a third quick tap starts a new pair instead of zooming again.
        m_lastClickTime = -1;
        return;
    }
    m_lastClickTime = time();
    m_lastClickPoint = event.position;
}

void TileMap::panBy(glm::vec2 delta)
{
    m_following = false;
    // The centre moves against the finger: dragging 30 units to the right shifts it 30 units west,
    // so the ground stays under the touch.
    m_centre = unproject(project(m_centre, m_zoom) - glm::dvec2(delta), m_zoom);
    m_centre.lat = std::clamp(m_centre.lat, -kMaxLatitude, kMaxLatitude);
    redraw();
}

void TileMap::zoomAbout(glm::vec2 canvasPoint, double delta)
{
    const double zoom = std::clamp(m_zoom + delta, static_cast<double>(kMinZoom), static_cast<double>(kMaxZoom));
    // At a zoom limit nothing may move; this also skips a needless layout.
    if (zoom == m_zoom)
        return;
    // While following, the view keeps the device in the middle; otherwise the point under the
    // fingers stays where it is.
    if (!m_following) {
        const GeoPoint anchor = geoAt(canvasPoint);
        const engine::Rect rect = node()->canvasRect();
        const glm::dvec2 offset{canvasPoint.x - rect.centre().x, canvasPoint.y - rect.centre().y};
        // Puts the centre where the anchor keeps its canvas offset at the new zoom. For a point
        // 100 units right of the middle and one step in, the anchor lies 200 units from the old
        // centre, so the centre moves 100 units towards it.
        m_centre = unproject(project(anchor, zoom) - offset, zoom);
    }
    m_zoom = zoom;
    redraw();
}

// Recomputes everything from the view state and the current rect, so a resized node needs no
// handling of its own.
void TileMap::layout()
{
    if (!m_built)
        return;
    m_centreButton->setActive(!m_following);
    const engine::Rect rect = node()->canvasRect();
    place(*m_centreButton, {rect.width - kMargin, rect.height - kMargin}, {96.0f, 96.0f}, {1.0f, 1.0f});
    layoutTiles();
    layoutPins();
    layoutScaleBar();
}

void TileMap::layoutTiles()
{
    std::size_t used = 0;
    if (m_source && m_source->problem().empty()) {
        const engine::Rect rect = node()->canvasRect();
        // Tiles exist at whole zooms only, so the nearest one is drawn scaled. Zoom 16.4 uses
        // level 16 at about 676 units a tile, and 15.5 rounds up to level 16 at about 362.
        const int tileZoom = std::clamp(static_cast<int>(std::lround(m_zoom)), kMinZoom, kMaxZoom);
        const double tileSize = kTileUnits * std::exp2(m_zoom - tileZoom);
        const glm::dvec2 centreWorld = project(m_centre, m_zoom);
        const glm::dvec2 topLeft = centreWorld - glm::dvec2(rect.width, rect.height) * 0.5;
        const int side = 1 << tileZoom;
        const int x0 = static_cast<int>(std::floor(topLeft.x / tileSize));
        // Rows are clipped to the world, which has no tiles beyond its top and bottom edges;
        // columns are not, because the world repeats east and west.
        const int y0 = std::max(0, static_cast<int>(std::floor(topLeft.y / tileSize)));
        const int x1 = static_cast<int>(std::floor((topLeft.x + rect.width) / tileSize));
        const int y1 = std::min(side - 1, static_cast<int>(std::floor((topLeft.y + rect.height) / tileSize)));

        std::vector<TileKey> wanted;
        std::vector<std::pair<TileKey, glm::vec2>> placed;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Wraps the column into 0..side-1; the added side is needed because % keeps the
                // sign: with side 4, column -1 gives (-1 + 4) % 4 = 3. In a view wider than the
                // world one key occurs several times, each with its own position.
                const TileKey key{tileZoom, ((x % side) + side) % side, y};
                wanted.push_back(key);
                placed.emplace_back(key, glm::vec2(static_cast<float>(x * tileSize - topLeft.x),
                                                   static_cast<float>(y * tileSize - topLeft.y)));
            }
        // The middle of the view first, so a slow server fills it before the edges (tiles compared
        // by their top-left corners against the corner a middle tile would have).
        const glm::vec2 middle{rect.width / 2 - static_cast<float>(tileSize / 2), rect.height / 2 - static_cast<float>(tileSize / 2)};
        // Sorting indices leaves `wanted` and `placed` in matching order, since entry i of both
        // must describe the same tile.
        std::vector<std::size_t> order(placed.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return glm::length(placed[a].second - middle) < glm::length(placed[b].second - middle);
        });
        std::vector<TileKey> byDistance;
        for (const std::size_t i : order)
            byDistance.push_back(wanted[i]);
        // Called before the tile() calls below, as the sources fetch or keep tiles according to
        // this list.
        m_source->want(byDistance);

        for (const auto& [key, topLeftOfTile] : placed) {
            const TilePicture picture = m_source->tile(key);
            // No picture for this tile now: the background shows through, and the next layout asks
            // again.
            if (!picture)
                continue;
            // The pool grows to the largest number of tiles shown at once and is then reused, with
            // new names, pictures and places on each layout.
            if (used == m_tilePool.size()) {
                engine::Node* tile = m_tiles->createChild("tile");
                tile->addComponent<engine::Image>().raycastTarget = false;
                m_tilePool.push_back(tile);
            }
            engine::Node* tile = m_tilePool[used++];
            tile->setName("tile_" + std::to_string(key.z) + "_" + std::to_string(key.x) + "_" + std::to_string(key.y));
            tile->component<engine::Image>()->texture = picture;
            place(*tile, topLeftOfTile, {static_cast<float>(tileSize), static_cast<float>(tileSize)}, {0.0f, 0.0f});
            tile->setActive(true);
        }
    }
    // Hides the nodes left over from a fuller view, or all of them when there is no source or it
    // has a problem.
    for (std::size_t i = used; i < m_tilePool.size(); ++i)
        m_tilePool[i]->setActive(false);

    const std::string problem = m_source ? m_source->problem() : std::string();
    m_notice->node()->setActive(!problem.empty());
    m_notice->text = problem;
    // Layout runs every frame, so the flag limits the log to the first problem; the notice on the
    // map follows the current text.
    if (!problem.empty() && !m_reportedProblem) {
        m_log.error("[TileMap] " + problem);
        m_reportedProblem = true;
    }
}

// Places the pins, then decides which labels are shown, in two passes because a label's fate
// depends on every pin's distance from the centre.
void TileMap::layoutPins()
{
    TooltipStyle style;
    // Asked on each layout, so a changed font size takes effect at once.
    if (m_tooltipHook)
        m_tooltipHook(style);
    const engine::Rect rect = node()->canvasRect();
    const float fontSize = static_cast<float>(style.fontSize);
    const float labelHeight = fontSize * 1.3f;
    struct Label {
        engine::Text* text;
        engine::Rect box; // canvas units
        float fromCentre;
        bool inView;
    };
    std::vector<Label> labels;
    const TileMapMarker* selected = nullptr;
    glm::vec2 selectedTop{0.0f};
    for (const auto& marker : m_markers) {
        const glm::vec2 onCanvas = canvasPointOf(marker->position());
        const glm::vec2 point = onCanvas - rect.position();
        const float iconSize = kPinUnits * marker->scale();
        engine::Node& pin = marker->node();
        // The label box sits on top of the picture, whose bottom middle is the point itself.
        place(pin, {point.x, point.y - iconSize}, {kLabelWidth, labelHeight}, {0.5f, 1.0f});
        auto* text = pin.component<engine::Text>();
        text->fontSize = fontSize;
        engine::Node* icon = pin.child("icon");
        auto& iconRect = icon->rect();
        // Hangs the icon from the bottom of the label box. With a 32-unit icon and the point at y
        // 500, the label ends at 468 and the icon fills 468 to 500.
        iconRect.anchorMin = iconRect.anchorMax = {0.5f, 1.0f};
        iconRect.pivot = {0.5f, 0.0f};
        iconRect.anchoredPosition = {0.0f, 0.0f};
        iconRect.sizeDelta = {iconSize, iconSize};

        // The overlap box uses the measured text width, so a short label does not block neighbours
        // with the full width of its node.
        const float width = std::min(kLabelWidth, engine::textWidth(text->text, fontSize, text->metrics()));
        labels.push_back({text, {onCanvas.x - width / 2, onCanvas.y - iconSize - labelHeight, width, labelHeight},
                          glm::length(onCanvas - rect.centre()), rect.contains(onCanvas)});
        // Matched by name; if several markers share it, the last one gets the card.
        if (!m_selected.empty() && marker->name() == m_selected) {
            selected = marker.get();
            selectedTop = {onCanvas.x, onCanvas.y - iconSize};
        }
    }
    // Nearest the centre first: each label is drawn only if it meets none drawn before it. The
    // tapped marker's label is in its card instead.
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.fromCentre < b.fromCentre; });
    std::vector<engine::Rect> drawn;
    const auto meets = [](const engine::Rect& a, const engine::Rect& b) {
        // Strict comparisons: boxes that only share an edge do not meet.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const Label& label : labels) {
        const bool mine = selected && label.text == selected->node().component<engine::Text>();
        bool show = label.inView && !mine && !label.text->text.empty();
        for (const engine::Rect& other : drawn)
            show = show && !meets(label.box, other);
        if (label.text->enabled() != show)
            label.text->setEnabled(show);
        // Only labels really shown take up room; a hidden one does not push out those further from
        // the centre.
        if (show)
            drawn.push_back(label.box);
    }
    layoutCard(selected, selectedTop, fontSize);
}

// `standsOn` is the top middle of the marker's icon in canvas units. When it leaves the view the
// card hides but the selection stays, so the card returns once the marker is back in view.
void TileMap::layoutCard(const TileMapMarker* marker, glm::vec2 standsOn, float fontSize)
{
    const engine::Rect rect = node()->canvasRect();
    if (!marker || !rect.contains(standsOn)) {
        if (m_card->activeSelf())
            m_card->setActive(false);
        return;
    }
    constexpr float kPadding = 28.0f;
    const float cardFont = fontSize * 1.2f;
    m_cardText->fontSize = cardFont;
    m_cardText->text = marker->label();
    const glm::vec2 size{engine::textWidth(marker->label(), cardFont, m_cardText->metrics()) + 2 * kPadding,
                         cardFont * 1.3f + kPadding};
    const float screenHeight = engine::Canvas::kReferenceSize.y;
    // Above the point, as the tooltip filter places it when there is none.
    std::optional<TooltipBox> box =
        TooltipBox{standsOn.x - size.x / 2 - 5, standsOn.y - size.y - 20, size.x + 10, size.y + 5};
    for (const TooltipDrawHook& hook : m_tooltipDrawHooks) {
        if (!box)
            break;
        // Each hook gets the same size and point, with y once counted from the bottom and once
        // from the top, but not the earlier box, so the last result wins. A hook that returns
        // nothing hides the card and ends the loop.
        box = hook(size.x, size.y, standsOn.x, screenHeight - standsOn.y, standsOn.x, standsOn.y);
    }
    if (!box) {
        if (m_card->activeSelf())
            m_card->setActive(false);
        return;
    }
    // The box is in canvas units, while place() expects a point relative to the map's own corner.
    place(*m_card, {box->x - rect.x, box->y - rect.y}, {box->width, box->height}, {0.0f, 0.0f});
    if (!m_card->activeSelf())
        m_card->setActive(true);
}

// Picks the largest of 1, 2 or 5 times a power of ten whose bar fits. At 1.3 m per unit at most
// 286 m fit, so the bar stands for 200 m and is about 154 units long. The scale is that of the
// centre's latitude.
void TileMap::layoutScaleBar()
{
    const double perUnit = metresPerUnit(m_centre.lat, m_zoom);
    const double most = kScaleBarMaxUnits * perUnit;
    // 1 m is the smallest distance shown, even if less would fit.
    double nice = 1;
    for (double step = 1; step <= most; step *= 10)
        for (const double m : {1.0, 2.0, 5.0})
            if (step * m <= most)
                nice = step * m;
    m_scaleMetres = nice;
    m_scaleUnits = static_cast<float>(nice / perUnit);
    const engine::Rect rect = node()->canvasRect();
    place(*m_scaleBar, {kMargin, rect.height - kMargin}, {m_scaleUnits, 8.0f}, {0.0f, 1.0f});
    m_scaleText->text = scaleLabel(nice);
}

} // namespace platform::tilemap
