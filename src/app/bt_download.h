#pragma once
// Bt_Download and Bt_PontoInteresse: two simple rows with one button each (a download, and the AR
// panel of free exploration opened directly).

#include "engine/behaviour.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace vilmora {

class Manager;

class Bt_Download : public engine::Behaviour {
public:
    void awake() override;

    void SetData(const std::string& _label, int id, int idDB);
    // The download question for idDB, with the size 0.
    void btdownloadClicked();

    engine::Text* label = nullptr;
    engine::Button* btdownload = nullptr;
    int idDB = 0;
    int id = 0;
    Manager* manager = nullptr; // the screen object "Manager"
};

class Bt_PontoInteresse : public engine::Behaviour {
public:
    void awake() override;

    void SetData(const std::string& _label, int idDB);

    engine::Text* label = nullptr;
    engine::Button* btplay = nullptr;
    int idDB = 0;
    Manager* manager = nullptr; // the screen object "Manager"
};

} // namespace vilmora
