#pragma once
// The sensor log of one game, <data>/sensordata/<start stamp>.json: the game, the sensor and its
// readings in order. Readings are added by the sensor link; a game without a sensor keeps an empty
// list. `data` is the last member: the log writer relies on it to append readings in place.

#include "content/json_mapping.h"

#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

struct SensorData {
    static constexpr std::string_view recordName = "SensorData";

    int som = 0;
    int pm25 = 0;
    int pm10 = 0;
    float latitude = 0;
    float longitude = 0;
    std::string diaHoraAgora;

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("som", s.som);
        v("pm25", s.pm25);
        v("pm10", s.pm10);
        v("latitude", s.latitude);
        v("longitude", s.longitude);
        v("diaHoraAgora", s.diaHoraAgora);
    }
};

struct SensorLista {
    static constexpr std::string_view recordName = "SensorLista";

    int jogo_id = 0;
    bool enviado = false;
    std::string tipo;
    std::string nome_sensor;
    std::vector<SensorData> data;

    // A new log: not sent, no readings yet.
    static SensorLista nova(int jgid, std::string tipo, std::string nome_sensor)
    {
        return SensorLista{jgid, false, std::move(tipo), std::move(nome_sensor), {}};
    }

    static platform::Result<SensorLista> CreateFromJSON(std::string_view jsonstring)
    {
        return fromJson<SensorLista>(jsonstring);
    }

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("jogo_id", s.jogo_id);
        v("enviado", s.enviado);
        v("tipo", s.tipo);
        v("nome_sensor", s.nome_sensor);
        v("data", s.data);
    }
};

} // namespace vilmora
