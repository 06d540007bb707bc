/*
 * Turns the 3D-object descriptor of a game into nodes under the content root. init sets the folder
 * and subscribes; CreateImageTargetFromSideloadedTexture starts the build task, which reads the
 * descriptor and calls buildEntry for entries not yet present. An entry gets a container, an image
 * target with its tracking handler, a model that GlbModelLoader loads at its own start, a balloon
 * and optional audio. Errors in one entry are logged and the build moves on, except for a model
 * folder that does not exist, which ends it.
 */
#include "ar/ar_object3d.h"

#include "ar/ar_marcador_aumentado_handler.h"
#include "ar/content_files.h"
#include "ar/model_node.h"
#include "ar/transform_string.h"
#include "content/lg_text.h"
#include "content/storage_paths.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/node.h"
#include "engine/text.h"
#include "platform/log.h"
#include "platform/models.h"
#include "platform/platform.h"
#include "platform/storage.h"

#include <glm/gtc/quaternion.hpp>

namespace vilmora {

void ARObject3D::init(int lgValue, int jogoid, bool isJogoPrivado)
{
    lg = lgValue;
    pathToArObj3D = paths::objectos3dFolder(paths::gameFolder(m_context.platform.storage, jogoid,
                                                isJogoPrivado ? paths::GameKind::Private : paths::GameKind::Public))
                        .string()
                    + "/";
    subscribe(pathToArObj3D);
}

void ARObject3D::CreateImageTargetFromSideloadedTexture(int) { startTask(build()); }

engine::Task ARObject3D::build()
{
    auto text = m_context.platform.storage.readText(pathInitialInfo);
    if (!text) {
        log("Error - Objeto 3D:" + text.message());
        co_return;
    }
    auto list = obj3d::InitialInfoList::CreateFromJSON(*text);
    if (!list) {
        log("Error - Objeto 3D:" + list.message());
        co_return;
    }
    const std::vector<obj3d::InitialInfo> entries = list->info;
    lista_mTarget.assign(entries.size(), nullptr);
    lista_arContainer.assign(entries.size(), {});
    // The root can be destroyed during the wait, so it is held by a handle and tested again for
    // each entry.
    engine::Handle<engine::Node> root(markerContentContainer_OBJ3D);
    co_await engine::seconds(0.01);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Skipped entries keep their index: if the second of three is already there,
        // lista_arContainer[1] stays empty and the others use slots 0 and 2.
        if (!root || root->child("ARContainer_" + entries[i].referencia))
            continue;
        if (!buildEntry(entries[i], i, *root))
            co_return;
    }
}

// Returns true also when the entry is only partly built, so that the loop goes on; false is kept
// for the absent model folder.
bool ARObject3D::buildEntry(const obj3d::InitialInfo& entry, std::size_t i, engine::Node& root)
{
    engine::Node* container = make("Prefabs/Obj3D/ARContainer", &root, "ARContainer_" + entry.referencia);
    if (!container)
        return true;
    lista_arContainer[i] = engine::Handle<engine::Node>(container);
    const auto picture = inFolder(pathToArObj3D, entry.urlImageTargetZarvek);
    auto target = picture ? makeTarget(*container, *picture, 1.0f, "ImageTarget_" + entry.referencia, i)
                          : platform::Result<engine::Node*>(platform::Error{entry.urlImageTargetZarvek + " is outside the content folder"});
    if (!target) {
        log("Error - Objeto 3D:" + target.message());
        return true;
    }
    auto& handler = (*target)->addComponent<ARObject3D_CustomDefaultObserverEventHandler>(m_context);
    handler.StatusFilter = TrackingStatusFilter::Tracked;
    handler.arPanel = arPanel();
    engine::Node* targetPanel = make("Prefabs/Obj3D/UI_Panel_Initial", *target, "UI_Panel_Initial");
    engine::Node* canvas = targetPanel ? useMainCamera(targetPanel->child("UI_Canvas")) : nullptr;
    engine::Node* parentObject = canvas ? canvas->child("ParentObject3D") : nullptr;
    engine::Node* modelNode = parentObject ? parentObject->child("3DModel") : nullptr;
    if (!modelNode)
        return true;

    const auto modelPath = inFolder(pathToArObj3D, entry.urlficheiro_3d);
    if (!modelPath) {
        log("Error - Objeto 3D:" + entry.urlficheiro_3d + " is outside the content folder");
        return true;
    }
    const std::string folder = modelFolder(*modelPath);
    if (!m_context.platform.storage.isDirectory(folder)) {
        // The model folder is missing: the build ends at this entry.
        log("Error - Objeto 3D:" + entry.referencia + ": no model folder " + folder);
        return false;
    }
    const auto glbs = filesWithSuffix(m_context, folder, ".glb");
    if (!glbs.empty()) {
        // The meshes go on a child at scale 1, so the descriptor's position, rotation and scale
        // apply to the parent "3DModel" alone. Without a .glb file neither is touched, but balloon
        // and audio are still set.
        engine::Node* object = modelNode->createChild("Object3D");
        object->addComponent<GlbModelLoader>(m_context, glbs.front().string());
        object->setLocalScale({1, 1, 1});
        placeModel(entry, *modelNode);
    }
    setBalloon(entry, parentObject->child("speech_square"));
    if (!entry.urlAudio.empty())
        addAudio(entry, *container);
    return true;
}

// Empty or unreadable fields fall back to position 0 and scale 1, while the rotation then stays as
// the template has it. Position and scale are overwritten; the rotation is multiplied onto the
// current one, so a second call would turn the model again.
void ARObject3D::placeModel(const obj3d::InitialInfo& entry, engine::Node& modelNode)
{
    glm::vec3 position(0.0f);
    if (!entry.posicao.empty()) {
        if (auto parsed = parseTransformString(entry.posicao))
            position = *parsed;
        else
            log("Error - posição do Objeto 3D:" + parsed.message());
    }
    modelNode.setLocalPosition(position);
    if (!entry.rotacao.empty()) {
        if (auto parsed = parseTransformString(entry.rotacao)) {
            // Z first, then X, then Y, in degrees.
            const glm::vec3 r = glm::radians(*parsed);
            // The rightmost factor acts first. With (90, 90, 0) the point (0, 0, 1) goes by X to
            // (0, -1, 0) and Y leaves it there; Y first would have given (1, 0, 0).
            const glm::quat turn = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0))
                                   * glm::angleAxis(r.z, glm::vec3(0, 0, 1));
            modelNode.setLocalRotation(modelNode.localRotation() * turn);
        } else {
            log("Error - rotação do Objeto 3D:" + parsed.message());
        }
    }
    glm::vec3 scale(1.0f);
    if (!entry.escala.empty()) {
        if (auto parsed = parseTransformString(entry.escala))
            scale = *parsed;
        else
            log("Error - escala do Objeto 3D:" + parsed.message());
    }
    modelNode.setLocalScale(scale);
}

void ARObject3D::setBalloon(const obj3d::InitialInfo& entry, engine::Node* balloon)
{
    if (!balloon)
        return;
    // One filled description is enough to keep the balloon; pickLg then chooses the text by
    // language.
    if (entry.descricaoEN.empty() && entry.descricaoPT.empty()) {
        balloon->setActive(false);
        return;
    }
    balloon->setActive(true);
    glm::vec3 position(0.0f);
    if (!entry.posicao_btxt.empty()) {
        if (auto parsed = parseTransformString(entry.posicao_btxt))
            position = *parsed;
        else
            log("Error Obj3D - posição do balão de texto:" + parsed.message());
    }
    balloon->setLocalPosition(position);
    if (engine::Node* textNode = balloon->child("Text"))
        if (auto* text = textNode->component<engine::Text>())
            text->setText(pickLg(toLinguas(lg), entry.descricaoPT, entry.descricaoEN));
}

void ARObject3D::addAudio(const obj3d::InitialInfo& entry, engine::Node& container)
{
    // Hangs under the container, not the target, and needs this exact name because the tracking
    // handler's setAudio looks it up there.
    engine::Node* screen = make("Prefabs/Obj3D/UI_Panel_Camera", &container, "UI_Panel_Camera");
    if (!screen)
        return;
    useMainCamera(screen->child("UI_Canvas") ? screen->child("UI_Canvas") : screen);
    engine::Node* audioNode = screen->find("Audio");
    engine::AudioSource* audio = audioNode ? audioNode->component<engine::AudioSource>() : nullptr;
    // filename() drops the directories: "a/b/voz.mp3" becomes "voz.mp3" in pacoteObj3dFolder.
    if (audio)
        // The clip's name stays inside the audio folder.
        audio->clip = (paths::pacoteObj3dFolder(m_context.platform.storage)
                       / std::filesystem::path(entry.urlAudio).filename())
                          .string();
    engine::Node* buttonNode = screen->find("ButtonAudio");
    // The button holds a handle, so a press after the source is gone does nothing.
    engine::Handle<engine::AudioSource> audioHandle(audio);
    if (auto* press = buttonNode ? buttonNode->component<engine::Button>() : nullptr)
        press->onClick.replace([audioHandle] {
            if (!audioHandle)
                return;
            if (audioHandle->isPlaying())
                audioHandle->pause();
            else
                audioHandle->play();
        });
}

// m_loaded is set only after success, so another start tries again after a failure but does not
// add the meshes twice.
void GlbModelLoader::start()
{
    platform::ModelLoader* loader = m_context.platform.models;
    if (!loader || m_loaded)
        return;
    auto model = loader->loadGlb(m_file);
    if (!model) {
        m_context.platform.log.write(platform::LogLevel::Info, "Error - Objeto 3D:" + model.message());
        return;
    }
    addModelMeshes(*node(), std::make_shared<const platform::Model>(std::move(*model)), m_file);
    m_loaded = true;
}

} // namespace vilmora
