// The location start of the sensor page: the location permissions, the service started, and up to
// twenty one-second waits for it to come up; the fifth light shows the outcome.

#include "sensors/sensores.h"

#include "engine/button.h"
#include "platform/permissions.h"
#include "platform/platform.h"

namespace vilmora {

engine::Task Sensores::GPSLoc()
{
    using platform::Permission;
    if (platform::Permissions* p = m_platform.permissions) {
        if (!p->has(Permission::FineLocation)) {
            p->request({Permission::FineLocation}, {});
            p->request({Permission::CoarseLocation}, {});
        }
        // Without either permission the service cannot give a position: the light stays off.
        if (!p->has(Permission::FineLocation) && !p->has(Permission::CoarseLocation))
            co_return;
    }
    platform::Location* location = m_platform.location;
    if (!location)
        co_return;
    if (!location->isEnabledByUser())
        co_await engine::seconds(3);
    location->start();
    int esperas = 0;
    while (location->status() == platform::LocationStatus::Initializing && esperas < 20) {
        co_await engine::seconds(1);
        ++esperas;
    }
    if (esperas == 20)
        co_return;
    if (location->status() != platform::LocationStatus::Running) {
        luz(5, false);
        IsGPSConnected = false;
    } else if (!IsGPSConnected) {
        luz(5, true);
        IsGPSConnected = true;
        if (IsSensorConnected)
            bt_blue_continuar->interactable = true;
    }
}

} // namespace vilmora
