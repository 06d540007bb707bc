#pragma once
// Signal: an ordered list of actions run in turn. ActionList (no arguments) is what buttons carry.
// `replace` clears the list before adding, so filling a page again never stacks a second action.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Whether a setter tells the listeners about the change.
enum class Notify { No, Yes };

template <typename... Args>
class Signal {
public:
    using Action = std::function<void(Args...)>;

    void add(Action action)
    {
        if (action)
            m_actions.push_back(std::move(action));
    }
    void replace(Action action)
    {
        clear();
        add(std::move(action));
    }
    void clear() { m_actions.clear(); }
    std::size_t size() const { return m_actions.size(); }
    bool empty() const { return m_actions.empty(); }

    // Runs a copy of the list, so an action may replace or clear the list while it runs.
    void invoke(Args... args) const
    {
        auto actions = m_actions;
        for (auto& action : actions)
            action(args...);
    }

private:
    std::vector<Action> m_actions;
};

using ActionList = Signal<>;

} // namespace engine
