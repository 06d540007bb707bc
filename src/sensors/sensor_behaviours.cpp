/*
 * Tells the registry how to make and bind the two sensor controllers: each entry joins a name, a
 * factory that creates the object with its services, and the static bind that connects it to its
 * screen.
 */
#include "sensors/sensor_behaviours.h"

#include "sensors/seletor_dispositivos.h"
#include "sensors/sensores.h"

#include "engine/behaviour_registry.h"

namespace vilmora {

void registerSensorBehaviours(engine::BehaviourRegistry& registry, platform::Platform& platform,
                              engine::ScreenLoader& screens, const Textos& textos)
{
    using engine::Binder;
    // The factories run after this function has returned, so they hold copies of these pointers
    // and refer to none of its locals.
    platform::Platform* p = &platform;
    engine::ScreenLoader* s = &screens;
    const Textos* t = &textos;
    registry.add<Sensores>("Sensores",
                           std::function<std::unique_ptr<Sensores>()>(
                               [p, t] { return std::make_unique<Sensores>(*p, *t); }),
                           std::function<void(Sensores&, Binder&)>(Sensores::bind));
    registry.add<Seletor_dispositivos>(
        "Seletor_dispositivos",
        std::function<std::unique_ptr<Seletor_dispositivos>()>(
            [p, s, t] { return std::make_unique<Seletor_dispositivos>(*p, *s, *t); }),
        std::function<void(Seletor_dispositivos&, Binder&)>(Seletor_dispositivos::bind));
}

} // namespace vilmora
