/*
 * Connects scene components to events of the AR engine and of the application. They reach the
 * engine through the platform bundle, where it may be null, and then skip the engine work.
 * Subscriptions are made in start or init, and their callbacks hold a Handle that is tested before
 * use, because an event can arrive after the component is gone. Focus requests wait until the
 * engine has reported its start, and the downloaded picture has to be stored before an image
 * target is made from it.
 */
#include "ar/ar_hooks.h"

#include "engine/config.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vilmora {

void CameraFocusController::awake()
{
    // The message carries its state as text, and anything other than true, such as loss of focus,
    // is ignored.
    handle("OnApplicationFocus", [this](const std::string& focused) {
        if (focused == "true")
            OnApplicationResume();
    });
}

void CameraFocusController::start()
{
    if (platform::ArEngine* ar = m_context.platform.ar) {
        engine::Handle<CameraFocusController> self(this);
        m_started = ar->onStarted([self] {
            if (self)
                self->StartAfterArEngine();
        });
    }
}

void CameraFocusController::StartAfterArEngine()
{
    // The flag is set first and never cleared here; from now on a return to the foreground may ask
    // for focus again.
    mArEngineStarted = true;
    StartArEngineFocus();
}

void CameraFocusController::StartArEngineFocus()
{
    platform::ArEngine* ar = m_context.platform.ar;
    // A missing engine and a refused mode both give false, so they end in the same log line.
    const bool accepted = ar && ar->setFocusMode(platform::FocusMode::ContinuousAuto);
    m_context.platform.log.write(platform::LogLevel::Info,
                                 accepted ? "Autofocus set" : "this device doesn't support auto focus");
}

void CameraFocusController::OnApplicationResume()
{
    // The app can gain focus before the AR engine is up. Such an early call does nothing, and
    // StartAfterArEngine makes the request later.
    if (mArEngineStarted)
        StartArEngineFocus();
}

void ARCam_manager::init()
{
    if (platform::ArEngine* ar = m_context.platform.ar) {
        engine::Handle<ARCam_manager> self(this);
        m_paused = ar->onPaused([self](bool paused) {
            if (self)
                self->OnArEnginePaused(paused);
        });
    }
    // The pin button starts hidden, whether or not there is an AR engine.
    if (buttonpin)
        buttonpin->setActive(false);
}

void ARCam_manager::inst_enabled(bool truefalse)
{
    if (platform::ArEngine* ar = m_context.platform.ar)
        truefalse ? ar->enable() : ar->disable();
}

void ARCam_manager::OnArEnginePaused(bool paused)
{
    m_context.platform.log.write(platform::LogLevel::Info, "ARCammanager - OnZarvekPaused");
    platform::ArEngine* ar = m_context.platform.ar;
    // Resuming only sets the focus, to Infinity rather than the ContinuousAuto that
    // CameraFocusController requests. The cleanup below belongs to pausing.
    if (!paused) {
        if (ar)
            (void)ar->setFocusMode(platform::FocusMode::Infinity);
        return;
    }
    if (goInstance)
        goInstance->destroy();
    // The exchange empties mTarget as it hands the target over, so a second pause finds nothing
    // left to destroy. The node in goInstance goes before the target.
    if (mTarget && ar)
        ar->destroyImageTarget(std::exchange(mTarget, nullptr));
}

void SideLoadFromWeb::start()
{
    if (platform::ArEngine* ar = m_context.platform.ar) {
        engine::Handle<SideLoadFromWeb> self(this);
        m_initialised = ar->onInitialised([self](int error) {
            if (self)
                self->OnArEngineInitialized(error);
        });
    }
}

engine::Task SideLoadFromWeb::RetrieveTextureFromWeb()
{
    // Without an HTTP client the task ends at once and imageFromWeb keeps its content.
    platform::Http* http = m_context.platform.http;
    if (!http)
        co_return;
    // The client's own verification (chain and host name) checks the server.
    std::shared_ptr<platform::HttpRequest> request = http->get(webHost + "/images/postit.jpg");
    request->send();
    // The lambda holds its own shared pointer to the request while the task waits. The wait ends
    // on failure as well as success, hence the test that follows.
    co_await engine::until([request] { return request->done(); });
    if (request->succeeded()) {
        const auto bytes = request->bytes();
        // The bytes are copied into the member because the next method reads them from there.
        imageFromWeb.assign(bytes.begin(), bytes.end());
        m_context.platform.log.write(platform::LogLevel::Info, "Image downloaded " + request->url());
        CreateImageTargetFromDownloadedTexture();
    } else {
        m_context.platform.log.write(platform::LogLevel::Info, request->errorText());
    }
}

void SideLoadFromWeb::CreateImageTargetFromDownloadedTexture()
{
    platform::ArEngine* ar = m_context.platform.ar;
    if (!ar)
        return;
    auto target = ar->createImageTarget(imageFromWeb, 0.1f, "imagetarget_001");
    if (!target) {
        m_context.platform.log.write(platform::LogLevel::Info, target.message());
        return;
    }
    // The member keeps the target referenced after this method returns. The cube is added only
    // once the target exists and is enabled.
    m_target = *target;
    m_target->enable();
    m_context.platform.log.write(platform::LogLevel::Info, "Target created and active " + m_target->name());
    if (auto cube = m_context.instantiate("Cubo", node(), engine::Config()))
        (*cube)->setName("Cubo");
}

} // namespace vilmora
