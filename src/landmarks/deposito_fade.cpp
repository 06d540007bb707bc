/*
 * Runs as a task that waits for each piece to vanish before starting the next, lowering the
 * material's opacity a little every frame.
 */
#include "landmarks/deposito_fade.h"

#include "engine/engine.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"

namespace vilmora {

engine::Task DepositoFade::FadeOutObject()
{
    co_await fadeOut(depositoCimento_lapis);
    co_await fadeOut(depositoCimento_borracha);
    co_await fadeOut(depositoCimento_regua);
}

engine::Task DepositoFade::fadeOut(engine::Node* piece)
{
    // A missing piece or renderer is skipped at once, so the next one still fades.
    auto* renderer = piece ? piece->component<engine::MeshRenderer>() : nullptr;
    if (!renderer)
        co_return;
    while (renderer->material.color.a > 0) {
        renderer->material.color.a -= fadeSpeed * static_cast<float>(deltaTime());
        co_await engine::nextFrame();
    }
}

} // namespace vilmora
