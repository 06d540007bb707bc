#pragma once
// The small components around the AR engine: continuous auto-focus once the engine has started
// (and on every return to the foreground), the AR panel's pause handling, and the test component
// that makes an image target from a picture fetched over HTTP.

#include "ar/ar_context.h"
#include "engine/behaviour.h"
#include "engine/image.h"
#include "engine/task.h"
#include "platform/ar_engine.h"

#include <memory>
#include <string>

namespace vilmora {

class CameraFocusController : public engine::Behaviour {
public:
    explicit CameraFocusController(const ArContext& context) : m_context(context) {}
    bool mArEngineStarted = false;

    // Takes the engine's "OnApplicationFocus" message.
    void awake() override;
    void start() override;
    void StartAfterArEngine();
    void StartArEngineFocus();
    // The app came back to the foreground.
    void OnApplicationResume();

private:
    ArContext m_context;
    platform::Subscription m_started;
};

class ARCam_manager : public engine::Behaviour {
public:
    explicit ARCam_manager(const ArContext& context) : m_context(context) {}
    engine::Node* buttonpin = nullptr;
    std::shared_ptr<platform::ImageTarget> mTarget;
    engine::Handle<engine::Node> goInstance;

    void init();
    void inst_enabled(bool truefalse);
    void OnArEnginePaused(bool paused);

private:
    ArContext m_context;
    platform::Subscription m_paused;
};

class SideLoadFromWeb : public engine::Behaviour {
public:
    explicit SideLoadFromWeb(const ArContext& context) : m_context(context) {}
    // The platform's web host, e.g. "https://localhost:8443" (configuration).
    std::string webHost;
    std::vector<std::uint8_t> imageFromWeb;

    void start() override;
    engine::Task RetrieveTextureFromWeb();
    void CreateImageTargetFromDownloadedTexture();
    void OnArEngineInitialized(int) {}

private:
    ArContext m_context;
    std::shared_ptr<platform::ImageTarget> m_target;
    platform::Subscription m_initialised;
};

} // namespace vilmora
