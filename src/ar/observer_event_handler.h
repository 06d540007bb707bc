#pragma once
// The frame that every tracking-event handler shares: it subscribes to its target's status and
// destroyed events when it becomes active, turns each report into a status change between the
// previous and the new status, shows or hides the content under the target, and smooths the
// target's pose when asked. Every status change runs the same steps (HandleTargetStatusChanged):
// subclasses say how a report starts, and what found and lost do.

#include "ar/ar_context.h"
#include "ar/ar_panel_controls.h"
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

    TrackingStatusFilter StatusFilter = TrackingStatusFilter::Tracked_ExtendedTracked_Limited;
    bool UsePoseSmoothing = false;
    vilmora::AnimationCurve AnimationCurve;
    engine::ActionList OnTargetFound;
    engine::ActionList OnTargetLost;
    static constexpr float LERP_DURATION = 0.3f;

    void OnObserverStatusChanged(const platform::TargetStatusInfo& status);
    // Starts the report (a report that cannot start is dropped), then: found when the content
    // becomes visible, lost when it stops being visible, hidden on the first report otherwise.
    void HandleTargetStatusChanged(const std::string& name, platform::TargetStatus previousStatus,
                                   platform::TargetStatus newStatus);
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
    // The steps of a status change that differ by kind of content. `beginReport` is given the
    // target's name; returning false drops the report (its status is not taken as the previous one).
    virtual bool beginReport(const std::string& name);
    virtual void targetFound() { OnTrackingFound(); }
    virtual void targetLost() { OnTrackingLost(); }

    ArContext m_context;

private:
    // Whether this handler has had its first report.
    bool mCallbackReceivedOnce = false;
    // Only a report whose container exists moves the previous status on.
    bool mReportDropped = false;
    // What the last found or lost did to the content; none before the first.
    std::optional<bool> m_contentShown;
    std::shared_ptr<platform::ImageTarget> mObserverBehaviour;
    ImageTargetNode* m_targetNode = nullptr;
    platform::TargetStatusInfo mPreviousTargetStatus;
    std::optional<PoseSmoother> mPoseSmoother;
    platform::Subscription m_statusSubscription;
    platform::Subscription m_destroyedSubscription;
    platform::Subscription m_worldSubscription;
};

// The handler of content built in a container named after its target ("ARContainer_" + the target's
// reference), the node its target hangs in: a report whose name does not lead to that container is
// dropped. The builder hands it the controls of the AR panel.
class ContainerObserverEventHandler : public ObserverEventHandler {
public:
    using ObserverEventHandler::ObserverEventHandler;

    std::string id; // the reported target's reference
    ArPanelControls arPanel;

protected:
    bool beginReport(const std::string& name) override;

    // The container of the target being reported; set by beginReport for that report only.
    engine::Node* m_container = nullptr;
};

} // namespace vilmora
