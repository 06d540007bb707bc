#pragma once
// Pontes_AppController: the bridges slide show: seventeen hotspots over the photos, ten dots that
// jump to a slide, every bridge's marked point always visible, and a Portuguese/English switch.

#include "content/linguas.h"
#include "landmarks/app_controller.h"

#include <array>
#include <string>

namespace vilmora {

class Pontes_ImageSlider;

class Pontes_AppController : public AppController {
public:
    static constexpr int kHotSpots = 17;
    static constexpr int kDots = 10;

    engine::Node* mainPontes = nullptr;
    engine::Node* mainCanvas = nullptr;
    engine::Button* close_BTN = nullptr;
    std::array<engine::Button*, kHotSpots> HotSpot{};
    std::array<engine::Node*, kHotSpots> HotText{};
    std::array<engine::Button*, kDots> bolinha{};
    std::string Lang = "PT";
    engine::Node* PT = nullptr;
    engine::Node* EN = nullptr;
    engine::Node* titlePT = nullptr;
    engine::Node* titleEN = nullptr;
    std::array<engine::Node*, kHotSpots> pontePT{};
    std::array<engine::Node*, kHotSpots> ponteEN{};
    std::array<engine::Node*, 10> TextoPT{};
    std::array<engine::Node*, 10> TextoEN{};
    engine::Node* Texto3bPT = nullptr;
    engine::Node* Texto3bEN = nullptr;
    Pontes_ImageSlider* pontesSlider = nullptr;

    // n counts from 1, as the screen names them.
    void ShowHotSpot(int n);
    void ShowBolinha(int n);
    void Changelang();
    void CloseCanvas();
    void GoToLeft() override;
    void GoToRight() override;

    void start() override;

protected:
    void showPoints() override;

private:
    void showLanguage(Linguas lg);
};

} // namespace vilmora
