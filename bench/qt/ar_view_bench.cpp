// Time to draw one frame of the AR view at 1080 x 1920, with OpenGL (what the window draws with;
// on a machine without a GPU through Mesa's software OpenGL) against the CPU rasteriser it
// replaced (reference/), in the same run. Scenes: a book and a 3D model in view (the camera
// picture, a world-space book page with header, names, eight section buttons and flag at a slant,
// a lit model of about 20 000 triangles in front of it, the screen's AR controls over them), and
// five textured models. "Moving" frames change the marker's pose (the book's picture is kept);
// "Changing" frames also change the book's contents (its picture is painted again). Each frame
// pays what the window pays: the frame key, the AR view and the screen over it; an OpenGL frame
// ends with glFinish, so that its time is the drawing's. Counters: draw calls and screen uploads
// per frame. "Time" is the wall clock, "CPU" the whole process's (software OpenGL draws on threads
// of its own). Needs a display for OpenGL (e.g. xvfb-run -a).

#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "platform/models.h"
#include "platform/qt/gl_frame_renderer.h"
#include "platform/qt/gl_offscreen.h"
#include "reference/ar_view_renderer.h"
#include "platform/qt/frame_key.h"
#include "platform/qt/scene_renderer.h"
#include "platform/qt/still_camera_picture.h"
#include "support/render_bench.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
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
    // OpenGL needs the display's platform where there is a display.
    if (std::getenv("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    benchsupport::ensureApp("ar_view_bench", benchsupport::QtPlatform::FromEnvironment);
}

struct ArBenchScene : benchsupport::RenderBench {
    platform::qt::reference::ArViewRenderer arView{renderer};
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

// A tiled panel with a picture of `tiles` x `tiles` azulejos, as a textured model.
platform::Mesh texturedPanel(int seed)
{
    platform::Mesh m;
    m.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0},
                   {-0.5f, -0.5f, -0.1f}, {0.5f, -0.5f, -0.1f}, {0.5f, 0.5f, -0.1f}, {-0.5f, 0.5f, -0.1f}};
    m.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.indices = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1, 3, 2, 6, 3, 6, 7};
    QImage tiles(512, 512, QImage::Format_RGB32);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const int u = x % 64, v = y % 64;
            const bool line = u < 3 || v < 3, flower = (u - 32) * (u - 32) + (v - 32) * (v - 32) < 200 + seed * 40;
            tiles.setPixel(x, y, line ? 0xFFF2EEE0u : flower ? 0xFF1F4E9Au : 0xFFF7F4EAu);
        }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    tiles.save(&buffer, "PNG");
    m.material.textureBytes.assign(png.begin(), png.end());
    m.material.doubleSided = false; // as glTF has it unless it says otherwise
    return m;
}

// Draws with OpenGL into a framebuffer of the window's size, as the window does.
struct GlDrawer {
    platform::qt::GlOffscreen gl;
    std::unique_ptr<QOpenGLFramebufferObject> frame;
    std::unique_ptr<platform::qt::GlFrameRenderer> frames;
    platform::qt::ScreenLayer screen;
    int frameCount = 0;

    bool start(benchmark::State& state, ArBenchScene& scene, QSize size)
    {
        if (!gl.ok()) {
            state.SkipWithError(("no OpenGL: " + gl.failure() + " (run under xvfb-run -a)").c_str());
            return false;
        }
        frame = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::Depth);
        frame->bind();
        frames = std::make_unique<platform::qt::GlFrameRenderer>(scene.renderer, scene.log);
        if (std::string why = frames->initialise(); !why.empty()) {
            state.SkipWithError(why.c_str());
            return false;
        }
        return true;
    }
    void draw(ArBenchScene& scene)
    {
        const QSize size = frame->size();
        platform::qt::RenderState state;
        state.arView = true;
        state.arPicture = scene.picture.number;
        scene.engine.scene().applyLayout();
        benchmark::DoNotOptimize(platform::qt::frameKey(scene.engine.scene(), state));
        frames->render(scene.engine.scene(), benchsupport::referenceView(size), size, 1.0, state, &scene.picture, screen);
        QOpenGLContext::currentContext()->extraFunctions()->glFinish();
        ++frameCount;
    }
    void report(benchmark::State& state)
    {
        state.counters["draw_calls"] = frames->drawCalls();
        state.counters["screen_uploads_per_frame"] = frameCount ? static_cast<double>(screen.uploads()) / frameCount : 0;
        if (const char* out = std::getenv("AR_VIEW_BENCH_SHOT"))
            frame->toImage().save(QString(out).replace(".png", "_gl.png")); // to look at what was measured
    }
};

enum class Renderer { Cpu, Gl };

// A hand-held phone: the marker sways a little every frame.
void sway(ArBenchScene& scene, int n)
{
    const float t = static_cast<float>(n) / 60.0f;
    scene.target->setLocalPosition({0.01f * std::sin(t * 3), -0.05f + 0.01f * std::cos(t * 2), -0.4f});
}

void addTexturedModels(ArBenchScene& scene, std::vector<std::shared_ptr<platform::Model>>& keep)
{
    // Five textured panels on the marker, in a row, and no book or bumpy model.
    scene.target->find("UI_Canvas")->setActive(false);
    scene.target->find("3DModel")->setActive(false);
    for (int i = 0; i < 5; ++i) {
        auto model = std::make_shared<platform::Model>();
        model->meshes.push_back(texturedPanel(i));
        keep.push_back(model);
        engine::Node* part = scene.target->createChild("Azulejo_" + std::to_string(i));
        part->setLocalPosition({-0.1f + 0.05f * static_cast<float>(i), 0.02f, 0.0f});
        part->setLocalScale(glm::vec3(0.045f));
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->data = std::shared_ptr<const void>(model, &model->meshes[0]);
        auto& r = part->addComponent<engine::MeshRenderer>();
        r.meshData = mesh;
        r.mesh = "azulejo#" + std::to_string(i);
    }
    scene.engine.scene().applyLayout();
}

template <Renderer kind>
void run(benchmark::State& state, bool changing, bool textured)
{
    ensureApp();
    ArBenchScene scene;
    std::vector<std::shared_ptr<platform::Model>> keep;
    if (textured)
        addTexturedModels(scene, keep);
    const QSize size(1080, 1920);
    QImage window(size, QImage::Format_ARGB32_Premultiplied);
    GlDrawer gl;
    if (kind == Renderer::Gl && !gl.start(state, scene, size))
        return;
    int n = 0;
    for (auto _ : state) {
        sway(scene, n++);
        if (changing)
            scene.title->text = n % 2 ? "Sobreiro" : "Cork oak";
        if (kind == Renderer::Gl)
            gl.draw(scene);
        else
            scene.frame(window);
    }
    if (kind == Renderer::Gl) {
        gl.report(state);
    } else if (const char* out = std::getenv("AR_VIEW_BENCH_SHOT")) {
        window.save(out);
    }
}

void BM_ArViewMoving_Cpu(benchmark::State& state) { run<Renderer::Cpu>(state, false, false); }
void BM_ArViewMoving_Gl(benchmark::State& state) { run<Renderer::Gl>(state, false, false); }
void BM_ArViewChanging_Cpu(benchmark::State& state) { run<Renderer::Cpu>(state, true, false); }
void BM_ArViewChanging_Gl(benchmark::State& state) { run<Renderer::Gl>(state, true, false); }
void BM_ArViewFiveTextured_Cpu(benchmark::State& state) { run<Renderer::Cpu>(state, false, true); }
void BM_ArViewFiveTextured_Gl(benchmark::State& state) { run<Renderer::Gl>(state, false, true); }
BENCHMARK(BM_ArViewMoving_Cpu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ArViewMoving_Gl)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ArViewChanging_Cpu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ArViewChanging_Gl)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ArViewFiveTextured_Cpu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ArViewFiveTextured_Gl)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
