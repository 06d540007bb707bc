#pragma once
// ScreenDriver: how a test drives a loaded screen — frames on the hand-moved clock, taps at a node's
// centre through the engine's input, the texts and shown state of nodes by path, the scene dump.
// A screen harness derives from it as ScreenDriver<Harness> and has the members `engine` and `clock`.

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/scene_dump.h"
#include "engine/text.h"

#include <gtest/gtest.h>

#include <string>

namespace screentest {

template <typename Harness>
class ScreenDriver {
public:
    void tick(int frames = 1, double secondsPerFrame = 1.0 / 60)
    {
        for (int i = 0; i < frames; ++i) {
            harness().clock.advance(secondsPerFrame);
            harness().engine.tick();
        }
    }

    engine::Node* node(const std::string& path) { return harness().engine.scene().find(path); }
    bool shown(const std::string& path)
    {
        engine::Node* n = node(path);
        return n && n->activeInHierarchy();
    }
    std::string text(const std::string& path)
    {
        engine::Node* n = node(path);
        engine::Text* t = n ? n->component<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }

    // A tap at the node's centre through the engine's input, then one frame.
    void tap(const std::string& path)
    {
        harness().engine.scene().applyLayout();
        engine::Node* n = node(path);
        ASSERT_NE(n, nullptr) << path;
        ASSERT_TRUE(n->activeInHierarchy()) << path << " is hidden";
        const glm::vec2 c = n->centre();
        harness().engine.input().pointerDown(1, c.x, c.y);
        harness().engine.input().pointerUp(1, c.x, c.y);
        tick();
    }

    std::string dump() { return engine::dumpScene(harness().engine.scene()).dump(); }

private:
    Harness& harness() { return static_cast<Harness&>(*this); }
};

} // namespace screentest
