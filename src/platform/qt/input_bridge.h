#pragma once
// InputBridge: turns the window's mouse, touch, wheel, pinch and key events (already in canvas units) into
// the engine's input, and remembers what the window shows for them: the button held down, and links
// in texts that a tap opens in the browser.

#include "engine/object.h"

#include <QPointF>
#include <QString>

#include <map>

namespace engine {
class Engine;
class InputField;
class Node;
} // namespace engine

namespace platform {
class Device;
class Log;
} // namespace platform

namespace platform::qt {

class InputBridge {
public:
    InputBridge(engine::Engine& engine, Device& device, Log& log);

    void press(int id, QPointF canvas);
    void move(int id, QPointF canvas);
    void release(int id, QPointF canvas);
    // `steps` wheel notches, positive away from the user (content moves towards its start).
    void wheel(QPointF canvas, float steps);
    // A touchpad's pinch: the engine sees two fingers about `centre` that spread by `scaleDelta`
    // (0.1 is a tenth wider) at each step, as a pinch on a screen; end() lifts them.
    void pinch(QPointF centre, double scaleDelta);
    void endPinch();
    static constexpr int kPinchPointer = 1000; // and the next: ids no mouse or touch uses
    // A key for the focused input field: text is typed; Backspace deletes; Enter and Escape end the entry.
    // Returns whether a field took it.
    bool key(int qtKey, const QString& text);

    // The button or toggle pressed by a finger that is still down over it, else null.
    const engine::Node* pressed() const;

private:
    struct Press {
        QPointF at;
        bool dragged = false;
    };
    engine::InputField* focusedField() const;

    engine::Engine& m_engine;
    Device& m_device;
    Log& m_log;
    std::map<int, Press> m_presses;
    bool m_pinching = false;
    QPointF m_pinchCentre;
    double m_pinchSpread = 0; // canvas units between the two fingers
    engine::Handle<engine::Node> m_pressed;
    int m_pressedId = -1;
};

} // namespace platform::qt
