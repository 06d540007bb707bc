#pragma once
// EngineWindow: a raster window that ticks the engine from a timer at the display's rate, draws its
// scene letterboxed and turned per the device's orientation, and forwards input in canvas units.
// It paints only when the frame differs from the one on screen (see frame_key.h). While AR runs,
// the AR view (ar_view_renderer.h) lies under the screen.

#include "platform/qt/ar_view_renderer.h"
#include "platform/qt/camera_picture.h"
#include "platform/qt/input_bridge.h"
#include "platform/qt/scene_renderer.h"
#include "platform/qt/view_transform.h"

#include <QRasterWindow>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Engine;
}

namespace platform {
class Device;
}

namespace platform::qt {

class EngineWindow : public QRasterWindow {
public:
    EngineWindow(engine::Engine& engine, engine::Resources& resources, Device& device, Log& log);

    // Runs after each tick; returning false closes the window.
    void setPerFrame(std::function<bool()> perFrame) { m_perFrame = std::move(perFrame); }
    // What the AR view shows while it is on; without a source it never is.
    void setArView(ArViewSource source) { m_arSource = std::move(source); }
    void start();

    SceneRenderer& renderer() { return m_renderer; }
    RenderState renderState() const;
    // The AR view drawn at `size` pixels while it is on, else null; valid until the next call.
    const QImage* renderArView(QSize size);
    ViewTransform view() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void frame();
    QPointF toCanvas(QPointF windowPoint) const { return view().toCanvas(windowPoint); }

    engine::Engine& m_engine;
    Device& m_device;
    SceneRenderer m_renderer;
    ArViewRenderer m_arView{m_renderer};
    ArViewSource m_arSource;
    bool m_arShown = false;
    std::optional<CameraPicture> m_picture; // of this frame
    InputBridge m_input;
    QTimer m_timer;
    std::function<bool()> m_perFrame;
    bool m_stopping = false;
    bool m_painted = false;
    std::uint64_t m_paintedKey = 0; // frameKey of what the window shows
};

} // namespace platform::qt
