#pragma once
// One image target of the OpenCV engine: its name, the last status and pose the engine gave it, and
// its subscribers. The engine alone changes it, on the main thread.

#include "platform/ar_engine.h"

#include <functional>

namespace platform::opencv {

class OpenCvArEngine;

class OpenCvImageTarget final : public ImageTarget {
public:
    OpenCvImageTarget(OpenCvArEngine& engine, int coreId, std::string name);

    const std::string& name() const override { return m_name; }
    std::optional<int> instanceId() const override { return std::nullopt; }
    TargetStatusInfo status() const override { return m_status; }
    Pose pose() const override { return m_pose; }
    void enable() override;
    void disable() override;
    Subscription onStatusChanged(std::function<void(const TargetStatusInfo&)> handler) override
    {
        return m_onStatusChanged.subscribe(std::move(handler));
    }
    Subscription onDestroyed(std::function<void()> handler) override
    {
        return m_onDestroyed.subscribe(std::move(handler));
    }

    // For the engine.
    int coreId() const { return m_coreId; }
    void forgetEngine() { m_engine = nullptr; }
    // Records the new state; true when the status changed and subscribers are due a report.
    bool update(const TargetStatusInfo& status, const Pose& pose);
    void reportStatus();
    void reportDestroyed();

private:
    OpenCvArEngine* m_engine;
    int m_coreId;
    std::string m_name;
    TargetStatusInfo m_status;
    Pose m_pose;
    Event<const TargetStatusInfo&> m_onStatusChanged;
    Event<> m_onDestroyed;
};

} // namespace platform::opencv
