/*
 * Decides whether a target's status passes a filter, each later filter value admitting one more
 * status than the one before it.
 */
#pragma once
// Which engine statuses count as "visible" for a tracking handler.

#include "platform/ar_engine.h"

namespace vilmora {

enum class TrackingStatusFilter { Tracked = 0, Tracked_ExtendedTracked = 1, Tracked_ExtendedTracked_Limited = 2 };

constexpr bool ShouldBeRendered(TrackingStatusFilter filter, platform::TargetStatus status)
{
    switch (status) {
    case platform::TargetStatus::Tracked: return true;
    case platform::TargetStatus::ExtendedTracked: return filter != TrackingStatusFilter::Tracked;
    case platform::TargetStatus::Limited: return filter == TrackingStatusFilter::Tracked_ExtendedTracked_Limited;
    case platform::TargetStatus::NoPose: break;
    }
    // NoPose, or a value outside the enumeration, ends here as not visible under any filter.
    return false;
}

} // namespace vilmora
