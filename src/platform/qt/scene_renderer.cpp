/*
 * Paints a scene's node tree with QPainter in canvas units. render() clears the viewport, maps the
 * canvas onto it and draws the screen-space canvases, while paintCanvas() draws a single canvas
 * node for a picture placed in the world. Both set the font metrics and the view state that
 * drawNode() and its helpers read, so drawing has to start from one of them. drawNode() recurses
 * from parent to children, hands opacity down as a product, narrows clip and view on the way and
 * puts both back before it returns. Pictures come from m_pictures, already scaled and tinted.
 */
#include "platform/qt/scene_renderer.h"

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/rect_mask.h"
#include "engine/scroll_rect.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "engine/text_layout.h"
#include "engine/toggle.h"
#include "platform/image.h"
#include "platform/qt/theme.h"

#include <QPainterPath>
#include <QRegion>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

// Components are held to 0..1, the range of an ordinary QColor: 1.2 becomes 1.
QColor toColor(glm::vec4 c)
{
    return QColor::fromRgbF(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                            std::clamp(c.a, 0.0f, 1.0f));
}

QRectF toRect(const engine::Rect& r)
{
    return {r.x, r.y, r.width, r.height};
}

// Whether the node takes taps but cannot now; it is drawn faded.
bool notInteractable(const engine::Node& node)
{
    // The first kind of control found decides, so a node with both a button and a toggle follows
    // its button.
    if (auto* b = node.component<engine::Button>())
        return !b->interactable || !b->enabled();
    if (auto* t = node.component<engine::Toggle>())
        return !t->interactable || !t->enabled();
    if (auto* f = node.component<engine::InputField>())
        return !f->interactable || !f->enabled();
    return false;
}

bool isWorldCanvas(const engine::Node& node)
{
    for (const engine::Canvas* c : node.components<engine::Canvas>())
        if (c->renderMode == engine::RenderMode::WorldSpace)
            return true;
    return false;
}

double radiusFor(const QRectF& r)
{
    // Never more than half the shorter side: a rect 100 by 20 gets at most 10, which makes its
    // ends half circles.
    return std::min({theme::kButtonRadius, r.height() / 2, r.width() / 2});
}

// A toggle that brings no picture of its own gets the renderer's check box.
bool hasOwnGraphic(const engine::Node& node)
{
    bool found = false;
    node.walk([&](const engine::Node& n) {
        // A picture on the toggle's own node does not count, only one on a node below it.
        if (&n != &node && n.activeSelf() && n.component<engine::Image>())
            found = true;
    });
    return found;
}

// True means the painter was saved and the caller must restore it; false means it was left
// untouched.
bool applyOwnTransform(QPainter& painter, const engine::Node& node, const QRectF& rect)
{
    const glm::vec3 scale = node.localScale();
    const float turn = glm::degrees(glm::eulerAngles(node.localRotation()).z);
    // The tolerances absorb rounding from the quaternion, so that an unturned node keeps the plain
    // path, with its culling and pixel-exact pictures.
    const bool turned = std::abs(turn) > 0.01f;
    const bool scaled = std::abs(scale.x - 1.0f) > 1e-4f || std::abs(scale.y - 1.0f) > 1e-4f;
    if (!turned && !scaled)
        return false;
    const engine::RectTransform* part = node.rectPart();
    const glm::vec2 pivot = part ? part->pivot : glm::vec2(0.5f, 0.5f);
    // The pivot is a fraction of the rect: (0.5, 0.5) in a rect at (100, 100) of size 200 by 50
    // gives (200, 125).
    const QPointF origin(rect.left() + rect.width() * pivot.x, rect.top() + rect.height() * pivot.y);
    painter.save();
    painter.translate(origin);
    // The canvas's y axis points down, so a counter-clockwise turn is a negative angle on screen.
    painter.rotate(-turn);
    painter.scale(scale.x, scale.y);
    // Painter calls apply to points in reverse: the pivot is moved to zero, then the point is
    // scaled, turned and moved back, so the pivot itself stays in place.
    painter.translate(-origin);
    return true;
}

} // namespace

SceneRenderer::SceneRenderer(engine::Resources& resources, Log& log) : m_pictures(resources, log) {}

void SceneRenderer::render(QPainter& painter, engine::Scene& scene, const ViewTransform& view, const RenderState& state,
                           const QImage* backdrop)
{
    painter.save();
    // The fills below are in device coordinates, so any transform the caller set must be off.
    painter.resetTransform();
    const QRectF canvas(0, 0, engine::Canvas::kReferenceSize.x, engine::Canvas::kReferenceSize.y);
    // Clearing is a plain fill of whole device pixels: the canvas's background, and the letterbox
    // only where the window shows beyond the canvas.
    const QRectF whole = painter.viewport();
    // toAlignedRect() rounds outwards, so a canvas edge at 99.6 fills up to 100 and no gap opens
    // between canvas and letterbox.
    const QRect inside = view.toWindow().mapRect(canvas).toAlignedRect().intersected(whole.toAlignedRect());
    const QRegion letterbox = QRegion(whole.toAlignedRect()).subtracted(QRegion(inside));
    for (const QRect& band : letterbox)
        painter.fillRect(band, theme::kLetterbox);
    // With the AR view on and no picture of it given, the canvas stays clear for the view drawn under it.
    if (!backdrop && !state.arView)
        painter.fillRect(inside, theme::kBackground);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(view.toWindow());
    // The clip is given in canvas units, so it has to follow the transform.
    painter.setClipRect(canvas);
    if (backdrop)
        painter.drawImage(canvas, *backdrop);
    // A scene without an engine still lays out text, with fixed-width metrics.
    m_metrics = scene.engine() ? &scene.engine()->fontMetrics() : &engine::fixedWidthMetrics();
    m_view = canvas;
    m_viewKnown = true;
    // World-space canvases are passed over here; paintCanvas() is the way to draw one.
    for (engine::Canvas* c : scene.canvases())
        if (c->renderMode == engine::RenderMode::ScreenSpace && c->node())
            drawNode(painter, *c->node(), 1.0, state);
    painter.restore();
}

QImage SceneRenderer::renderImage(engine::Scene& scene, QSize size, const RenderState& state, const QImage* backdrop)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QSizeF reference(engine::Canvas::kReferenceSize.x, engine::Canvas::kReferenceSize.y);
    render(painter, scene, ViewTransform::fit(QSizeF(size), reference), state, backdrop);
    // Ends painting before the image is handed out.
    painter.end();
    return image;
}

void SceneRenderer::paintCanvas(QPainter& painter, engine::Scene& scene, const engine::Node& canvasNode,
                                const RenderState& state)
{
    m_metrics = scene.engine() ? &scene.engine()->fontMetrics() : &engine::fixedWidthMetrics();
    // With the view unknown, nothing is skipped as out of sight.
    m_viewKnown = false; // the picture's owner sizes it to what the canvas shows
    // The canvas's own turn and scale place it in the world; the picture is of the canvas itself.
    m_placedInWorld = &canvasNode;
    drawNode(painter, canvasNode, 1.0, state);
    // Cleared so that a later render() applies every node's own transform again.
    m_placedInWorld = nullptr;
}

// Paints in the order image, field or text, check box, children, pressed shade, so whatever comes
// later covers what came before. An inactive node hides its whole subtree.
void SceneRenderer::drawNode(QPainter& painter, const engine::Node& node, double opacity, const RenderState& state)
{
    if (!node.activeSelf())
        return;
    if (m_placedInWorld && &node != m_placedInWorld && isWorldCanvas(node))
        return; // a world-space canvas inside another lies at its own placement, in a picture of its own
    // Groups multiply: alpha 0.5 inside a parent at 0.5 draws at 0.25.
    for (const engine::CanvasGroup* g : node.components<engine::CanvasGroup>())
        if (g->enabled())
            opacity *= std::clamp(g->alpha, 0.0f, 1.0f);
    if (notInteractable(node))
        opacity *= theme::kDisabledOpacity;
    if (opacity <= 0.002)
        return; // a fully faded group draws nothing, however much lies below it

    const QRectF rect = toRect(node.canvasRect());
    // Turns and scales (a spinning picture, a pop-in) apply about the rect's pivot to everything below,
    // where the rects no longer tell what is in view.
    const bool transformed = &node != m_placedInWorld && applyOwnTransform(painter, node, rect);
    // Kept for the siblings: the changes to the view below hold for this node's subtree only.
    const QRectF outerView = m_view;
    const bool outerKnown = m_viewKnown;
    if (transformed)
        m_viewKnown = false;
    const auto inView = [this](const QRectF& r) { return !m_viewKnown || r.intersects(m_view); };
    // setOpacity() replaces the painter's value instead of multiplying it, so the full product is
    // set here for each node.
    painter.setOpacity(opacity);
    const bool isButton = node.component<engine::Button>() != nullptr;
    auto* field = node.component<engine::InputField>();
    const bool pressed = state.pressed == &node && (isButton || node.component<engine::Toggle>());
    auto* image = node.component<engine::Image>();
    const bool drawsImage = image && image->enabled();

    const bool ownInView = inView(rect);
    if (drawsImage && ownInView)
        drawImage(painter, node, rect, isButton, pressed ? Shade::Pressed : Shade::Normal);
    // A Text on the field's own node only lends its size and colour; the field's content is drawn
    // in its place.
    if (field) {
        if (ownInView)
            drawInputField(painter, node, rect, state);
    } else if (auto* text = node.component<engine::Text>(); text && text->enabled() && !text->text.empty()) {
        const engine::LaidText& laid = text->layout();
        // Tested by the area of the laid-out text, not by `ownInView`, since that area need not
        // match the rect.
        if (inView(TextPainter::area(laid, rect)))
            m_texts.draw(painter, laid, text->metrics(), toColor(text->color), rect);
    }
    if (ownInView && node.component<engine::Toggle>() && !hasOwnGraphic(node))
        drawToggle(painter, node, rect);

    auto* scroll = node.component<engine::ScrollRect>();
    if (scroll && scroll->enabled()) {
        // The clip covers the children alone; the scroll area's own picture and text are already
        // painted.
        painter.save();
        const QRectF viewport = toRect(scroll->viewportRect());
        painter.setClipRect(viewport, Qt::IntersectClip);
        // Narrowing the view along with the clip lets rows scrolled out of the viewport skip their
        // drawing.
        m_view = m_view.intersected(viewport);
    }
    auto* mask = node.component<engine::RectMask>();
    // A node that is itself turned or scaled does not clip by its mask.
    const bool masks = mask && mask->enabled() && !transformed;
    if (masks) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        m_view = m_view.intersected(rect);
    }
    // Children are visited even when this node is out of view, because they may lie outside its
    // rect. Later children cover earlier ones.
    for (std::size_t i = 0; i < node.childCount(); ++i)
        drawNode(painter, *node.childAt(i), opacity, state);
    // The restores undo the saves in reverse order: mask, scroll area and, at the end, the node's
    // own transform.
    if (masks)
        painter.restore();
    if (scroll && scroll->enabled())
        painter.restore();
    m_view = outerView;
    m_viewKnown = outerKnown;

    // Painted after the children, so it darkens the label too, and with their clips gone but the
    // node's transform still on. The opacity is set again because the children changed it.
    if (pressed && !drawsImage && ownInView) {
        // A button without a background of its own shows the press as a shade over its rect.
        painter.setOpacity(opacity);
        QPainterPath shape;
        shape.addRoundedRect(rect, radiusFor(rect), radiusFor(rect));
        painter.fillPath(shape, theme::kPressedShade);
    }
    if (transformed)
        painter.restore();
}

void SceneRenderer::drawImage(QPainter& painter, const engine::Node& node, const QRectF& rect, bool rounded, Shade shade)
{
    const auto* image = node.component<engine::Image>();
    QColor color = toColor(image->color);
    // Only red, green and blue are darkened; alpha stays, so a press does not make the picture
    // clearer.
    if (shade == Shade::Pressed)
        color = QColor::fromRgbF(color.redF() * theme::kPressedDarken, color.greenF() * theme::kPressedDarken,
                                 color.blueF() * theme::kPressedDarken, color.alphaF());
    if (color.alphaF() <= 0.002 || rect.isEmpty())
        return;
    const engine::Texture texture = m_pictures.textureFor(*image);
    if (!texture) {
        if (!image->picture.empty())
            return; // a missing picture is logged once and leaves its place empty
        // An image that names no picture is a plain block of its colour, rounded when it is a
        // button's.
        if (rounded) {
            QPainterPath shape;
            shape.addRoundedRect(rect, radiusFor(rect), radiusFor(rect));
            painter.fillPath(shape, color);
        } else {
            painter.fillRect(rect, color);
        }
        return;
    }

    QRectF target = rect;
    if (image->preserveAspect && texture->width > 0 && texture->height > 0) {
        // A 200 by 100 picture in a 300 by 300 rect becomes 300 by 150, placed 75 below the top.
        const QSizeF fitted = QSizeF(texture->width, texture->height).scaled(rect.size(), Qt::KeepAspectRatio);
        target = QRectF(rect.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    }
    const double previous = painter.opacity();
    // Alpha goes through the painter's opacity and `tint` carries the colour alone. The cached
    // copy therefore stays the same while a picture fades, instead of a new one being made for
    // each step.
    painter.setOpacity(previous * color.alphaF());
    const QColor tint = QColor::fromRgb(color.rgb());
    const QTransform t = painter.transform();
    // Nine-patch corners are as big on the canvas as in the picture (one canvas unit per pixel).
    const double viewScale = std::sqrt(std::abs(t.determinant()));
    // A run-time texture is drawn instead of the named picture, so the path then says nothing
    // about its corners.
    const bool ninePatch = !image->texture && PictureCache::stretchesAsNinePatch(image->picture);
    // Only moves and scales keep the rect upright, so that it can be matched to whole pixels.
    if (t.type() <= QTransform::TxScale) {
        // Draws a copy made at the device size: no resampling in the frame itself.
        const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QRectF device = t.mapRect(target);
        const QRectF physical(device.topLeft() * ratio, device.size() * ratio);
        // The edges are rounded, not the size, so pictures that share an edge meet without a gap.
        // From 10.4 to 20.6 the edges become 10 and 21; QRect counts its last pixel in, hence the
        // minus one: 10 to 20, 11 pixels wide.
        const QRect pixels(QPoint(static_cast<int>(std::lround(physical.left())), static_cast<int>(std::lround(physical.top()))),
                           QPoint(static_cast<int>(std::lround(physical.right())) - 1,
                                  static_cast<int>(std::lround(physical.bottom())) - 1));
        // A picture that rounds to no pixels at all is left out.
        if (pixels.width() > 0 && pixels.height() > 0) {
            painter.save();
            painter.resetTransform();
            // The position is divided by the ratio because the painter works in device-independent
            // units; the copy carries the same ratio and so lands pixel for pixel.
            painter.drawImage(QPointF(pixels.topLeft()) / ratio,
                              m_pictures.scaled(texture, pixels.size(), tint, ninePatch ? viewScale * ratio : 0, ratio));
            painter.restore();
        }
    } else {
        // Under a turn the copy is made at canvas size and the painter resamples it. At least one
        // pixel each way keeps very thin pictures from an empty size.
        const QSize size(std::max(1, static_cast<int>(target.width())), std::max(1, static_cast<int>(target.height())));
        painter.drawImage(target, m_pictures.scaled(texture, size, tint, ninePatch ? 1.0 : 0));
    }
    painter.setOpacity(previous);
}

void SceneRenderer::drawInputField(QPainter& painter, const engine::Node& node, const QRectF& rect,
                                   const RenderState& state)
{
    const auto* field = node.component<engine::InputField>();
    const auto* text = node.component<engine::Text>();
    // Without a Text the size follows the height: 80 gives 36, while 40 would give 18 and is
    // raised to 24, and 200 would give 90 and is held to 48.
    const float fontSize = text ? text->fontSize : std::clamp(static_cast<float>(rect.height()) * 0.45f, 24.0f, 48.0f);
    // A field 160 wide gets 20 on each side; from 192 on it is 24, so narrow fields keep room for
    // text.
    const double pad = std::min(24.0, rect.width() / 8);
    const QRectF inner = rect.adjusted(pad, 0, -pad, 0);

    // A field with an Image brings its own background, so no frame is added.
    if (!node.component<engine::Image>()) {
        QPainterPath shape;
        shape.addRoundedRect(rect.adjusted(1, 1, -1, -1), 14, 14);
        painter.fillPath(shape, Qt::white);
        painter.setPen(QPen(field->focused() ? theme::kPrimary : theme::kFieldBorder, 3));
        painter.drawPath(shape);
    }
    const bool empty = field->text().empty();
    const QColor color = empty ? theme::kPlaceholder : (text ? toColor(text->color) : theme::kInk);
    const engine::TextBoxStyle style{fontSize, engine::TextAlignment::Left, false};
    const std::string& shown = empty ? field->placeholder : field->text();
    if (!shown.empty()) {
        // Laid out in the padded box, which is also where it is drawn, so the two must stay the
        // same.
        const glm::vec2 box(static_cast<float>(inner.width()), static_cast<float>(inner.height()));
        m_texts.draw(painter, engine::layoutText(shown, style, box, *m_metrics), *m_metrics, color, inner);
    }

    // A caret after the last character, blinking twice a second while the field has the focus.
    if (field->focused() && std::fmod(state.time, 1.0) < 0.5) {
        const double width = engine::textWidth(field->text(), fontSize, *m_metrics);
        // Measured on the typed text, never the placeholder, so an empty field has its caret at
        // the left. Text wider than the box leaves the caret at the right edge.
        const double x = std::min(inner.left() + width + 2, inner.right());
        const double h = fontSize * 1.1;
        painter.fillRect(QRectF(x, rect.center().y() - h / 2, 3, h), theme::kPrimary);
    }
}

void SceneRenderer::drawToggle(QPainter& painter, const engine::Node& node, const QRectF& rect)
{
    const auto* toggle = node.component<engine::Toggle>();
    // A rect 50 high gives a box of 40; from 72 up it stays at 57.6. Corners, tick and pen widths
    // are fractions of this side, so the whole box scales together.
    const double side = std::min(rect.height(), 72.0) * 0.8;
    const QRectF box(rect.left() + side * 0.15, rect.center().y() - side / 2, side, side);
    QPainterPath shape;
    shape.addRoundedRect(box, side * 0.22, side * 0.22);
    if (toggle->isOn()) {
        painter.fillPath(shape, theme::kPrimary);
        QPainterPath tick;
        tick.moveTo(box.left() + side * 0.24, box.top() + side * 0.52);
        tick.lineTo(box.left() + side * 0.43, box.top() + side * 0.70);
        tick.lineTo(box.left() + side * 0.77, box.top() + side * 0.32);
        painter.setPen(QPen(Qt::white, side * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    } else {
        painter.fillPath(shape, Qt::white);
        painter.setPen(QPen(theme::kPrimary, side * 0.08));
        painter.drawPath(shape);
    }
}

} // namespace platform::qt
