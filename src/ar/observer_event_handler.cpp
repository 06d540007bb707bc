/*
 * Shows or hides the content under an image target as its tracking status changes, and smooths the
 * target's pose on request. start subscribes to the target, then sends its present status down the
 * same path as later events: the old and new status are compared for visibility, and the found or
 * lost step runs when that changes. A dropped report leaves the previous status alone, so the next
 * one is compared with the last one taken.
 */
#include "ar/observer_event_handler.h"

#include "ar/image_target_node.h"
#include "ar/object_lookup.h"
#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vilmora {

void ObserverEventHandler::start()
{
    m_targetNode = node()->component<ImageTargetNode>();
    if (!m_targetNode || !m_targetNode->target())
        return; // no target on this object: the handler stays inert
    mObserverBehaviour = m_targetNode->target();
    m_statusSubscription = mObserverBehaviour->onStatusChanged(
        [this](const platform::TargetStatusInfo& status) { OnObserverStatusChanged(status); });
    m_destroyedSubscription = mObserverBehaviour->onDestroyed([this] { OnObserverDestroyed(); });
    // The target may have had its status before the subscription, so the present one serves as the
    // first report.
    OnObserverStatusChanged(mObserverBehaviour->status());
    SetupPoseSmoothing();
}

void ObserverEventHandler::OnObserverStatusChanged(const platform::TargetStatusInfo& status)
{
    if (!mObserverBehaviour)
        return;
    std::string name = mObserverBehaviour->name();
    if (auto id = mObserverBehaviour->instanceId())
        name += " (" + std::to_string(*id) + ")";
    HandleTargetStatusChanged(name, mPreviousTargetStatus.status, status.status);
    // Runs for a dropped report too, so a wrong scale is logged even when the container is not
    // there.
    HandleTargetStatusInfoChanged(status.detail);
    if (!mReportDropped)
        mPreviousTargetStatus = status;
}

void ObserverEventHandler::HandleTargetStatusChanged(const std::string& name, platform::TargetStatus previousStatus,
                                                     platform::TargetStatus newStatus)
{
    // Has to come first: a subclass sets up here what its found and lost steps use, such as the
    // container.
    mReportDropped = !beginReport(name);
    if (mReportDropped)
        return;
    // Only visibility counts: a change between two statuses that both show the content calls
    // nothing.
    const bool before = ShouldBeRendered(previousStatus);
    const bool now = ShouldBeRendered(newStatus);
    if (now && !before)
        targetFound();
    else if (!now && before)
        targetLost();
    else if (!now && !before && !mCallbackReceivedOnce)
        OnTrackingLost(); // content starts hidden
    // Not reached by a dropped report, so the initial hiding still happens on the first report
    // that is taken.
    mCallbackReceivedOnce = true;
}

bool ObserverEventHandler::beginReport(const std::string&) { return true; }

bool ContainerObserverEventHandler::beginReport(const std::string& name)
{
    id = referenceOf(name);
    engine::Node* holder = node()->parent();
    // Only the direct parent is checked: reference "12" needs a parent named "ARContainer_12".
    // Otherwise the pointer is cleared, so no container from an earlier report lingers.
    m_container = holder && holder->name() == "ARContainer_" + id ? holder : nullptr;
    return m_container != nullptr;
}

void ObserverEventHandler::HandleTargetStatusInfoChanged(platform::TargetStatusDetail detail)
{
    if (detail != platform::TargetStatusDetail::WrongScale || !mObserverBehaviour)
        return;
    m_context.platform.log.write(
        platform::LogLevel::Error,
        "The target " + mObserverBehaviour->name()
            + " appears to be scaled incorrectly. This might result in tracking issues. Please make sure that the "
              "target size corresponds to the size of the physical object in meters and regenerate the target or set "
              "the correct size in the target's inspector.");
}

namespace {

void setRendering(engine::Node& root, bool on)
{
    // Switches components and leaves the nodes' active state alone. Turning on also enables
    // components under the root that other code had disabled for its own reasons.
    root.walk([on](engine::Node& n) {
        for (auto* r : n.components<engine::MeshRenderer>())
            r->setEnabled(on);
        for (auto* c : n.components<engine::Collider>())
            c->setEnabled(on);
        for (auto* c : n.components<engine::Canvas>())
            c->setEnabled(on);
    });
}

} // namespace

void ObserverEventHandler::OnTrackingFound()
{
    if (mObserverBehaviour && node()) {
        setRendering(*node(), true);
        // Remembered for matchTracking, which gives content added later the same state.
        m_contentShown = true;
    }
    OnTargetFound.invoke();
}

void ObserverEventHandler::OnTrackingLost()
{
    if (mObserverBehaviour && node()) {
        setRendering(*node(), false);
        m_contentShown = false;
    }
    OnTargetLost.invoke();
}

void ObserverEventHandler::matchTracking(engine::Node& added)
{
    // Before the first found or lost there is no state to copy, and the added content stays as it
    // is.
    if (const auto* handler = added.componentInParent<ObserverEventHandler>(); handler && handler->m_contentShown)
        setRendering(added, *handler->m_contentShown);
}

void ObserverEventHandler::SetupPoseSmoothing()
{
    platform::ArEngine* ar = m_context.platform.ar;
    // Smoothing is kept only when the engine's world centre is the device; otherwise the request
    // is cleared here.
    UsePoseSmoothing = UsePoseSmoothing && ar && ar->worldCenterMode() == platform::WorldCenterMode::Device;
    mPoseSmoother.emplace(AnimationCurve);
    if (ar)
        m_worldSubscription = ar->onWorldStateUpdated([this] { OnStateUpdated(); });
}

void ObserverEventHandler::OnStateUpdated()
{
    if (!isActiveAndEnabled() || !UsePoseSmoothing || !mPoseSmoother || !mObserverBehaviour)
        return;
    engine::Node& target = *node();
    // The pose is read from the node, where followPose puts it, and the smoothed one is written
    // back to the same node. When the smoother returns nothing, the node keeps the pose it has.
    const WorldPose current{target.worldPosition(), target.worldRotation()};
    if (auto smoothed = mPoseSmoother->step(current, mObserverBehaviour->status().status,
                                            static_cast<float>(deltaTime()))) {
        target.setWorldPosition(smoothed->position);
        target.setWorldRotation(smoothed->rotation);
    }
}

void ObserverEventHandler::OnObserverDestroyed()
{
    m_statusSubscription.reset();
    m_destroyedSubscription.reset();
    // With the pointer empty, later status reports and pose updates return early.
    mObserverBehaviour.reset();
}

void ObserverEventHandler::onDestroy()
{
    // World updates stop before the smoother they use is removed.
    m_worldSubscription.reset();
    OnObserverDestroyed();
    mPoseSmoother.reset();
}

} // namespace vilmora
