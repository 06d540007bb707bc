#pragma once
// ViewTransform: where the portrait reference canvas lands in a window: scaled to fit, centred with
// bars where the shapes differ, and turned when the device asks for another orientation.

#include "platform/device.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace platform::qt {

class ViewTransform {
public:
    // Fits a canvas of `canvas` units into a window of `window` pixels.
    static ViewTransform fit(QSizeF window, QSizeF canvas, Orientation orientation = Orientation::Portrait);

    // Canvas units to window pixels, and back (for pointer events).
    const QTransform& toWindow() const { return m_toWindow; }
    QPointF toCanvas(QPointF windowPoint) const { return m_toCanvas.map(windowPoint); }
    QPointF toWindowPoint(QPointF canvasPoint) const { return m_toWindow.map(canvasPoint); }
    // Window pixels per canvas unit.
    double scale() const { return m_scale; }
    // Clockwise turn of the canvas on screen in degrees (0, 90, 180 or 270).
    int rotation() const { return m_rotation; }
    // The canvas's area in the window; the rest is letterbox.
    QRectF viewport() const { return m_viewport; }

private:
    QTransform m_toWindow;
    QTransform m_toCanvas;
    double m_scale = 1;
    int m_rotation = 0;
    QRectF m_viewport;
};

// Degrees the canvas is turned clockwise for an orientation request.
int rotationFor(Orientation orientation);

} // namespace platform::qt
