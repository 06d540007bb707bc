#include "landmarks/obelisco_app_controller.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "landmarks/landmark_nodes.h"
#include "widgets/obelisco_image_slider.h"

#include <string>

namespace vilmora {

using landmark::onClick;
using landmark::setOpacity;
using landmark::show;

namespace {

// Among `objs`, only the one named `name` shows.
void showOnly(const std::vector<engine::Node*>& objs, const std::string& name)
{
    // Entries must not be null. If no name matches, every node in the list is hidden.
    for (engine::Node* o : objs) {
        const bool shown = o->name() == name;
        setOpacity(o, shown ? 1.0f : 0.0f);
        show(o, shown);
    }
}

} // namespace

void Obelisco_AppController::start()
{
    onClick(pedestalBTN, [this] { ShowPedestal(); });
    onClick(pilarBTN, [this] { ShowPilar(); });
    onClick(piramideBTN, [this] { ShowPiramide(); });
    for (engine::Button* close : {closePedestalBTN, closePilarBTN, closePiramideBTN})
        onClick(close, [this] { CloseContent(); });
    onClick(pedestal1BTN, [this] { Pedestal1(); });
    onClick(pedestal2BTN, [this] { Pedestal2(); });
    for (engine::Button* back : {backPedestal1BTN, backPedestal2BTN})
        onClick(back, [this] { BackToPedestal(); });
    for (int n = 1; n <= 4; ++n) {
        onClick(pilarBTN_[static_cast<std::size_t>(n - 1)], [this, n] { Pilar(n); });
        onClick(backPilarBTN[static_cast<std::size_t>(n - 1)], [this] { BackToPilar(); });
    }
    onClick(leftBTN, [this] { GoToLeft(); });
    onClick(rightBTN, [this] { GoToRight(); });
    imgSlider = Photos ? Photos->component<Obelisco_ImageSlider>() : nullptr;
    SetMenu();
}

void Obelisco_AppController::SetMenu()
{
    // For example, menuNum 2 shows Menu3D_2 and the pillar, hides the other two parts and selects
    // TextPilar0.
    showOnly(menu, "Menu3D_" + std::to_string(menuNum));
    show(pedestal, menuNum == 1);
    show(pilar, menuNum == 2);
    show(piramide, menuNum == 3);
    if (menuNum == 0 && hand)
        show(hand->node(), true);
    if (menuNum == 1)
        SetPedestal(0);
    if (menuNum == 2)
        SetPilar(0);
}

void Obelisco_AppController::openPart(int num)
{
    menuNum = num;
    // SetMenu only ever shows the hand, for menuNum 0, so hiding it has to happen here.
    if (hand)
        show(hand->node(), false);
    SetMenu();
}

void Obelisco_AppController::ShowPedestal() { openPart(1); }
void Obelisco_AppController::ShowPilar() { openPart(2); }
void Obelisco_AppController::ShowPiramide() { openPart(3); }

void Obelisco_AppController::CloseContent()
{
    // Page texts are left as they are; SetMenu resets them when the part is next opened.
    menuNum = 0;
    SetMenu();
}

void Obelisco_AppController::SetPedestal(int num) { showOnly(pedestalObjs, "TextPedestal" + std::to_string(num)); }
void Obelisco_AppController::SetPilar(int num) { showOnly(pilarObjs, "TextPilar" + std::to_string(num)); }

void Obelisco_AppController::GoToLeft()
{
    if (imgSlider)
        imgSlider->Sliding(300);
}

void Obelisco_AppController::GoToRight()
{
    if (imgSlider)
        imgSlider->Sliding(-300);
}

} // namespace vilmora
