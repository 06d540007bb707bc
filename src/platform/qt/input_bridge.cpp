/*
 * Passes pointer, wheel and key events on to the engine and keeps what it needs beside them. Each
 * pointer id goes through press(), move() and release(); m_presses holds where it went down and
 * whether it has dragged, and ids not in it are ignored by the last two. pinch() feeds two made-up
 * pointers through the same three methods. Keys go to the focused input field, which is looked up
 * in the scene each time.
 */
#include "platform/qt/input_bridge.h"

#include "engine/engine.h"
#include "engine/input_field.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/ui_raycast.h"
#include "platform/device.h"
#include "platform/log.h"

#include <QLineF>

#include <algorithm>
#include <utility>

namespace platform::qt {

InputBridge::InputBridge(engine::Engine& engine, Device& device, Log& log)
    : m_engine(engine), m_device(device), m_log(log)
{
}

void InputBridge::press(int id, QPointF canvas)
{
    const auto hit = m_engine.hitTest(static_cast<float>(canvas.x()), static_cast<float>(canvas.y()));
    // Pressing anywhere but the field being edited ends its entry, as leaving a field does.
    if (engine::InputField* field = focusedField(); field && hit.clickTarget != field->node())
        field->endEdit();
    // One node at a time shows as pressed: a later press on another button takes over, and lifting
    // the earlier finger then leaves it alone because the ids differ.
    if (hit.clickTarget && engine::takesClick(*hit.clickTarget)) {
        m_pressed = hit.clickTarget;
        m_pressedId = id;
    }
    m_presses[id] = Press{canvas};
    m_engine.input().pointerDown(id, static_cast<float>(canvas.x()), static_cast<float>(canvas.y()));
}

void InputBridge::move(int id, QPointF canvas)
{
    auto found = m_presses.find(id);
    if (found == m_presses.end())
        return; // hovering: the engine only follows fingers that are down
    // The distance is taken from the press point, and the flag is never cleared, so a finger that
    // wanders off and comes back still counts as a drag.
    if (QLineF(found->second.at, canvas).length() > engine::Input::kDragThreshold)
        found->second.dragged = true;
    // The pressed look follows the finger: it goes when the finger leaves the button.
    if (id == m_pressedId && m_pressed) {
        const engine::Rect r = m_pressed->canvasRect();
        // Only the handle is cleared, so sliding back onto the button does not bring the pressed
        // look back.
        if (!r.contains({static_cast<float>(canvas.x()), static_cast<float>(canvas.y())}))
            m_pressed.reset();
    }
    m_engine.input().pointerMove(id, static_cast<float>(canvas.x()), static_cast<float>(canvas.y()));
}

void InputBridge::release(int id, QPointF canvas)
{
    auto found = m_presses.find(id);
    if (found == m_presses.end())
        return;
    // Read before the erase, which invalidates `found`.
    const bool tapped = !found->second.dragged;
    m_presses.erase(found);
    if (id == m_pressedId) {
        m_pressed.reset();
        m_pressedId = -1;
    }
    m_engine.input().pointerUp(id, static_cast<float>(canvas.x()), static_cast<float>(canvas.y()));
    if (!tapped)
        return;

    const glm::vec2 point(static_cast<float>(canvas.x()), static_cast<float>(canvas.y()));
    const auto hit = m_engine.hitTest(point.x, point.y);
    if (!hit.target)
        return;
    // Links belong to the topmost text hit, so this uses `target`, whether or not anything there
    // takes clicks.
    if (auto* text = hit.target->component<engine::Text>()) {
        if (auto link = text->linkAt(point)) {
            if (auto opened = m_device.openUrl(link->url); !opened.ok()) {
                m_log.warning("[Window] link " + link->url + " not opened: " + opened.message());
                // The nearest page that takes the message says so.
                for (engine::Node* n = hit.target; n; n = n->parent())
                    if (n->sendMessage("OnLinkNotOpened", link->url) > 0)
                        break;
            }
        }
    }
}

void InputBridge::pinch(QPointF centre, double scaleDelta)
{
    // Starting about x = 500, the fingers go down at 400 and 600; a scaleDelta of 0.1 widens the
    // spread from 200 to 220 and moves them to 390 and 610. The steps multiply, and the centre of
    // the first one holds for the whole pinch.
    constexpr double kStartSpread = 200.0;
    const auto place = [this] {
        const QPointF half(m_pinchSpread / 2, 0);
        return std::pair{m_pinchCentre - half, m_pinchCentre + half};
    };
    if (!m_pinching) {
        m_pinching = true;
        m_pinchCentre = centre;
        m_pinchSpread = kStartSpread;
        const auto [a, b] = place();
        press(kPinchPointer, a);
        press(kPinchPointer + 1, b);
    }
    // The floor of 2 keeps the two fingers from meeting or changing sides on a strong inward
    // pinch.
    m_pinchSpread = std::max(2.0, m_pinchSpread * (1.0 + scaleDelta));
    const auto [a, b] = place();
    move(kPinchPointer, a);
    move(kPinchPointer + 1, b);
}

void InputBridge::endPinch()
{
    if (!m_pinching)
        return;
    m_pinching = false;
    // Lifts both fingers where the last step left them, so that the release adds no movement.
    const QPointF half(m_pinchSpread / 2, 0);
    release(kPinchPointer, m_pinchCentre - half);
    release(kPinchPointer + 1, m_pinchCentre + half);
}

void InputBridge::wheel(QPointF canvas, float steps)
{
    m_engine.input().scroll(static_cast<float>(canvas.x()), static_cast<float>(canvas.y()), steps);
}

bool InputBridge::key(int qtKey, const QString& text)
{
    engine::InputField* field = focusedField();
    if (!field)
        return false;
    switch (qtKey) {
    case Qt::Key_Backspace:
        field->deleteBackward();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        field->endEdit();
        return true;
    default:
        break;
    }
    // Only printable characters: control keys (arrows, tab, function keys) carry none or control codes.
    QString printable;
    for (QChar c : text)
        if (c.isPrint())
            printable += c;
    // False tells the caller that the key was not used, as when no field has the focus.
    if (printable.isEmpty())
        return false;
    field->typeText(printable.toStdString());
    return true;
}

const engine::Node* InputBridge::pressed() const
{
    return m_pressed.get();
}

engine::InputField* InputBridge::focusedField() const
{
    engine::InputField* focused = nullptr;
    m_engine.scene().forEachNode([&](engine::Node& n) {
        // The walk is not cut short, so after the first match the remaining nodes just return.
        // Fields in inactive branches do not count.
        if (focused || !n.activeInHierarchy())
            return;
        if (auto* f = n.component<engine::InputField>(); f && f->focused())
            focused = f;
    });
    return focused;
}

} // namespace platform::qt
