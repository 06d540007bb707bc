#pragma once
// Mapa: a map controller that only shows the device's own marker "Player" following the location
// service; it places no pins.

#include "engine/behaviour.h"
#include "platform/location.h"
#include "platform/map.h"

namespace platform {
struct Platform;
}

namespace vilmora {

class Mapa : public engine::Behaviour {
public:
    explicit Mapa(platform::Platform& platform) : m_platform(platform) {}

    void start() override;
    void onDestroy() override;

    platform::MapMarker* playerMarker = nullptr;

private:
    platform::Platform& m_platform;
    platform::Subscription m_subscricao;
};

} // namespace vilmora
