/*
 * Moves nodes towards their targets, one step per advance call. Starting a move cancels the node's
 * earlier one, so a node has at most one tween, and records its position and the stored frame
 * time. Each step is computed from that start and not from the step before, so uneven frames add
 * up no error. Nodes are held by handle: one destroyed on the way ends its tween without a
 * completion.
 */
#include "engine/tween.h"

#include "engine/node.h"
#include "platform/log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {

namespace {

// Reads the same coordinates that advance writes. A rect node has no depth here, so z is 0.
glm::vec3 currentPosition(const Node& node)
{
    if (const RectTransform* r = node.rectPart())
        return {r->anchoredPosition.x, r->anchoredPosition.y, 0.0f};
    return node.localPosition();
}

double eased(Ease ease, double t)
{
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    // The two halves meet at 0.5: progress 0.25 gives 0.125 and 0.75 gives 0.875.
    case Ease::InOutQuad:
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

} // namespace

TweenId Tweens::move(Node& node, glm::vec3 target, double duration, std::function<void()> onComplete, Ease ease)
{
    return start(node, target, Axes::All, duration, std::move(onComplete), ease);
}

TweenId Tweens::moveX(Node& node, float x, double duration, std::function<void()> onComplete, Ease ease)
{
    glm::vec3 target = currentPosition(node);
    target.x = x;
    return start(node, target, Axes::X, duration, std::move(onComplete), ease);
}

TweenId Tweens::moveY(Node& node, float y, double duration, std::function<void()> onComplete, Ease ease)
{
    glm::vec3 target = currentPosition(node);
    target.y = y;
    return start(node, target, Axes::Y, duration, std::move(onComplete), ease);
}

TweenId Tweens::start(Node& node, glm::vec3 target, Axes axes, double duration, std::function<void()> onComplete,
                      Ease ease)
{
    cancel(node);
    Tween t{m_nextId++, Handle<Node>(&node), currentPosition(node), target, axes, m_now, duration, ease,
            std::move(onComplete)};
    m_tweens.push_back(std::move(t));
    return m_tweens.back().id;
}

void Tweens::cancel(const Node& node)
{
    // Expired tweens are swept out along the way.
    std::erase_if(m_tweens, [&](const Tween& t) { return t.node.get() == &node || t.node.expired(); });
}

bool Tweens::moving(const Node& node) const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const Tween& t) { return t.node.get() == &node; });
}

void Tweens::advance(double now)
{
    // Set first, so a move started by a completion below begins at this frame's time.
    m_now = now;
    std::vector<std::function<void()>> completions;
    std::vector<TweenId> finished;
    for (Tween& t : m_tweens) {
        Node* node = t.node.get();
        if (!node) {
            finished.push_back(t.id);
            continue;
        }
        // Testing the duration first avoids a division by zero. A move of 4 seconds started at 2
        // has progress 0.25 at time 3.
        const double progress = t.duration <= 0 ? 1.0 : std::clamp((now - t.startTime) / t.duration, 0.0, 1.0);
        // The tolerance keeps a rounding error just below 1 from costing another frame; the exact
        // target is then used instead of the interpolated value.
        const bool done = progress >= 1.0 - 1e-9;
        glm::vec3 p = done ? t.to : t.from + (t.to - t.from) * static_cast<float>(eased(t.ease, progress));
        // Read afresh on each step, so a single-axis move keeps whatever else has been written to
        // the other axes.
        glm::vec3 current = currentPosition(*node);
        if (t.axes == Axes::X)
            current.x = p.x;
        else if (t.axes == Axes::Y)
            current.y = p.y;
        else
            current = p;
        if (node->hasRect())
            node->rect().anchoredPosition = {current.x, current.y};
        else
            node->setLocalPosition(current);
        if (done) {
            finished.push_back(t.id);
            if (t.onComplete)
                completions.push_back(std::move(t.onComplete));
        }
    }
    std::erase_if(m_tweens, [&](const Tween& t) {
        return std::find(finished.begin(), finished.end(), t.id) != finished.end();
    });
    // Completions run after the list is settled: one may start a new move of the same node.
    for (auto& completion : completions) {
        // Caught one by one, so a completion that throws does not keep the others from running.
        try {
            completion();
        } catch (const std::exception& e) {
            if (m_log)
                m_log->error(std::string("[engine] a move's completion threw: ") + e.what());
        } catch (...) {
            if (m_log)
                m_log->error("[engine] a move's completion threw an unknown exception");
        }
    }
}

} // namespace engine
