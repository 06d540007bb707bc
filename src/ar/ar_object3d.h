#pragma once
// ARObject3D: builds the 3D objects of the running game's "objectos3d" folder: a GLB model placed
// by the descriptor's transform strings, a speech balloon and, with audio, a play button. The build
// runs as a task that waits 10 ms before it goes through the entries.

#include "ar/content_builder.h"
#include "ar/initial_info.h"
#include "engine/task.h"

#include <string>

namespace vilmora {

class ARObject3D : public ContentBuilder {
public:
    using ContentBuilder::ContentBuilder;

    std::string pathToArObj3D;
    engine::Node* markerContentContainer_OBJ3D = nullptr; // the content root, bound with the screen

    void init(int lg, int jogoid, bool isJogoPrivado);
    void CreateImageTargetFromSideloadedTexture(int error) override;

private:
    engine::Task build();
    // False when the build must end at this entry (its model folder does not exist).
    bool buildEntry(const obj3d::InitialInfo& entry, std::size_t i, engine::Node& root);
    void placeModel(const obj3d::InitialInfo& entry, engine::Node& modelNode);
    void setBalloon(const obj3d::InitialInfo& entry, engine::Node* balloon);
    void addAudio(const obj3d::InitialInfo& entry, engine::Node& container);
};

// Loads the GLB model of `file` under its node once the node has started, and shows it.
class GlbModelLoader : public engine::Behaviour {
public:
    GlbModelLoader(const ArContext& context, std::string file) : m_context(context), m_file(std::move(file)) {}
    void start() override;
    const std::string& file() const { return m_file; }
    bool loaded() const { return m_loaded; }

private:
    ArContext m_context;
    std::string m_file;
    bool m_loaded = false;
};

} // namespace vilmora
