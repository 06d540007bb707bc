// Speed of the per-frame work on a long list: layout of an unchanged tree and after a change, hit
// testing and a whole tick.

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/layout_revision.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "platform/log.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Time stands still unless a benchmark writes to now, so clock readings are the same on each run.
class StillClock : public platform::Clock {
public:
    double now = 0;
    double seconds() const override { return now; }
    std::chrono::system_clock::time_point utcNow() const override { return {}; }
    platform::LocalDateTime localNow() const override { return {}; }
};

// Drops each message, so formatting and output by a real log do not enter the timings.
class SilentLog : public platform::Log {
public:
    void write(platform::LogLevel, std::string_view) override {}
};

// A scroll view holding `rows` list rows, each an image, a label and a button.
void buildList(engine::Scene& scene, int rows)
{
    engine::Node* canvas = scene.createNode("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::Node* view = canvas->createChild("view");
    view->rect().stretchToParent();
    auto& scroll = view->addComponent<engine::ScrollRect>();
    engine::Node* content = view->createChild("content");
    content->rect() = {{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}};
    auto& layout = content->addComponent<engine::LayoutGroup>();
    layout.fitContent = true;
    layout.controlChildWidth = true;
    layout.spacing = 8;
    // Links the scroll view to its content node before the rows are added beneath it.
    scroll.content = content;
    for (int i = 0; i < rows; ++i) {
        engine::Node* row = content->createChild("row" + std::to_string(i));
        row->rect().sizeDelta = {0, 160};
        row->addComponent<engine::Image>();
        engine::Node* label = row->createChild("label");
        label->rect().stretchToParent();
        label->addComponent<engine::Text>().text = "Jogo " + std::to_string(i);
        engine::Node* bt = row->createChild("bt_jogar");
        bt->rect().sizeDelta = {200, 100};
        bt->addComponent<engine::Image>();
        bt->addComponent<engine::Button>();
    }
}

void BM_Layout(benchmark::State& state)
{
    // The clock and log are declared before the engine built on them, so they are still alive when
    // it is destroyed. The same order holds in the benchmarks below.
    StillClock clock;
    SilentLog log;
    engine::Engine e(clock, log);
    buildList(e.scene(), static_cast<int>(state.range(0)));
    // Nothing changes between iterations, so after the first pass this measures layout of a tree
    // that is already laid out.
    for (auto _ : state)
        e.scene().applyLayout();
}
// The argument is the number of rows, read through state.range(0); 50 against 500 shows how the
// cost grows with the list.
BENCHMARK(BM_Layout)->Arg(50)->Arg(500);

// One row changes its height every frame: the whole list is stacked again.
void BM_LayoutAfterAChange(benchmark::State& state)
{
    StillClock clock;
    SilentLog log;
    engine::Engine e(clock, log);
    buildList(e.scene(), static_cast<int>(state.range(0)));
    // Rows are numbered from 0, so the list needs at least four of them for this lookup to find
    // one.
    engine::Node* row = e.scene().find("row3");
    // Flips its sign on each pass, so the height goes 160, 161, 160 and so on: there is a change
    // in each frame, yet the list never drifts in size however many iterations run.
    float grow = 1;
    for (auto _ : state) {
        row->rect().sizeDelta.y += grow;
        grow = -grow;
        e.scene().applyLayout();
    }
}
BENCHMARK(BM_LayoutAfterAChange)->Arg(50)->Arg(500);

void BM_HitTest(benchmark::State& state)
{
    StillClock clock;
    SilentLog log;
    engine::Engine e(clock, log);
    buildList(e.scene(), static_cast<int>(state.range(0)));
    // Laid out once before timing, so the loop measures the hit test on finished rectangles.
    e.scene().applyLayout();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::hitTest(e.scene(), {540, 700}));
}
BENCHMARK(BM_HitTest)->Arg(50)->Arg(500);

void BM_Tick(benchmark::State& state)
{
    StillClock clock;
    SilentLog log;
    engine::Engine e(clock, log);
    buildList(e.scene(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Moves time on by one frame at 60 Hz before the tick, so the engine sees time pass as in
        // a running app.
        clock.now += 1.0 / 60;
        e.tick();
    }
}
BENCHMARK(BM_Tick)->Arg(50)->Arg(500);

} // namespace
