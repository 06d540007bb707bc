#pragma once
// The frame that every tracking-event handler shares: it subscribes to its target's status and
// destroyed events when it becomes active, turns each report into a status change between the
// previous and the new status, shows or hides the content under the target, and smooths the
// target's pose when asked. Subclasses say what a status change does.

#include "ar/ar_context.h"
#include "ar/pose_smoother.h"
#include "ar/tracking_status.h"
#include "engine/action_list.h"
#include "engine/behaviour.h"
#include "platform/ar_engine.h"

#include <memory>
#include <optional>
#include <string>

namespace vilmora {

class ImageTargetNode;

class ObserverEventHandler : public engine::Behaviour {
public:
    explicit ObserverEventHandler(const ArContext& context) : m_context(context) {}
    ~ObserverEventHandler() override;

    TrackingStatusFilter StatusFilter = TrackingStatusFilter::Tracked_ExtendedTracked_Limited;
    bool UsePoseSmoothing = false;
    vilmora::AnimationCurve AnimationCurve;
    engine::ActionList OnTargetFound;
    engine::ActionList OnTargetLost;
    static constexpr float LERP_DURATION = 0.3f;

    void OnObserverStatusChanged(const platform::TargetStatusInfo& status);
    virtual void HandleTargetStatusChanged(const std::string& name, platform::TargetStatus previousStatus,
                                           platform::TargetStatus newStatus) = 0;
    virtual void HandleTargetStatusInfoChanged(platform::TargetStatusDetail detail);
    virtual void OnTrackingFound();
    virtual void OnTrackingLost();
    bool ShouldBeRendered(platform::TargetStatus status) const { return vilmora::ShouldBeRendered(StatusFilter, status); }

    void SetupPoseSmoothing();
    void OnStateUpdated();
    void OnObserverDestroyed();

    void start() override;
    void onDestroy() override;

    bool callbackReceivedOnce() const { return mCallbackReceivedOnce; }

    // Content added under a target after the handler has shown or hidden it (a model that loads
    // later) takes the handler's current state; content outside any target is left alone.
    static void matchTracking(engine::Node& added);

protected:
    // Whether this is a handler's own first report; subclasses mark it after handling.
    bool mCallbackReceivedOnce = false;
    // Step 6 of every handler when neither status is visible: content starts hidden.
    void hideOnFirstReport()
    {
        if (!mCallbackReceivedOnce)
            OnTrackingLost();
    }
    // Only a report whose container exists moves the previous status on.
    bool mReportDropped = false;
    ArContext m_context;

private:
    // What the last found or lost did to the content; none before the first.
    std::optional<bool> m_contentShown;
    std::shared_ptr<platform::ImageTarget> mObserverBehaviour;
    ImageTargetNode* m_targetNode = nullptr;
    platform::TargetStatusInfo mPreviousTargetStatus;
    std::optional<PoseSmoother> mPoseSmoother;
    platform::ArSubscription m_statusSubscription = 0;
    platform::ArSubscription m_destroyedSubscription = 0;
    platform::ArSubscription m_worldSubscription = 0;
    void unsubscribeAll();
};

} // namespace vilmora
