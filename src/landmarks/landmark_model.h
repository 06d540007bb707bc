#pragma once
// LandmarkModel: shows a GLB model of the asset folder under its node once the node has started
// (field "file", a path inside the asset folder); a model that fails to load is logged and left out.

#include "ar/ar_context.h"

#include "engine/behaviour.h"

#include <string>

namespace vilmora {

class LandmarkModel : public engine::Behaviour {
public:
    explicit LandmarkModel(const ArContext& context) : m_context(context) {}
    void start() override;

    std::string file;

private:
    ArContext m_context;
};

} // namespace vilmora
