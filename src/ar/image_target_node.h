#pragma once
// ImageTargetNode: the engine's side of an image target, on the node "ImageTarget_" + reference.
// It holds the engine's target and, after every world-state update, puts the node where the engine
// sees the marker (in the frame of the AR camera at the world origin) while it has a pose. The
// engine's target is destroyed with the node.

#include "engine/behaviour.h"
#include "platform/ar_engine.h"

#include <memory>

namespace vilmora {

//
// Like the printed marker, the node is `width` metres wide: its scale is the width, so that content
// laid out in target units grows with the marker.
class ImageTargetNode : public engine::Behaviour {
public:
    ImageTargetNode(platform::ArEngine& engine, std::shared_ptr<platform::ImageTarget> target);
    ~ImageTargetNode() override;

    const std::shared_ptr<platform::ImageTarget>& target() const { return m_target; }
    platform::ArEngine& arEngine() const { return m_engine; }
    // Takes the engine's pose onto the node, unless a transition of pose smoothing owns it.
    void followPose();

    void onDestroy() override;

private:
    platform::ArEngine& m_engine;
    std::shared_ptr<platform::ImageTarget> m_target;
    platform::Subscription m_worldState;
    platform::Subscription m_destroyed;
};

} // namespace vilmora
