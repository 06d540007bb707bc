#pragma once
// EngineWindow: an OpenGL window that ticks the engine from a timer at the display's rate, draws its
// scene letterboxed and turned per the device's orientation (gl_frame_renderer.h), and forwards
// input in canvas units. It draws only when the frame differs from the one on screen (see
// frame_key.h). While AR runs, the AR view lies under the screen.

#include "platform/qt/camera_picture.h"
#include "platform/qt/gl_frame_renderer.h"
#include "platform/qt/input_bridge.h"
#include "platform/qt/scene_renderer.h"
#include "platform/qt/view_transform.h"

#include <QImage>
#include <QOpenGLWindow>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace platform {
class Device;
}

namespace platform::qt {

class EngineWindow : public QOpenGLWindow {
public:
    EngineWindow(engine::Engine& engine, engine::Resources& resources, Device& device, Log& log);
    ~EngineWindow() override;

    // Runs after each tick; returning false closes the window.
    void setPerFrame(std::function<bool()> perFrame) { m_perFrame = std::move(perFrame); }
    // What the AR view shows while it is on; without a source it never is.
    void setArView(ArViewSource source) { m_arSource = std::move(source); }
    void start();

    SceneRenderer& renderer() { return m_renderer; }
    RenderState renderState() const;
    // The frame drawn at `size` pixels (the canvas filling it) and read back from the framebuffer;
    // null with why when the window cannot draw yet.
    QImage grabFrame(QSize size, std::string& why);
    ViewTransform view() const;
    // Why OpenGL could not draw, once the window was shown; empty while it can.
    const std::string& glFailure() const { return m_glFailure; }

protected:
    void initializeGL() override;
    void paintGL() override;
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
    Log& m_log;
    SceneRenderer m_renderer;
    // Made and dropped with the window's context current.
    std::unique_ptr<GlFrameRenderer> m_gl;
    std::unique_ptr<ScreenLayer> m_screen;
    std::string m_glFailure;
    bool m_glReady = false;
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
