/*
 * Keeps a scene node at the pose the engine reports for its image target. World-state updates
 * drive followPose, and the target's own destruction clears the shared pointer, after which the
 * node stays where it was.
 */
#include "ar/image_target_node.h"

#include "engine/node.h"

namespace vilmora {

ImageTargetNode::ImageTargetNode(platform::ArEngine& engine, std::shared_ptr<platform::ImageTarget> target)
    : m_engine(engine), m_target(std::move(target))
{
    m_worldState = m_engine.onWorldStateUpdated([this] { followPose(); });
    m_destroyed = m_target->onDestroyed([this] { m_target.reset(); });
}

// May follow an earlier onDestroy, which left the target null, so the target is not destroyed
// twice.
ImageTargetNode::~ImageTargetNode() { onDestroy(); }

void ImageTargetNode::onDestroy()
{
    m_worldState.reset();
    m_destroyed.reset();
    // The target goes with its node, so that a rebuilt container does not leave one behind.
    if (auto target = std::exchange(m_target, nullptr))
        m_engine.destroyImageTarget(target);
}

void ImageTargetNode::followPose()
{
    if (!m_target || !node())
        return;
    if (m_target->status().status == platform::TargetStatus::NoPose)
        return;
    const platform::Pose pose = m_target->pose();
    node()->setWorldPosition({pose.position[0], pose.position[1], pose.position[2]});
    // glm::quat takes w first, while the pose holds it last, at index 3.
    node()->setWorldRotation(glm::quat(pose.rotation[3], pose.rotation[0], pose.rotation[1], pose.rotation[2]));
}

} // namespace vilmora
