// Time to draw one frame of the window: the main menu (header, logo, flags, six buttons with labels)
// and a game list of 50 or 500 rows in a scroll view, each at the default window size and at the full
// reference size, beside a plain QPainter frame of the same kind of content as the reference to read
// them against (the machine may be loaded: compare ratios within one run). A "changed" frame is what
// the window pays when something moved: layout, the frame key and the drawing; an idle one only
// ticks and computes the key. Pictures come from the source tree's assets.

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/layout_group.h"
#include "engine/layout_revision.h"
#include "engine/scroll_rect.h"
#include "platform/qt/frame_key.h"
#include "platform/qt/theme.h"
#include "support/render_bench.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <memory>
#include <string>

namespace {

struct BenchScene : benchsupport::RenderBench {
    engine::Node* canvas = nullptr;

    BenchScene()
    {
        canvas = engine.scene().createNode("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->rect().stretchToParent();
    }
    engine::Node* button(engine::Node* parent, const std::string& label, float x, float y, float w, float h)
    {
        engine::Node* b = box(parent, "bt_" + label, x, y, w, h);
        image(b, {0.88f, 0.48f, 0.25f, 1});
        b->addComponent<engine::Button>();
        engine::Node* l = box(b, "Text", 0, 0, w, h);
        text(l, label, 44, engine::TextAlignment::Centre).color = {1, 1, 1, 1};
        return b;
    }
};

std::unique_ptr<BenchScene> mainMenu()
{
    auto s = std::make_unique<BenchScene>();
    engine::Node* header = s->box(s->canvas, "Header", 0, 0, 1080, 220);
    s->image(header, {0.12f, 0.36f, 0.35f, 1});
    s->text(s->box(header, "Titulo", 40, 60, 1000, 120), "Vilmora", 72, engine::TextAlignment::Centre).color = {1, 1, 1, 1};
    s->image(s->box(s->canvas, "Logo", 340, 300, 400, 400), {1, 1, 1, 1}, "Images/vilmora_logo");
    s->image(s->box(s->canvas, "flag_pt", 760, 1780, 120, 80), {1, 1, 1, 1}, "Images/flag_pt");
    s->image(s->box(s->canvas, "flag_en", 900, 1780, 120, 80), {1, 1, 1, 1}, "Images/flag_en");
    const char* labels[] = {"Novo jogo", "Modo livre", "Pontuações", "Como jogar", "Créditos", "Sair"};
    float y = 780;
    for (const char* label : labels) {
        s->button(s->canvas, label, 140, y, 800, 130);
        y += 160;
    }
    s->text(s->box(s->canvas, "Privacidade", 40, 1800, 700, 60),
            "<link=\"https://example.org/privacidade.php\">Política de privacidade</link>", 30,
            engine::TextAlignment::Left);
    s->engine.scene().applyLayout();
    return s;
}

std::unique_ptr<BenchScene> gameList(int rows)
{
    auto s = std::make_unique<BenchScene>();
    engine::Node* view = s->box(s->canvas, "Lista", 0, 200, 1080, 1720);
    auto& scroll = view->addComponent<engine::ScrollRect>();
    engine::Node* content = s->box(view, "Content", 0, 0, 1080, 0);
    auto& layout = content->addComponent<engine::LayoutGroup>();
    layout.spacing = 24;
    layout.padding = {40, 40, 24, 24};
    layout.fitContent = true;
    scroll.content = content;
    for (int i = 0; i < rows; ++i) {
        engine::Node* row = s->box(content, "Bt_Jogo" + std::to_string(i), 0, 0, 1000, 220);
        s->image(row, {1, 1, 1, 1}, "Images/card_rounded");
        s->text(s->box(row, "titulo", 40, 30, 700, 80), "Jogo número " + std::to_string(i + 1) + " pela cidade", 40,
                engine::TextAlignment::Left);
        s->text(s->box(row, "info", 40, 120, 700, 60), "Ciências · 12 questões", 30, engine::TextAlignment::Left);
        engine::Node* play = s->box(row, "bt_play", 760, 50, 100, 100);
        s->image(play, {1, 1, 1, 1}, "Images/icon_play");
        play->addComponent<engine::Button>();
        engine::Node* info = s->box(row, "bt_info", 880, 50, 100, 100);
        s->image(info, {1, 1, 1, 1}, "Images/icon_info");
        info->addComponent<engine::Button>();
    }
    s->engine.scene().applyLayout();
    return s;
}

void drawFrames(benchmark::State& state, BenchScene& scene, QSize size, engine::ScrollRect* scroll = nullptr)
{
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    const auto view = benchsupport::referenceView(size);
    float step = -1;
    for (auto _ : state) {
        if (scroll) { // the list moves a pixel each frame, so each frame is laid out and drawn anew
            scroll->scrollBy({0, step});
            step = -step;
        } else {
            engine::markLayoutChanged();
        }
        scene.engine.scene().applyLayout();
        benchmark::DoNotOptimize(platform::qt::frameKey(scene.engine.scene(), {}));
        QPainter painter(&target);
        scene.renderer.render(painter, scene.engine.scene(), view);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

void ensureApp()
{
    benchsupport::ensureApp("qt_bench");
}

QSize sizeOf(const benchmark::State& state)
{
    return QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

// The reference: a frame of a header, seven rounded buttons with labels and a line of small text,
// drawn with QPainter straight onto a cleared image, with no engine in between.
void BM_PlainQPainterReference(benchmark::State& state)
{
    ensureApp();
    const QSize size = sizeOf(state);
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    const double k = size.width() / 1080.0;
    QFont font(platform::qt::theme::kFontFamily);
    font.setPixelSize(static_cast<int>(38 * k));
    for (auto _ : state) {
        QPainter p(&target);
        p.fillRect(target.rect(), platform::qt::theme::kBackground);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRectF(0, 0, size.width(), 440 * k), platform::qt::theme::kPrimary);
        p.setFont(font);
        for (int i = 0; i < 7; ++i) {
            const QRectF button(120 * k, (500 + i * 158) * k, 840 * k, 126 * k);
            QPainterPath shape;
            shape.addRoundedRect(button, 28 * k, 28 * k);
            p.fillPath(shape, platform::qt::theme::kAccent);
            p.setPen(Qt::white);
            p.drawText(button, Qt::AlignCenter, QStringLiteral("Política de privacidade"));
        }
        p.setPen(platform::qt::theme::kInk);
        p.drawText(QRectF(40 * k, 1800 * k, 1000 * k, 60 * k), Qt::AlignLeft, QStringLiteral("Versão 0.1.0"));
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PlainQPainterReference)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_MainMenuFrame(benchmark::State& state)
{
    ensureApp();
    auto scene = mainMenu();
    drawFrames(state, *scene, sizeOf(state));
}
BENCHMARK(BM_MainMenuFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

engine::ScrollRect* scrollOf(BenchScene& scene)
{
    return scene.engine.scene().find("Lista")->component<engine::ScrollRect>();
}

void BM_GameListFrame(benchmark::State& state)
{
    ensureApp();
    auto scene = gameList(static_cast<int>(state.range(2)));
    drawFrames(state, *scene, sizeOf(state), scrollOf(*scene));
}
BENCHMARK(BM_GameListFrame)
    ->Args({540, 960, 50})
    ->Args({1080, 1920, 50})
    ->Args({1080, 1920, 500})
    ->Unit(benchmark::kMillisecond);

// What an unchanged screen costs per frame: a tick and the frame key (the window then paints nothing).
void BM_IdleFrame(benchmark::State& state)
{
    ensureApp();
    auto scene = state.range(0) == 0 ? mainMenu() : gameList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene->clock.advance(1.0 / 60);
        scene->engine.tick();
        benchmark::DoNotOptimize(platform::qt::frameKey(scene->engine.scene(), {}));
    }
}
BENCHMARK(BM_IdleFrame)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
