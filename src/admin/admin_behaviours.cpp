/*
 * Registers the console and its list rows under the names "Admin" and "Bt_Historial", each with
 * its field bindings.
 */
#include "admin/admin_behaviours.h"

#include "admin/admin.h"
#include "admin/bt_historial.h"
#include "engine/behaviour_registry.h"

#include <functional>
#include <memory>

namespace vilmora {

void registerAdminBehaviours(engine::BehaviourRegistry& registry, platform::Platform& platform,
                             engine::ScreenLoader& screens, ClienteApi& api, const Textos& textos)
{
    using engine::Binder;
    // The factory can run after this function has returned, so it captures these pointers by
    // value.
    platform::Platform* p = &platform;
    engine::ScreenLoader* s = &screens;
    ClienteApi* a = &api;
    const Textos* t = &textos;
    // Admin needs a factory because its constructor takes four references; Bt_Historial is
    // registered with its binding alone.
    registry.add<Admin>("Admin", std::function<std::unique_ptr<Admin>()>(
                                     [p, s, a, t] { return std::make_unique<Admin>(*p, *s, *a, *t); }),
                        std::function<void(Admin&, Binder&)>(Admin::bind));
    registry.add<Bt_Historial>("Bt_Historial", std::function<void(Bt_Historial&, Binder&)>(Bt_Historial::bind));
}

} // namespace vilmora
