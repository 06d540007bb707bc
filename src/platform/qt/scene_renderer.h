#pragma once
// SceneRenderer: paints the engine's screen-space canvases with a QPainter, in tree order, at the
// reference canvas scaled into the window: pictures and colours, texts, buttons with their pressed
// and not-interactable looks, toggles, input fields, scroll views clipped to their viewport, and the
// opacity of canvas groups. Only what lies in view is drawn.

#include "platform/qt/picture_cache.h"
#include "platform/qt/text_painter.h"
#include "platform/qt/view_transform.h"

#include <QImage>
#include <QPainter>
#include <QSize>

#include <cstdint>

namespace engine {
class Node;
class Resources;
class Scene;
} // namespace engine

namespace platform {
class FontMetrics;
class Log;
} // namespace platform

namespace platform::qt {

// What the frame shows beyond the tree itself.
struct RenderState {
    const engine::Node* pressed = nullptr; // the button or toggle under a finger that is down
    double time = 0;                       // seconds, for the caret's blink
    bool arView = false;                   // the AR view lies under the screen
    std::uint64_t arPicture = 0;           // the number of its camera picture
};

class SceneRenderer {
public:
    SceneRenderer(engine::Resources& resources, Log& log);

    // Paints the whole window: letterbox, canvas background (or the AR view's picture, `backdrop`,
    // stretched over the canvas; with the AR view on and no backdrop, nothing: the view is drawn
    // under the painted picture), then every screen-space canvas.
    void render(QPainter& painter, engine::Scene& scene, const ViewTransform& view, const RenderState& state = {},
                const QImage* backdrop = nullptr);
    // The canvas alone at its reference size (1080 x 1920), e.g. for a screenshot.
    QImage renderImage(engine::Scene& scene, QSize size, const RenderState& state = {}, const QImage* backdrop = nullptr);
    // Paints one canvas's tree, e.g. a world-space canvas into a picture of its own; the painter's
    // transform maps canvas units to its pixels.
    void paintCanvas(QPainter& painter, engine::Scene& scene, const engine::Node& canvasNode, const RenderState& state);

    PictureCache& pictures() { return m_pictures; }
    TextPainter& texts() { return m_texts; }

private:
    void drawNode(QPainter& painter, const engine::Node& node, double opacity, const RenderState& state);
    enum class Shade { Normal, Pressed };
    void drawImage(QPainter& painter, const engine::Node& node, const QRectF& rect, bool rounded, Shade shade);
    void drawInputField(QPainter& painter, const engine::Node& node, const QRectF& rect, const RenderState& state);
    void drawToggle(QPainter& painter, const engine::Node& node, const QRectF& rect);

    PictureCache m_pictures;
    TextPainter m_texts;
    const FontMetrics* m_metrics = nullptr; // the engine's, during a render
    // The part of the canvas that can be seen below the node being drawn (canvas units); unknown
    // below a turned or scaled node. What lies outside it is not drawn.
    QRectF m_view;
    bool m_viewKnown = false;
    const engine::Node* m_placedInWorld = nullptr; // the world-space canvas being painted
};

} // namespace platform::qt
