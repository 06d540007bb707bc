#pragma once
// Obelisco_AppController: the obelisk's menu of its three parts (pedestal, pillar, pyramid), each
// with its pages of text, a pointing hand on the start menu, and its own photo strip.

#include "engine/behaviour.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
} // namespace engine

namespace vilmora {

class Obelisco_ImageSlider;

class Obelisco_AppController : public engine::Behaviour {
public:
    engine::Button* pedestalBTN = nullptr;
    engine::Button* pilarBTN = nullptr;
    engine::Button* piramideBTN = nullptr;
    engine::Button* closePedestalBTN = nullptr;
    engine::Button* closePilarBTN = nullptr;
    engine::Button* closePiramideBTN = nullptr;
    engine::Button* pedestal1BTN = nullptr;
    engine::Button* pedestal2BTN = nullptr;
    engine::Button* backPedestal1BTN = nullptr;
    engine::Button* backPedestal2BTN = nullptr;
    std::array<engine::Button*, 4> pilarBTN_{};     // pilar1BTN ... pilar4BTN
    std::array<engine::Button*, 4> backPilarBTN{}; // backPilar1BTN ... backPilar4BTN
    engine::Node* pedestal = nullptr;
    engine::Node* pilar = nullptr;
    engine::Node* piramide = nullptr;
    engine::Node* Photos = nullptr;
    engine::Button* leftBTN = nullptr;
    engine::Button* rightBTN = nullptr;
    engine::Image* hand = nullptr;
    // The part menus ("Menu3D_<n>") and the pages of the pedestal and the pillar, listed with the screen.
    std::vector<engine::Node*> menu;
    std::vector<engine::Node*> pedestalObjs;
    std::vector<engine::Node*> pilarObjs;
    int menuNum = 0; // 0 start menu, 1 pedestal, 2 pillar, 3 pyramid
    Obelisco_ImageSlider* imgSlider = nullptr;

    void SetMenu();
    void ShowPedestal();
    void ShowPilar();
    void ShowPiramide();
    void SetPedestal(int num);
    void SetPilar(int num);
    void CloseContent();
    void BackToPedestal() { SetPedestal(0); }
    void Pedestal1() { SetPedestal(1); }
    void Pedestal2() { SetPedestal(2); }
    void BackToPilar() { SetPilar(0); }
    void Pilar(int n) { SetPilar(n); }
    void GoToLeft();
    void GoToRight();

    void start() override;

private:
    void openPart(int num);
};

} // namespace vilmora
