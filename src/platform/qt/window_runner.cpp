#include "platform/qt/window_runner.h"

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "platform/log.h"
#include "platform/qt/engine_window.h"
#include "platform/qt/gl_frame_renderer.h"
#include "platform/qt/screenshot.h"
#include "platform/qt/theme.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QOpenGLContext>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace platform::qt {

namespace {

// Qt ends the process when its platform cannot reach a display, so the usual case of none at all
// is caught before. A platform chosen through QT_QPA_PLATFORM (offscreen, a framebuffer) is Qt's
// to judge.
bool displayMissing()
{
#if defined(__linux__)
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // A variable set to an empty string counts as not set.
    return !set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

} // namespace

int runWindow(int& argc, char** argv, engine::Engine& engine, engine::Resources& resources, Device& device,
              Storage& storage, Log& log, const WindowOptions& options, const WindowHooks& hooks)
{
    if (displayMissing()) {
        log.error("[Window] no display to open a window on (DISPLAY is not set); run with --headless");
        return 1;
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(options.title));
    QGuiApplication::setFont(QFont(theme::kFontFamily));
    const std::filesystem::path icon =
        options.icon.empty() ? resources.root() / "images" / "app_icon.png" : options.icon;
    QIcon appIcon(QString::fromStdString(icon.string()));
    if (appIcon.isNull())
        log.warning("[Window] no icon at " + icon.string());
    else
        QGuiApplication::setWindowIcon(appIcon);

    // The window draws with OpenGL; without it (e.g. Qt's offscreen platform with no display) it
    // cannot, and says so rather than open.
    {
        QOpenGLContext probe;
        probe.setFormat(glFormat());
        if (!probe.create()) {
            log.error("[Window] no OpenGL on the platform \"" + QGuiApplication::platformName().toStdString()
                      + "\" (ES 3.0 or 3.3 core needed); under Xvfb Mesa provides it, or run with --headless");
            return 1;
        }
    }
    EngineWindow window(engine, resources, device, log);
    window.setTitle(QString::fromStdString(options.title));
    window.setIcon(appIcon);

    // Portrait at the requested size, shrunk in proportion when the screen is smaller.
    QSize size(std::max(1, options.width), std::max(1, options.height));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableSize() * 0.92;
        if (room.isValid() && (size.width() > room.width() || size.height() > room.height()))
            size = size.scaled(room, Qt::KeepAspectRatio);
    }
    window.resize(size);
    // Leaving the foreground and coming back reach the app as the engine's focus message.
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &window, [&engine](Qt::ApplicationState state) {
        engine.setApplicationFocus(state == Qt::ApplicationActive);
    });
    window.setPerFrame(hooks.perFrame);
    window.setArView(hooks.arView);
    if (hooks.onReady) {
        hooks.onReady([&window, &storage](const std::filesystem::path& file) -> Result<void> {
            const QSize size(static_cast<int>(engine::Canvas::kReferenceSize.x),
                             static_cast<int>(engine::Canvas::kReferenceSize.y));
            if (file.empty())
                return Error{"screenshot: no file name given"};
            std::string why;
            const QImage frame = window.grabFrame(size, why);
            if (frame.isNull())
                return Error{"screenshot: " + why};
            return savePicture(frame, storage, file);
        });
    }

    window.show();
    if (!window.isExposed() && QGuiApplication::platformName().isEmpty()) {
        log.error("[Window] no display to open a window on");
        return 1;
    }
    window.start();
    QGuiApplication::exec();
    if (!window.glFailure().empty())
        return 1;
    return 0;
}

} // namespace platform::qt
