/*
 * Eases a target's pose over a jump instead of letting it snap. PoseSmoother::step, called once
 * per update, compares the new pose with the last one, starts a PoseLerp when the jump is large
 * enough and returns its poses until it completes. The curve supplies both the progress and the
 * duration.
 */
#include "ar/pose_smoother.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace vilmora {

// Keys must be in ascending time. Outside their range the first or last value holds; with the
// default keys, 0.15 s gives 0.5.
float AnimationCurve::evaluate(float time) const
{
    if (keys.empty())
        return 0.0f;
    if (time <= keys.front().first)
        return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto [t1, v1] = keys[i];
        if (time <= t1) {
            const auto [t0, v0] = keys[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (time - t0) / (t1 - t0) : v1;
        }
    }
    return keys.back().second;
}

PoseLerp::PoseLerp(const AnimationCurve& curve, WorldPose start, WorldPose end)
    : mCurve(curve), mStartPose(start), mEndPose(end), mEndTime(curve.endTime())
{
}

WorldPose PoseLerp::GetSmoothedPosition(float deltaTime)
{
    mElapsedTime += deltaTime;
    if (mElapsedTime >= mEndTime) {
        mElapsedTime = 0;
        Complete = true;
        return mEndPose;
    }
    // The clamp keeps a curve that overshoots from carrying the pose past its end.
    const float t = std::clamp(mCurve.evaluate(mElapsedTime), 0.0f, 1.0f);
    return {mStartPose.position + (mEndPose.position - mStartPose.position) * t,
            glm::slerp(mStartPose.rotation, mEndPose.rotation, t)};
}

float PoseSmoother::angleBetween(const glm::quat& a, const glm::quat& b)
{
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from pushing acos out of its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * 57.29578f;
}

std::optional<WorldPose> PoseSmoother::step(const WorldPose& current, platform::TargetStatus status, float deltaTime)
{
    using platform::TargetStatus;
    std::optional<WorldPose> result;
    if (!mActivePoseLerp && mPreviousPose) {
        const bool smoothed = status == TargetStatus::ExtendedTracked
            || (status == TargetStatus::Tracked && mPreviousStatus == TargetStatus::ExtendedTracked);
        const glm::vec3 d = current.position - mPreviousPose->position;
        // The distance is squared: a 4 cm jump gives 0.0016 and counts, 3 cm gives 0.0009 and does
        // not.
        const bool moved = glm::dot(d, d) > e || angleBetween(current.rotation, mPreviousPose->rotation) > MIN_ANGLE;
        if (smoothed && moved)
            mActivePoseLerp.emplace(mAnimationCurve, *mPreviousPose, current);
    }
    if (mActivePoseLerp) {
        result = mActivePoseLerp->GetSmoothedPosition(deltaTime);
        if (mActivePoseLerp->Complete)
            mActivePoseLerp.reset();
    }
    // Stores the pose as read, not the eased one, so the next jump is measured between target
    // poses.
    mPreviousPose = current;
    mPreviousStatus = status;
    return result;
}

} // namespace vilmora
