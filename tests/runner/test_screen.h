#pragma once
// A small screen built in code for the runner's tests, on an engine driven by a hand-moved clock:
//
//   Canvas
//     menu              full-screen background image (stops taps)
//       bt_ok           button at the top; a tap sets estado's text to "clicked"
//         label         "OK"
//       estado          text "idle", no raycast target
//       bt_off          button that is not interactable
//       campo           input field
//       bt_tapado       button, covered by the later sibling `capa`
//       capa            plain image over bt_tapado
//       fora            button placed outside the canvas
//     panelB            hidden
//       bt_ok           button
//         label         "B"

#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/node.h"
#include "engine/text.h"

#include <string>

namespace vilmora::test {

struct TestScreen {
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    engine::Engine engine{clock, log};

    engine::Node* canvas = nullptr;
    engine::Node* menu = nullptr;
    engine::Node* btOk = nullptr;
    engine::Node* estado = nullptr;
    engine::Node* campo = nullptr;
    engine::Node* panelB = nullptr;
    int clicks = 0;
    std::string endEdits;

    TestScreen()
    {
        canvas = engine.scene().createNode("Canvas");
        canvas->addComponent<engine::Canvas>();
        menu = canvas->createChild("menu");
        menu->rect().stretchToParent();
        menu->addComponent<engine::Image>();

        btOk = button(*menu, "bt_ok", -600, "OK");
        btOk->component<engine::Button>()->onClick.add([this] {
            ++clicks;
            estado->component<engine::Text>()->setText("clicked");
        });
        estado = place(*menu, "estado", -400, 800, 100);
        auto& text = estado->addComponent<engine::Text>();
        text.text = "idle";
        text.raycastTarget = false;
        button(*menu, "bt_off", -200, "off")->component<engine::Button>()->interactable = false;
        campo = place(*menu, "campo", 0, 600, 120);
        campo->addComponent<engine::Image>();
        auto& field = campo->addComponent<engine::InputField>();
        field.onEndEdit.add([this](const std::string& t) { endEdits += "[" + t + "]"; });
        button(*menu, "bt_tapado", 300, "tapado");
        place(*menu, "capa", 300, 800, 300)->addComponent<engine::Image>();
        button(*menu, "fora", 5000, "fora");

        panelB = canvas->createChild("panelB");
        panelB->rect().stretchToParent();
        button(*panelB, "bt_ok", 0, "B");
        panelB->setActive(false);
    }

    static engine::Node* place(engine::Node& parent, std::string name, float y, float width, float height)
    {
        engine::Node* node = parent.createChild(std::move(name));
        node->rect().sizeDelta = {width, height};
        node->rect().anchoredPosition = {0, y};
        return node;
    }

    static engine::Node* button(engine::Node& parent, std::string name, float y, std::string label)
    {
        engine::Node* node = place(parent, std::move(name), y, 400, 120);
        node->addComponent<engine::Image>();
        node->addComponent<engine::Button>();
        engine::Node* labelNode = node->createChild("label");
        labelNode->rect().stretchToParent();
        auto& text = labelNode->addComponent<engine::Text>();
        text.text = std::move(label);
        text.raycastTarget = false;
        return node;
    }

    // One frame as the headless loop runs it.
    void frame(double step = 1.0 / 60.0)
    {
        clock.advance(step);
        engine.tick();
    }
};

} // namespace vilmora::test
