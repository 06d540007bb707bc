/*
 * Computes the mapping between canvas units and window pixels for a given orientation, with the
 * scale and viewport that go with it.
 */
#include "platform/qt/view_transform.h"

#include <algorithm>

namespace platform::qt {

int rotationFor(Orientation orientation)
{
    switch (orientation) {
    case Orientation::LandscapeLeft:
        return 270; // the device's top turned to the left: content turns counter-clockwise
    case Orientation::LandscapeRight:
        return 90;
    case Orientation::PortraitUpsideDown:
        return 180;
    case Orientation::Portrait:
    case Orientation::AutoRotation:
        break;
    }
    return 0;
}

ViewTransform ViewTransform::fit(QSizeF window, QSizeF canvas, Orientation orientation)
{
    ViewTransform v;
    v.m_rotation = rotationFor(orientation);
    const bool sideways = v.m_rotation == 90 || v.m_rotation == 270;
    const QSizeF turned = sideways ? canvas.transposed() : canvas;
    // Without a usable size both transforms stay the identity and the viewport stays empty.
    if (turned.width() <= 0 || turned.height() <= 0 || window.width() <= 0 || window.height() <= 0)
        return v;
    // A 1080 x 1920 canvas turned by 90 in a 960 x 600 window: min(960 / 1920, 600 / 1080) = 0.5,
    // so 960 x 540 is shown with bars of 30 above and below.
    v.m_scale = std::min(window.width() / turned.width(), window.height() / turned.height());
    const QSizeF shown = turned * v.m_scale;
    v.m_viewport = QRectF({(window.width() - shown.width()) / 2, (window.height() - shown.height()) / 2}, shown);

    // Centre of the canvas onto the centre of the viewport, scaled, then turned about it.
    QTransform t;
    // QTransform applies the call made last first, so these read from bottom to top.
    t.translate(v.m_viewport.center().x(), v.m_viewport.center().y());
    t.rotate(v.m_rotation);
    t.scale(v.m_scale, v.m_scale);
    t.translate(-canvas.width() / 2, -canvas.height() / 2);
    v.m_toWindow = t;
    v.m_toCanvas = t.inverted();
    return v;
}

} // namespace platform::qt
