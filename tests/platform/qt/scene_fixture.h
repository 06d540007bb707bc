#pragma once
// A small engine scene for the window's tests: one screen-space canvas over a temp asset folder, and
// helpers that add rect nodes with pictures, texts and buttons.

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/text.h"
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_device.h"
#include "fakes/temp_folder.h"
#include "platform/qt/scene_renderer.h"
#include "platform/stb/stb_image_decoder.h"
#include "platform/stdlib/file_storage.h"

#include <QImage>

#include <filesystem>
#include <string>

namespace qttest {

// The reference canvas drawn at a quarter of its size keeps the tests quick.
inline const QSize kShot{270, 480};

struct SceneFixture {
    fakes::TempFolder folder;
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    fakes::FakeDevice device;
    platform::stdlib::FileStorage storage{folder / "data", folder / "cache", folder / "assets"};
    platform::stb::StbImageDecoder decoder;
    engine::Engine engine{clock, log};
    engine::Resources resources{storage, decoder};
    platform::qt::SceneRenderer renderer{resources, log};
    engine::Node* canvas = nullptr;

    SceneFixture()
    {
        std::filesystem::create_directories(folder / "assets" / "images" / "Images");
        canvas = engine.scene().createNode("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->rect().stretchToParent();
    }

    // A rect node at (x, y) with size (w, h) in canvas units from the parent's top-left corner.
    engine::Node* box(engine::Node* parent, const std::string& name, float x, float y, float w, float h)
    {
        engine::Node* n = parent->createChild(name);
        auto& r = n->rect();
        r.anchorMin = r.anchorMax = r.pivot = {0.0f, 0.0f};
        r.sizeDelta = {w, h};
        r.anchoredPosition = {x, y};
        return n;
    }
    engine::Node* panel(engine::Node* parent, const std::string& name, float x, float y, float w, float h,
                        glm::vec4 color)
    {
        engine::Node* n = box(parent, name, x, y, w, h);
        n->addComponent<engine::Image>().color = color;
        return n;
    }
    engine::Node* label(engine::Node* parent, const std::string& name, float x, float y, float w, float h,
                        const std::string& text)
    {
        engine::Node* n = box(parent, name, x, y, w, h);
        auto& t = n->addComponent<engine::Text>();
        t.text = text;
        t.fontSize = 48;
        return n;
    }
    // Writes a picture into the asset folder under images/<resourcePath>.png.
    void writePicture(const std::string& resourcePath, const QImage& image)
    {
        const auto file = folder / "assets" / "images" / (resourcePath + ".png");
        std::filesystem::create_directories(file.parent_path());
        image.save(QString::fromStdString(file.string()));
    }

    QImage shot(const platform::qt::RenderState& state = {})
    {
        engine.scene().applyLayout();
        return renderer.renderImage(engine.scene(), kShot, state);
    }
};

// The colour at a point given in canvas units.
inline QColor at(const QImage& image, float canvasX, float canvasY)
{
    const double s = static_cast<double>(image.width()) / engine::Canvas::kReferenceSize.x;
    return image.pixelColor(static_cast<int>(canvasX * s), static_cast<int>(canvasY * s));
}

// Whether the two shots differ anywhere inside a canvas rect, and whether anywhere outside it.
struct Difference {
    bool inside = false;
    bool outside = false;
};
inline Difference difference(const QImage& a, const QImage& b, QRectF canvasRect)
{
    const double s = static_cast<double>(a.width()) / engine::Canvas::kReferenceSize.x;
    const QRectF pixels(canvasRect.topLeft() * s, canvasRect.size() * s);
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                (pixels.contains(QPointF(x + 0.5, y + 0.5)) ? d.inside : d.outside) = true;
    return d;
}

} // namespace qttest
