#pragma once
// Pose smoothing of a target while the engine switches between full and extended tracking: a jump
// of the pose starts a short eased transition from the last pose to the new one.

#include "platform/ar_engine.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <utility>
#include <vector>

namespace vilmora {

// Keys (time in seconds, value) of an easing curve, linear between keys; the last key's time is the
// length of a transition.
struct AnimationCurve {
    std::vector<std::pair<float, float>> keys{{0.0f, 0.0f}, {0.3f, 1.0f}};
    float evaluate(float time) const;
    float endTime() const { return keys.empty() ? 0.0f : keys.back().first; }
};

struct WorldPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class PoseLerp {
public:
    PoseLerp(const AnimationCurve& curve, WorldPose start, WorldPose end);
    WorldPose GetSmoothedPosition(float deltaTime);
    bool Complete = false;

private:
    AnimationCurve mCurve;
    WorldPose mStartPose, mEndPose;
    float mEndTime;
    float mElapsedTime = 0;
};

class PoseSmoother {
public:
    static constexpr float e = 0.001f;        // squared metres
    static constexpr float MIN_ANGLE = 2.0f;  // degrees

    explicit PoseSmoother(AnimationCurve curve) : mAnimationCurve(std::move(curve)) {}

    // One frame: the pose and status read from the target; returns the pose to set on the target's
    // node while a transition runs.
    std::optional<WorldPose> step(const WorldPose& current, platform::TargetStatus status, float deltaTime);
    bool transitionRunning() const { return mActivePoseLerp.has_value(); }

    static float angleBetween(const glm::quat& a, const glm::quat& b);

private:
    std::optional<PoseLerp> mActivePoseLerp;
    std::optional<WorldPose> mPreviousPose;
    platform::TargetStatus mPreviousStatus = platform::TargetStatus::NoPose;
    AnimationCurve mAnimationCurve;
};

} // namespace vilmora
