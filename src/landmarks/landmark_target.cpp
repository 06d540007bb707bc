/*
 * On waking, builds an image target from a picture file and hands it to an ImageTargetNode on the
 * same node; on destruction, gives the target back to the engine.
 */
#include "landmarks/landmark_target.h"

#include "ar/image_target_node.h"
#include "engine/node.h"
#include "platform/ar_engine.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"

namespace vilmora {

void LandmarkImageTarget::awake()
{
    platform::ArEngine* ar = m_context.platform.ar;
    if (!ar)
        return; // without an AR engine the presentation stays hidden
    const auto file = m_context.platform.storage.assetsDir() / "images" / (picture + ".png");
    // A failure is only logged: m_target stays empty, so onDestroy has nothing to release.
    auto made = ar->createImageTarget(file, width, node()->name());
    if (!made) {
        m_context.platform.log.write(platform::LogLevel::Info, "Erro: " + made.message());
        return;
    }
    m_target = *made;
    m_target->enable();
    node()->addComponent<ImageTargetNode>(*ar, m_target);
    // With width 0.2, a child one unit wide spans 0.2 metres, the marker's width.
    node()->setLocalScale(glm::vec3(width)); // content is laid out in marker widths
}

void LandmarkImageTarget::onDestroy()
{
    if (m_target && m_context.platform.ar)
        m_context.platform.ar->destroyImageTarget(m_target);
    m_target.reset();
}

} // namespace vilmora
