#pragma once
// ScriptedArEngine: an AR engine without a camera. Targets are made from any picture file that
// exists (or any non-empty bytes); their statuses and poses are set by hand (a test, or the script
// runner's `target` and `vbutton` commands). Events are delivered from deliver(), which the program
// calls at the start of every frame, so that they arrive on the main thread between frames.

#include "platform/ar_engine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::scripted_ar {

class ScriptedImageTarget;

class ScriptedArEngine : public ArEngine {
public:
    ScriptedArEngine();
    ~ScriptedArEngine() override;

    // Where a target reported tracked without a position sits: 2.5 m in front of a camera at the
    // origin that looks along -Z, turned so that its content (laid on the target's X-Z plane, Y up
    // out of the picture) faces the camera.
    static constexpr std::array<float, 3> kDefaultPosition{0.0f, 0.0f, -2.5f};
    static constexpr std::array<float, 4> kDefaultRotation{-0.70710678f, 0.0f, 0.0f, 0.70710678f};

    Subscription onInitialised(std::function<void(int errorCode)> handler) override;
    Subscription onStarted(std::function<void()> handler) override;
    Subscription onPaused(std::function<void(bool paused)> handler) override;
    Subscription onWorldStateUpdated(std::function<void()> handler) override;

    Result<std::shared_ptr<ImageTarget>> createImageTarget(const std::filesystem::path& picture, float widthMetres,
                                                           const std::string& name) override;
    Result<std::shared_ptr<ImageTarget>> createImageTarget(const std::vector<std::uint8_t>& picture,
                                                           float widthMetres, const std::string& name) override;
    void destroyImageTarget(const std::shared_ptr<ImageTarget>& target) override;

    VirtualButton* virtualButton(const std::string& name) override;

    WorldCenterMode worldCenterMode() const override { return m_worldCenter; }
    bool setFocusMode(FocusMode mode) override;

    void enable() override;
    void disable() override;
    bool isEnabled() const override { return m_enabled; }

    // Runs what is due: initialised and started events after the first enable, initialised for
    // late subscribers, queued status changes, then the world-state event while enabled.
    void update() override { deliver(); }
    void deliver();

    // --- driven by hand ---
    // The live target with this name (the last made), or null.
    std::shared_ptr<ScriptedImageTarget> target(const std::string& name) const;
    std::vector<std::string> targetNames() const;
    // Reports a status for the named target at its next delivery; false when there is none.
    bool report(const std::string& name, TargetStatusInfo status, std::optional<Pose> pose = std::nullopt);
    void pause(bool paused);
    void setWorldCenterMode(WorldCenterMode mode) { m_worldCenter = mode; }
    // Which focus modes the "device" accepts (all by default).
    void setAcceptsFocus(bool accepts) { m_acceptsFocus = accepts; }
    // Presses or releases a virtual button; made on first use.
    void pressVirtualButton(const std::string& name, bool pressed);

    // What the engine was asked.
    struct CreatedTarget {
        std::string name;
        std::string picture; // the file, or "<memory>"
        float widthMetres = 0;
    };
    std::vector<CreatedTarget> created;
    std::vector<FocusMode> focusRequests;

private:
    struct Button;

    Event<int> m_onInitialised;
    Event<int>::Mark m_initialisedTold = 0; // the subscribers up to here have been called
    Event<> m_onStarted;
    Event<bool> m_onPaused;
    Event<> m_onWorldStateUpdated;
    std::vector<std::shared_ptr<ScriptedImageTarget>> m_targets;
    std::map<std::string, std::unique_ptr<Button>> m_buttons;
    std::vector<std::function<void()>> m_queued;
    WorldCenterMode m_worldCenter = WorldCenterMode::Device;
    bool m_enabled = false;
    bool m_initialisedOnce = false;
    bool m_startedDue = false;
    bool m_acceptsFocus = true;
};

class ScriptedImageTarget : public ImageTarget {
public:
    explicit ScriptedImageTarget(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const override { return m_name; }
    std::optional<int> instanceId() const override { return std::nullopt; }
    TargetStatusInfo status() const override { return m_status; }
    Pose pose() const override { return m_pose; }
    void enable() override { m_enabled = true; }
    void disable() override { m_enabled = false; }
    Subscription onStatusChanged(std::function<void(const TargetStatusInfo&)> handler) override
    {
        return m_onStatusChanged.subscribe(std::move(handler));
    }
    Subscription onDestroyed(std::function<void()> handler) override
    {
        return m_onDestroyed.subscribe(std::move(handler));
    }

    bool enabled() const { return m_enabled; }
    bool destroyed() const { return m_destroyed; }
    std::size_t subscriberCount() const
    {
        return m_onStatusChanged.subscriberCount() + m_onDestroyed.subscriberCount();
    }

    // Sets the status and pose and tells the subscribers (a disabled target reports nothing).
    void setStatus(TargetStatusInfo status, std::optional<Pose> pose);
    void markDestroyed();

private:
    std::string m_name;
    TargetStatusInfo m_status;
    Pose m_pose;
    bool m_enabled = false;
    bool m_destroyed = false;
    Event<const TargetStatusInfo&> m_onStatusChanged;
    Event<> m_onDestroyed;
};

} // namespace platform::scripted_ar
