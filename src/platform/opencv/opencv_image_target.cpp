/*
 * Holds one target's state and subscribers, and passes enabling and disabling on to the engine
 * while there is one. The engine calls update() first and, when that returns true, queues
 * reportStatus(), so handlers receive the status held at delivery and not the one at queueing.
 */
#include "platform/opencv/opencv_image_target.h"

#include "platform/opencv/opencv_ar_engine.h"

namespace platform::opencv {

OpenCvImageTarget::OpenCvImageTarget(OpenCvArEngine& engine, int coreId, std::string name)
    : m_engine(&engine), m_coreId(coreId), m_name(std::move(name))
{
}

void OpenCvImageTarget::enable()
{
    if (m_engine)
        m_engine->setTargetEnabled(*this, true);
}

void OpenCvImageTarget::disable()
{
    if (m_engine)
        m_engine->setTargetEnabled(*this, false);
}

ArSubscription OpenCvImageTarget::onStatusChanged(std::function<void(const TargetStatusInfo&)> handler)
{
    const ArSubscription id = m_nextSubscription++;
    m_statusHandlers.emplace(id, std::move(handler));
    return id;
}

ArSubscription OpenCvImageTarget::onDestroyed(std::function<void()> handler)
{
    const ArSubscription id = m_nextSubscription++;
    m_destroyedHandlers.emplace(id, std::move(handler));
    return id;
}

// Both maps share one id counter, so an id matches at most one handler.
void OpenCvImageTarget::unsubscribe(ArSubscription subscription)
{
    m_statusHandlers.erase(subscription);
    m_destroyedHandlers.erase(subscription);
}

bool OpenCvImageTarget::update(const TargetStatusInfo& status, const Pose& pose)
{
    m_pose = pose;
    // A new pose alone is stored but does not count as a change, so a target that moves with a
    // steady status causes no report.
    const bool changed = status.status != m_status.status || status.detail != m_status.detail;
    m_status = status;
    return changed;
}

void OpenCvImageTarget::reportStatus() const
{
    // A copy: a handler may unsubscribe itself or others.
    const auto handlers = m_statusHandlers;
    // The lookup in the live map skips a handler that an earlier one has just removed.
    for (const auto& [id, handler] : handlers)
        if (m_statusHandlers.count(id))
            handler(m_status);
}

void OpenCvImageTarget::reportDestroyed() const
{
    const auto handlers = m_destroyedHandlers;
    for (const auto& [id, handler] : handlers)
        handler();
}

} // namespace platform::opencv
