#pragma once
// Sensores: the game's sensor link and its screens, on the screen object "Jogo" beside the game
// panel's controller. It sets up the sensor page (page 11) with its five lights, connects the
// sensor, reads each message, classifies and shows it on the sensor values panel, and appends it
// to the game's sensor log while a game is played. A lost link is shown as a notice and can be
// connected again from page 11. A game continued after a restart goes on writing its own log and
// connects again to the sensor it was played with. The game panel reaches it through its `sensores`
// field and answers it through JogoSensores.

#include "sensors/classificacao.h"
#include "sensors/jogo_sensores.h"
#include "sensors/registo_sensores.h"

#include "engine/behaviour.h"
#include "platform/bluetooth.h"
#include "platform/location.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct Platform;
}

namespace engine {
class Binder;
class Button;
class Image;
class InputField;
class Node;
class Text;
} // namespace engine

namespace vilmora {

class Seletor_dispositivos;
class Textos;

class Sensores : public engine::Behaviour {
public:
    // `platform` and `textos` must outlive the controller.
    Sensores(platform::Platform& platform, const Textos& textos);

    static void bind(Sensores& s, engine::Binder& b);

    void onEnable() override;
    void onDisable() override;

    // Called by the game panel when it wakes.
    void ligar(JogoSensores& jogo) { m_jogo = &jogo; }

    // --- the sensor page (page 11) ---
    // The sensor part of opening page 11: permissions, the link, the lights, the buttons and the
    // location start.
    void abrirPaginaSensores();
    void connectSensorButton();
    void acao_GetDeviceName(const std::string& name);
    void acao_deviceConnected();
    // The link failed or dropped: not connected any more, the connect button enabled, the lights of
    // the link off, and the notice "Ligação ao sensor perdida."; readings already logged stay.
    void acao_deviceDisconnected();
    void acao_GetMessage(const std::string& obj);
    void clickContinuarComSensor();
    void clickFazdecontaqtemsensor();
    // The location start: permissions, then the service, with up to 20 one-second waits.
    engine::Task GPSLoc();

    // --- the sensor log ---
    // Starts the log of a game whose play begins now (sensor kind and name as they are).
    void criarRegisto(const std::filesystem::path& ficheiro, int idDB);
    // A game continued from its progress record (its start stamp and game): its readings go on into
    // its own log, and a game played with a sensor connects to it again (the device last chosen), or
    // offers page 11 when it is not there. Answers whether the game was played with a sensor.
    bool continuarJogo(const std::string& carimbo, int idDB);
    void saveSensorData();
    const SensorLista& sensordataLista() const;

    // --- the sensor values and information panels ---
    void resultadoCoresPM(int index);
    void mostrarRuido(int som);
    void displaySensor();
    void close_valoressensor();
    void open_informacaosensor();
    void close_informacaosensor();
    void testUnit_sensorPM();
    void changeLg(int novalg);

    bool IsSensorConnected = false;
    bool IsGPSConnected = false;
    std::string sensorNome;
    std::string sensorTipo;

    std::array<engine::Image*, 5> knob{};
    engine::Text* knob_texto3 = nullptr;
    engine::Button* bt_bluetooth = nullptr;
    engine::Button* bt_blue_continuar = nullptr;
    engine::Button* bt_fazdecontaqtemsensor = nullptr;
    std::string knob_on, knob_off;

    engine::Node* panel_valoressensor = nullptr;
    engine::Node* rect_sensor_particulas = nullptr;
    engine::Node* rect_sensor_ruido = nullptr;
    engine::Text* valor_pm25 = nullptr;
    engine::Text* valor_pm10 = nullptr;
    engine::Image* sensor_cor_pm_image = nullptr;
    engine::Text* indice_qa_particulas = nullptr;
    engine::Text* valor_ruido = nullptr;
    engine::Image* sensor_cor_ruido_image = nullptr;
    engine::Text* indice_ruido = nullptr;
    engine::Text* explicacao_indice_ruido = nullptr;
    engine::Node* panel_informacao = nullptr;
    engine::Text* texto_informacao = nullptr;
    engine::Node* paneldebug = nullptr;
    engine::InputField* paneldebug_pm25 = nullptr;
    engine::InputField* paneldebug_pm10 = nullptr;
    engine::Button* bt_fechar_valoressensor = nullptr;
    engine::Button* bt_ver_informacao = nullptr;
    engine::Button* bt_ver_informacao2 = nullptr;
    engine::Button* bt_fechar_informacao = nullptr;
    engine::Text* label_bt_ver_informacao = nullptr;
    engine::Text* label_bt_ver_informacao2 = nullptr;
    engine::Button* bt_paneldebug = nullptr;
    Seletor_dispositivos* seletor = nullptr;
    // The notice above the footer (optional: screens without it log the notice only).
    engine::Node* aviso_sensor = nullptr;
    engine::Text* texto_aviso_sensor = nullptr;

    // Stored settings: the address of the device last chosen, and the start stamp of the last game
    // whose play began with a sensor sending.
    static constexpr std::string_view kChaveDispositivo = "sensor_dispositivo";
    static constexpr std::string_view kChaveJogoComSensor = "sensor_jogo";

private:
    Linguas lg() const;
    bool jogoEmCurso() const;
    void luz(int i, bool acesa);
    // Opens the log at `ficheiro` for appending: the stored one read back, else a new one.
    void abrirRegisto(const std::filesystem::path& ficheiro, int idDB);
    // A continued game's sensor: the device last chosen, else page 11.
    void religar();
    engine::Task oferecerPagina11();
    void mostrarAviso(std::string_view chave); // a key of the "sensores" texts
    engine::Task esconderAviso(int geracao);

    platform::Platform& m_platform;
    const Textos& m_textos;
    JogoSensores* m_jogo = nullptr;
    std::optional<RegistoSensores> m_registo;
    std::vector<platform::Subscription> m_subscricoes; // while enabled
    // A continued game waits for its sensor: its first message counts as the one before play.
    bool m_ligarDuranteJogo = false;
    bool m_aReligar = false; // connecting to the continued game's sensor without page 11
    int m_geracaoAviso = 0;
};

} // namespace vilmora
