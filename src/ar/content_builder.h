#pragma once
// ContentBuilder: the frame that the four AR content builders share. `init` subscribes the build
// to the engine's initialised event when the folder holds "InitialInfo.json" and always subscribes
// the pause handler; the helpers make containers and panels from templates, ask the engine for
// image targets and hang them in place. Builders keep references only: the containers belong to
// their content root, which the screen binds, as it binds the AR panel whose controls the tracking
// handlers keep in step.

#include "ar/ar_context.h"
#include "ar/ar_panel_controls.h"
#include "engine/behaviour.h"
#include "platform/ar_engine.h"
#include "platform/result.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class ContentBuilder : public engine::Behaviour {
public:
    explicit ContentBuilder(const ArContext& context) : m_context(context) {}

    std::string pathInitialInfo;
    int lg = 0;
    engine::Node* ar_cena_panel = nullptr;
    std::vector<std::shared_ptr<platform::ImageTarget>> lista_mTarget;
    std::vector<engine::Handle<engine::Node>> lista_arContainer;

    // The build itself; the engine's error code is ignored.
    virtual void CreateImageTargetFromSideloadedTexture(int error) = 0;
    // A pause leaves the builder's containers and subscriptions as they are.
    virtual void OnArEnginePaused(bool) {}

protected:
    // Steps 3 to 5 of the preparation: with a descriptor, the build runs once the engine is
    // initialised (at once if it already is); the pause handler is subscribed in every case.
    // The folder is also the one every copy made afterwards binds as "contentFolder".
    void subscribe(const std::string& folder);

    // A template copy under `parent`, renamed; null (and logged) when the template cannot be made.
    engine::Node* make(const std::string& templatePath, engine::Node* parent, const std::string& name) const;
    // Asks the engine for a target, enables it and hangs its node under the container.
    platform::Result<engine::Node*> makeTarget(engine::Node& container, const std::string& picture, float width,
                                               const std::string& name, std::size_t slot);
    // Sets the camera of the canvas of `panel` (on the panel or its child "UI_Canvas") to the main
    // camera; returns the canvas node.
    engine::Node* useMainCamera(engine::Node* canvasNode) const;
    void log(const std::string& line) const;
    ArPanelControls arPanel() const { return ArPanelControls::of(ar_cena_panel); }

    ArContext m_context;

private:
    platform::Subscription m_initialised;
    platform::Subscription m_paused;
    std::string m_folder;
};

} // namespace vilmora
