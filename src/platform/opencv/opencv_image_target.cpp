/*
 * Enabling is passed on to the engine, while state comes back through update(), which only records
 * it; subscribers hear nothing until the engine calls a report method.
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
    // Null once forgetEngine() has run; the call then does nothing.
    if (m_engine)
        m_engine->setTargetEnabled(*this, true);
}

void OpenCvImageTarget::disable()
{
    if (m_engine)
        m_engine->setTargetEnabled(*this, false);
}

bool OpenCvImageTarget::update(const TargetStatusInfo& status, const Pose& pose)
{
    m_pose = pose;
    // Compared before m_status is overwritten. The pose does not count: a target that only moved
    // returns false.
    const bool changed = status.status != m_status.status || status.detail != m_status.detail;
    m_status = status;
    return changed;
}

void OpenCvImageTarget::reportStatus() { m_onStatusChanged.fire(m_status); }

void OpenCvImageTarget::reportDestroyed() { m_onDestroyed.fire(); }

} // namespace platform::opencv
