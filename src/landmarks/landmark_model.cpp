#include "landmarks/landmark_model.h"

#include "ar/model_node.h"

#include "platform/log.h"
#include "platform/models.h"
#include "platform/platform.h"
#include "platform/storage.h"

#include <memory>

namespace vilmora {

void LandmarkModel::start()
{
    platform::ModelLoader* loader = m_context.platform.models;
    if (!loader || file.empty())
        return;
    // The model stays inside the asset folder.
    if (file.find("..") != std::string::npos) {
        m_context.platform.log.warning("[Landmark] model path leaves the asset folder: " + file);
        return;
    }
    const auto path = m_context.platform.storage.assetsDir() / file;
    auto model = loader->loadGlb(path);
    if (!model) {
        m_context.platform.log.warning("[Landmark] " + model.message());
        return;
    }
    addModelMeshes(*node(), std::make_shared<const platform::Model>(std::move(*model)), file);
}

} // namespace vilmora
