/*
 * Registers the game panel's behaviours by name, each with the function that binds its fields, and
 * then adds the sensor behaviours.
 */
#include "game/game_behaviours.h"

#include "engine/behaviour_registry.h"
#include "game/bt_jogo.h"
#include "game/jogo.h"
#include "game/linha_info_jogo.h"
#include "sensors/sensor_behaviours.h"

#include <functional>
#include <memory>

namespace vilmora {

void registerGameBehaviours(engine::BehaviourRegistry& registry, platform::Platform& platform,
                            engine::ScreenLoader& screens, const ServicosJogo& servicos)
{
    using engine::Binder;
    // The factory below outlives this call, so it captures these pointers and its own copy of
    // servicos.
    platform::Platform* p = &platform;
    engine::ScreenLoader* s = &screens;
    // Jogo takes constructor arguments and therefore needs a factory; the row behaviours are
    // registered with their bind function alone.
    registry.add<Jogo>("Jogo", std::function<std::unique_ptr<Jogo>()>([p, s, servicos] {
                           return std::make_unique<Jogo>(*p, *s, servicos);
                       }),
                       std::function<void(Jogo&, Binder&)>(Jogo::bind));
    registry.add<Bt_Jogo>("Bt_Jogo", std::function<void(Bt_Jogo&, Binder&)>(Bt_Jogo::bind));
    registry.add<linha_info_jogo>("linha_info_jogo", std::function<void(linha_info_jogo&, Binder&)>(linha_info_jogo::bind));
    registerSensorBehaviours(registry, platform, screens, servicos.textos);
}

} // namespace vilmora
