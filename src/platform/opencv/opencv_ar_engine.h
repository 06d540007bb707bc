#pragma once
// platform::ArEngine over OpenCV: targets made at run time from pictures, found in the frames of a
// camera, a video file or a folder of pictures, and followed from frame to frame (TrackingCore).
// update() runs on the main thread once per app frame; every event is delivered from there.

#include "platform/ar_engine.h"
#include "platform/log.h"
#include "platform/opencv/camera_source.h"
#include "platform/opencv/intrinsics.h"
#include "platform/opencv/tracking_core.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::opencv {

class OpenCvImageTarget;

struct OpenCvArSettings {
    std::optional<CameraAddress> camera;       // none: the engine runs but sees nothing
    std::optional<Intrinsics> intrinsics;   // none: from the field of view
    double fieldOfViewDegrees = 60.0;       // horizontal
    DetectionMode detection = DetectionMode::Background;
    Loop loop = Loop::Yes;                  // a video file or folder plays again from the start
};

class OpenCvArEngine final : public ArEngine {
public:
    OpenCvArEngine(Log& log, OpenCvArSettings settings);
    ~OpenCvArEngine() override;

    Subscription onInitialised(std::function<void(int errorCode)> handler) override;
    Subscription onStarted(std::function<void()> handler) override { return m_onStarted.subscribe(std::move(handler)); }
    Subscription onPaused(std::function<void(bool paused)> handler) override
    {
        return m_onPaused.subscribe(std::move(handler));
    }
    Subscription onWorldStateUpdated(std::function<void()> handler) override
    {
        return m_onWorldStateUpdated.subscribe(std::move(handler));
    }

    Result<std::shared_ptr<ImageTarget>> createImageTarget(const std::filesystem::path& picture, float widthMetres,
                                                           const std::string& name) override;
    Result<std::shared_ptr<ImageTarget>> createImageTarget(const std::vector<std::uint8_t>& picture,
                                                           float widthMetres, const std::string& name) override;
    void destroyImageTarget(const std::shared_ptr<ImageTarget>& target) override;

    VirtualButton* virtualButton(const std::string&) override { return nullptr; }
    WorldCenterMode worldCenterMode() const override { return WorldCenterMode::Device; }
    bool setFocusMode(FocusMode mode) override;

    void enable() override;
    void disable() override;
    bool isEnabled() const override { return m_enabled; }

    void update() override;
    std::optional<CameraFrame> cameraFrame() const override { return m_frame; }
    // Before the engine first starts, whether a camera was named; after, whether it opened and still runs.
    bool hasCamera() const override { return m_initialised ? m_source != nullptr : m_settings.camera.has_value(); }

    // The app going to the background and back: pause events, and tracking starts afresh.
    void setPaused(bool paused);

    void setTargetEnabled(OpenCvImageTarget& target, bool enabled);

private:
    void initialise();
    // Queues the initialised event for the subscribers that have not heard it yet.
    void tellInitialised();
    void readFrame();
    void deliver();

    Log& m_log;
    OpenCvArSettings m_settings;
    TrackingCore m_core;
    std::unique_ptr<FrameSource> m_source;
    bool m_enabled = false;
    bool m_paused = false;
    std::optional<int> m_initialised; // the error code, once initialised
    std::optional<CameraFrame> m_frame;
    std::vector<std::shared_ptr<OpenCvImageTarget>> m_targets;
    std::vector<std::function<void()>> m_due; // events waiting for the next delivery

    Event<int> m_onInitialised;
    Event<int>::Mark m_initialisedTold = 0; // the subscribers up to here have been called
    Event<> m_onStarted;
    Event<bool> m_onPaused;
    Event<> m_onWorldStateUpdated;
};

} // namespace platform::opencv
