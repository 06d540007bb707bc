/*
 * Drives the engine from a timer and shows the result in an OpenGL window. A timeout runs frame(),
 * which ticks the engine, samples the AR source, asks the per-frame callback whether to go on and
 * asks Qt for a repaint if the frame's key changed; Qt later calls paintGL(), which draws from the
 * same scene and state. The GL objects come to life in initializeGL(), once a context exists, so
 * whatever uses them checks m_glReady first. The input handlers turn window positions into canvas
 * units and pass them to the input bridge.
 */
#include "platform/qt/engine_window.h"

#include "engine/canvas.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/qt/frame_key.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QScreen>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

// Mouse buttons are pointer 0; touch points follow from 1 so the two never mix.
constexpr int kMousePointer = 0;
constexpr int kFirstTouchPointer = 1;

} // namespace

EngineWindow::EngineWindow(engine::Engine& engine, engine::Resources& resources, Device& device, Log& log)
    : QOpenGLWindow(QOpenGLWindow::NoPartialUpdate), m_engine(engine), m_device(device), m_log(log),
      m_renderer(resources, log), m_input(engine, device, log)
{
    // The context is created from this format when the window is first shown, so it has to be set
    // before that.
    setFormat(glFormat());
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { frame(); });
}

// The body frees the GL objects because member destructors run after it, when the context is no
// longer current. A window that was never shown has no context, and both pointers are still null.
EngineWindow::~EngineWindow()
{
    // The GPU's pictures go with the context they were made in.
    if (isValid()) {
        makeCurrent();
        m_screen.reset();
        m_gl.reset();
        doneCurrent();
    }
}

// The interval is the refresh period in whole milliseconds: 60 Hz gives 16.67, rounded to 17, and
// 144 Hz gives 7. A screen that reports 1 Hz or less counts as 60 Hz. The floor of 1 matters
// because Qt runs a timer of 0 whenever the event loop is idle.
void EngineWindow::start()
{
    const double rate = screen() && screen()->refreshRate() > 1 ? screen()->refreshRate() : 60.0;
    m_timer.start(std::max(1, static_cast<int>(std::lround(1000.0 / rate))));
}

// Worked out afresh on each call from the current size (logical pixels) and orientation, so a
// resize or a turn needs no bookkeeping.
ViewTransform EngineWindow::view() const
{
    const QSizeF reference(engine::Canvas::kReferenceSize.x, engine::Canvas::kReferenceSize.y);
    return ViewTransform::fit(QSizeF(size()), reference, m_device.orientation());
}

// Gathers what changes the picture but lives outside the scene. Keys and drawing both take it from
// here, so they agree on what a frame shows; picture number 0 stands for no camera picture.
RenderState EngineWindow::renderState() const
{
    RenderState state{m_input.pressed(), m_engine.time()};
    state.arView = m_arShown;
    state.arPicture = m_picture ? m_picture->number : 0;
    return state;
}

// Needs initializeGL() to have succeeded, as m_gl is null before it. `why` is written on failure
// and left alone otherwise.
QImage EngineWindow::grabFrame(QSize size, std::string& why)
{
    if (!isValid() || !m_glReady) {
        why = m_glFailure.empty() ? "the window has not been drawn yet" : m_glFailure;
        return {};
    }
    makeCurrent();
    QImage image = m_gl->grab(m_engine.scene(), size, renderState(), m_picture ? &*m_picture : nullptr);
    doneCurrent();
    if (image.isNull())
        why = "no framebuffer of " + std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels";
    return image;
}

void EngineWindow::frame()
{
    // A call that still arrives after the decision to stop must not tick the engine again.
    if (m_stopping)
        return;
    m_engine.tick();
    m_arShown = m_arSource.shown && m_arSource.shown();
    // Cleared first, so that a frame with the AR view off does not carry the last frame's picture
    // along.
    m_picture.reset();
    if (m_arShown && m_arSource.picture)
        m_picture = m_arSource.picture();
    // The callback runs before the key is taken, so what it changes in the scene is painted in
    // this same frame.
    const bool goOn = !m_perFrame || m_perFrame();
    if (!goOn || m_device.quitRequested()) {
        m_stopping = true;
        m_timer.stop();
        close();
        QGuiApplication::quit();
        return;
    }
    // The loop keeps its pace, but paints only a frame that differs from the one on screen.
    const std::uint64_t key = frameKey(m_engine.scene(), renderState());
    // m_painted makes the first frame paint whatever its key, since m_paintedKey starts at 0,
    // which a key could equal.
    if (m_painted && key == m_paintedKey)
        return;
    // Stored when the paint is requested, not when it happens, so that later ticks with the same
    // key do not request it again.
    m_paintedKey = key;
    m_painted = true;
    update();
}

void EngineWindow::initializeGL()
{
    m_gl = std::make_unique<GlFrameRenderer>(m_renderer, m_log);
    m_screen = std::make_unique<ScreenLayer>();
    m_glFailure = m_gl->initialise();
    m_glReady = m_glFailure.empty();
    if (!m_glReady) {
        m_log.error("[Window] cannot draw with OpenGL: " + m_glFailure);
        // A window that cannot draw closes rather than show nothing.
        m_stopping = true;
        m_timer.stop();
        // Queued because this can run before the event loop has started, when a direct quit()
        // would have no effect.
        QMetaObject::invokeMethod(QGuiApplication::instance(), &QGuiApplication::quit, Qt::QueuedConnection);
    }
}

void EngineWindow::paintGL()
{
    // Exposes and resizes paint too; the key then stands for what they show.
    m_paintedKey = frameKey(m_engine.scene(), renderState());
    m_painted = true;
    if (!m_glReady)
        return;
    // Sizes are logical, the framebuffer's are device pixels: 801 wide at ratio 1.5 gives 1201.5,
    // rounded to 1202. At least 1 keeps an empty window from asking for an empty texture.
    const double ratio = devicePixelRatio();
    const QSize pixels(std::max(1, static_cast<int>(std::lround(width() * ratio))),
                       std::max(1, static_cast<int>(std::lround(height() * ratio))));
    m_gl->render(m_engine.scene(), view(), pixels, ratio, renderState(), m_picture ? &*m_picture : nullptr, *m_screen);
}

void EngineWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_input.press(kMousePointer, toCanvas(event->position()));
}

void EngineWindow::mouseMoveEvent(QMouseEvent* event)
{
    // A move event has no button of its own, so the held ones are tested; plain hovering is not
    // forwarded.
    if (event->buttons() & Qt::LeftButton)
        m_input.move(kMousePointer, toCanvas(event->position()));
}

void EngineWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // By the time of a release buttons() no longer holds the released button, so button() is
    // asked.
    if (event->button() == Qt::LeftButton)
        m_input.release(kMousePointer, toCanvas(event->position()));
}

void EngineWindow::wheelEvent(QWheelEvent* event)
{
    // Qt counts 120 for one notch of a common wheel, so a fine touchpad delta of 30 becomes a
    // quarter step.
    const float steps = static_cast<float>(event->angleDelta().y()) / 120.0f;
    if (steps != 0)
        m_input.wheel(toCanvas(event->position()), steps);
}

void EngineWindow::keyPressEvent(QKeyEvent* event)
{
    if (!m_input.key(event->key(), event->text()))
        QOpenGLWindow::keyPressEvent(event);
}

bool EngineWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* touch = static_cast<QTouchEvent*>(event);
        // One touch event can hold points in different states, such as one finger landing while
        // another moves, so the point's own state decides and not the event's type.
        for (const QEventPoint& p : touch->points()) {
            const int id = kFirstTouchPointer + p.id();
            const QPointF at = toCanvas(p.position());
            // A cancelled touch releases its points whatever their state, so that no pointer stays
            // pressed.
            if (event->type() == QEvent::TouchCancel) {
                m_input.release(id, at);
                continue;
            }
            switch (p.state()) {
            case QEventPoint::Pressed:
                m_input.press(id, at);
                break;
            case QEventPoint::Updated:
                m_input.move(id, at);
                break;
            case QEventPoint::Released:
                m_input.release(id, at);
                break;
            default:
                break;
            }
        }
        // Accepting keeps the rest of the sequence coming and stops Qt from making mouse events of
        // the touch, which would arrive a second time as the mouse pointer.
        event->accept();
        return true;
    }
    case QEvent::NativeGesture: {
        // A touchpad's pinch zooms as two fingers on a screen would.
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture)
            m_input.pinch(toCanvas(gesture->position()), gesture->value());
        else if (gesture->gestureType() == Qt::EndNativeGesture)
            m_input.endPinch();
        event->accept();
        return true;
    }
    default:
        // The base class sorts the remaining events out to the mouse, wheel and key handlers
        // above.
        return QOpenGLWindow::event(event);
    }
}

} // namespace platform::qt
