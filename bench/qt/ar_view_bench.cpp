// Time to draw one frame of the AR view at 1080 x 1920 with a book and a 3D model in view: the
// camera picture, a world-space book page (header, names, eight section buttons, flag) at a
// slant, a lit model of about 20 000 triangles standing in front of it, and the screen's AR
// controls over them. "Moving" frames change the marker's pose (the book's picture is kept);
// "Changing" frames also change the book's contents (its picture is painted again). Each frame
// pays what the window pays: the frame key, the AR view and the screen over it.

#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "platform/models.h"
#include "platform/qt/ar_view_renderer.h"
#include "platform/qt/frame_key.h"
#include "platform/qt/scene_renderer.h"
#include "platform/qt/still_camera_picture.h"
#include "support/render_bench.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>

namespace {

// A bumpy sphere: `rings` x `segments` x 2 triangles with smooth normals.
std::shared_ptr<platform::Model> bumpyModel(int rings, int segments)
{
    auto model = std::make_shared<platform::Model>();
    platform::Mesh& mesh = model->meshes.emplace_back();
    for (int r = 0; r <= rings; ++r) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
            const float radius = 0.5f + 0.04f * std::sin(theta * 9) * std::cos(phi * 7);
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            mesh.positions.push_back({n.x * radius, n.y * radius, n.z * radius});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<std::uint32_t>(r * (segments + 1) + s);
            const auto b = a + static_cast<std::uint32_t>(segments + 1);
            for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1})
                mesh.indices.push_back(i);
        }
    return model;
}

void ensureApp()
{
    benchsupport::ensureApp("ar_view_bench", benchsupport::QtPlatform::FromEnvironment);
}

struct ArBenchScene : benchsupport::RenderBench {
    platform::qt::ArViewRenderer arView{renderer};
    platform::qt::CameraPicture picture = platform::qt::stillCameraPicture(720, 1280);
    std::shared_ptr<platform::Model> model = bumpyModel(100, 100);
    engine::Node* target = nullptr;
    engine::Text* title = nullptr;

    ArBenchScene()
    {
        engine::Node* eye = engine.scene().createNode("ARCamera");
        auto& camera = eye->addComponent<engine::Camera>();
        camera.isMain = true;
        camera.nearPlane = 0.01f;

        // The marker, 40 cm ahead and below, tilted towards the viewer.
        target = engine.scene().createNode("ImageTarget_bench");
        target->setLocalPosition({0, -0.05f, -0.4f});
        target->setLocalRotation(glm::angleAxis(glm::radians(-35.0f), glm::vec3(1, 0, 0)));
        engine::Node* book = target->createChild("UI_Canvas");
        book->addComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
        book->rect().sizeDelta = {122, 80};
        book->setLocalScale(glm::vec3(0.0019f));
        image(box(book, "Panel_Base", 0, 0, 122, 80), {1, 1, 1, 1});
        engine::Node* header = box(book, "Image_grey_Background", 3, 3, 116, 24);
        image(header, {0.9f, 0.9f, 0.88f, 1});
        title = &text(box(header, "Text_CommonName", 3, 1, 100, 12), "Sobreiro", 8);
        text(box(header, "Text_CientificName", 3, 13, 100, 10), "Quercus suber", 6);
        const char* labels[] = {"Planta", "Folha", "Flor", "Fruto", "Origem", "Floração", "Curiosidades", "Ecologia"};
        for (int i = 0; i < 8; ++i) {
            engine::Node* b = box(book, std::string("Button_") + labels[i], 3 + (i % 2) * 59, 30 + (i / 2) * 12, 57, 11);
            image(b, i < 4 ? glm::vec4(0.25f, 0.48f, 0.24f, 1) : glm::vec4(0.2f, 0.4f, 0.6f, 1));
            b->addComponent<engine::Button>();
            text(box(b, "Button Text", 0, 0, 57, 11), labels[i], 5).color = {1, 1, 1, 1};
        }
        image(box(book, "LangButton", 106, 2, 14, 10), {1, 1, 1, 1}, "Images/flag_en");

        // The model, 8 cm across, standing on the marker in front of the page.
        engine::Node* holder = target->createChild("3DModel");
        holder->setLocalPosition({0.06f, 0.02f, 0.05f});
        holder->setLocalScale(glm::vec3(0.08f));
        engine::Node* part = holder->createChild("Mesh_0");
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->data = std::shared_ptr<const void>(model, &model->meshes[0]);
        auto& r = part->addComponent<engine::MeshRenderer>();
        r.meshData = mesh;
        r.mesh = "bench#0";
        r.material.color = {0.75f, 0.45f, 0.25f, 1};

        // The screen's AR controls over the view.
        engine::Node* canvas = engine.scene().createNode("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->rect().stretchToParent();
        engine::Node* bar = box(canvas, "header", 0, 0, 1080, 200);
        image(bar, {0, 0, 0, 0.38f});
        engine::Node* back = box(bar, "Button_voltar", 30, 40, 120, 120);
        image(back, {0, 0, 0, 0.5f});
        back->addComponent<engine::Button>();
        image(box(back, "icon", 20, 20, 80, 80), {1, 1, 1, 1}, "Images/icon_back");
        engine::Node* pin = box(canvas, "Button_Pin", 910, 40, 140, 140);
        image(pin, {0, 0, 0, 0.5f});
        pin->addComponent<engine::Button>();
        image(box(pin, "Image", 25, 20, 90, 100), {1, 1, 1, 1}, "Images/pin");
        engine.scene().applyLayout();
    }

    // One frame as the window draws it.
    void frame(QImage& window)
    {
        const QSize size = window.size();
        platform::qt::RenderState state;
        state.arView = true;
        state.arPicture = picture.number;
        engine.scene().applyLayout();
        benchmark::DoNotOptimize(platform::qt::frameKey(engine.scene(), state));
        const QImage& backdrop = arView.render(engine.scene(), size, &picture, state);
        QPainter painter(&window);
        renderer.render(painter, engine.scene(), benchsupport::referenceView(size), state, &backdrop);
        painter.end();
    }
};

void BM_ArViewMoving(benchmark::State& state)
{
    ensureApp();
    ArBenchScene scene;
    QImage window(1080, 1920, QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    for (auto _ : state) {
        // A hand-held phone: the marker sways a little every frame.
        const float t = static_cast<float>(n++) / 60.0f;
        scene.target->setLocalPosition({0.01f * std::sin(t * 3), -0.05f + 0.01f * std::cos(t * 2), -0.4f});
        scene.frame(window);
    }
    if (const char* out = std::getenv("AR_VIEW_BENCH_SHOT"))
        window.save(out); // to look at what was measured
}
BENCHMARK(BM_ArViewMoving)->Unit(benchmark::kMillisecond);

void BM_ArViewChanging(benchmark::State& state)
{
    ensureApp();
    ArBenchScene scene;
    QImage window(1080, 1920, QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(n++) / 60.0f;
        scene.target->setLocalPosition({0.01f * std::sin(t * 3), -0.05f, -0.4f});
        scene.title->text = n % 2 ? "Sobreiro" : "Cork oak";
        scene.frame(window);
    }
}
BENCHMARK(BM_ArViewChanging)->Unit(benchmark::kMillisecond);

} // namespace
