/*
 * Ties a content build to the AR engine's events and supplies the steps that builds are made of.
 * subscribe records the content folder and registers the handlers; the build then calls make for
 * template copies and makeTarget for tracked pictures. The folder is shared state: make binds it
 * into each copy, so subscribe has to come first. Failures come back as null or as an error, and
 * the caller decides how to go on.
 */
#include "ar/content_builder.h"

#include "ar/image_target_node.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/config.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"

namespace vilmora {

void ContentBuilder::subscribe(const std::string& folder)
{
    platform::ArEngine* ar = m_context.platform.ar;
    if (!ar)
        return;
    // Set before subscribing, because onInitialised may run the build at once and make already
    // needs the folder then.
    m_folder = folder;
    pathInitialInfo = folder + "InitialInfo.json";
    engine::Handle<ContentBuilder> self(this);
    if (m_context.platform.storage.exists(pathInitialInfo))
        m_initialised = ar->onInitialised([self](int error) {
            if (self)
                self->CreateImageTargetFromSideloadedTexture(error);
        });
    m_paused = ar->onPaused([self](bool paused) {
        if (self)
            self->OnArEnginePaused(paused);
    });
}

engine::Node* ContentBuilder::make(const std::string& templatePath, engine::Node* parent, const std::string& name) const
{
    engine::Config values;
    values.set("contentFolder", m_folder);
    auto made = m_context.instantiate(templatePath, parent, values);
    if (!made) {
        log("Erro: " + made.message());
        return nullptr;
    }
    (*made)->setName(name);
    return *made;
}

platform::Result<engine::Node*> ContentBuilder::makeTarget(engine::Node& container, const std::string& picture,
                                                           float width, const std::string& name, std::size_t slot)
{
    platform::ArEngine* ar = m_context.platform.ar;
    if (!ar)
        return platform::Error{"no AR engine"};
    std::shared_ptr<platform::ImageTarget> made =
        VILMORA_TRY(ar->createImageTarget(std::filesystem::path(picture), width, name));
    // A slot past the end of the list is not recorded, but the target is still enabled and handed
    // to its node.
    if (slot < lista_mTarget.size())
        lista_mTarget[slot] = made;
    made->enable();
    engine::Node* node = container.createChild(name);
    node->addComponent<ImageTargetNode>(*ar, made);
    // Makes the picture's width the unit for everything below the node: at width 0.2, a child one
    // unit wide spans 0.2, as wide as the picture.
    node->setLocalScale(glm::vec3(width));
    return node;
}

engine::Node* ContentBuilder::useMainCamera(engine::Node* canvasNode) const
{
    if (!canvasNode)
        return nullptr;
    if (auto* canvas = canvasNode->component<engine::Canvas>())
        canvas->camera = engine::Handle<engine::Camera>(m_context.engine.scene().mainCamera());
    return canvasNode;
}

void ContentBuilder::log(const std::string& line) const { m_context.platform.log.write(platform::LogLevel::Info, line); }

} // namespace vilmora
