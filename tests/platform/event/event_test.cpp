/*
 * Pins down who decides how long a handler stays attached to an event: subscribing returns an
 * owning handle, and the handler is called on each fire until that handle is reset, destroyed or
 * assigned over, or the event is cleared or ends. Handlers record their calls in local counters or
 * lists, whose expected values show which ones ran and in what order. The harder cases change
 * subscriptions, or destroy the event itself, from inside a running handler.
 */
#include "platform/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Event;
using platform::Subscription;

TEST(Event, CallsHandlersInSubscriptionOrderUntilTheirSubscriptionEnds)
{
    Event<int> event;
    std::vector<std::string> calls;
    Subscription a = event.subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    std::optional<Subscription> b = event.subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    Subscription c = event.subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    event.fire(1);
    b.reset(); // destroyed
    a.reset();
    event.fire(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "c2"}));
    EXPECT_EQ(event.subscriberCount(), 1u);
    EXPECT_TRUE(c.active());
    EXPECT_FALSE(a.active());
}

TEST(Event, AMovedSubscriptionKeepsTheHandlerAndTheOldOneDoesNothing)
{
    Event<> event;
    int calls = 0;
    Subscription first = event.subscribe([&] { ++calls; });
    Subscription moved = std::move(first);
    first.reset(); // empty: must not remove the handler now held by `moved`
    event.fire();
    EXPECT_EQ(calls, 1);

    std::vector<Subscription> held;
    held.push_back(std::move(moved));
    held.push_back(event.subscribe([&] { calls += 10; }));
    held.reserve(100); // the vector moves its subscriptions
    event.fire();
    // 1 from before, plus 1 and 10: both handlers ran once although their handles had moved to new
    // storage.
    EXPECT_EQ(calls, 12);

    // Assigning over a subscription ends the one it held.
    held[0] = event.subscribe([&] { calls += 100; });
    event.fire();
    // 12 + 10 + 100: the handler that added 1 left with the handle that was overwritten.
    EXPECT_EQ(calls, 122);
    EXPECT_EQ(event.subscriberCount(), 2u);
    held.clear();
    EXPECT_EQ(event.subscriberCount(), 0u);
}

TEST(Event, HandlersMayEndSubscriptionsAndSubscribeDuringAFire)
{
    Event<> event;
    std::vector<std::string> calls;
    // Optionals declared ahead of the handlers, so that a handler can capture its own handle by
    // reference and end it.
    std::optional<Subscription> self, other, added;
    Subscription before = event.subscribe([&] { calls.push_back("before"); });
    self = event.subscribe([&] {
        calls.push_back("self");
        self.reset(); // its own std::function ends while it runs
        other.reset();
        added = event.subscribe([&] { calls.push_back("added"); });
        calls.push_back("self still running");
    });
    other = event.subscribe([&] { calls.push_back("other"); });
    Subscription after = event.subscribe([&] { calls.push_back("after"); });

    event.fire();
    // "other" ended before its turn and is skipped, while "added" joined too late for the fire in
    // progress.
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "self", "self still running", "after"}));
    calls.clear();
    event.fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after", "added"}));
}

TEST(Event, ASubscriptionMayOutliveItsEventAndTheEventMayEndDuringItsFire)
{
    Subscription kept;
    {
        Event<> event;
        kept = event.subscribe([] {});
        EXPECT_TRUE(kept.active());
    }
    EXPECT_FALSE(kept.active());
    kept.reset(); // must not touch the ended event

    auto owned = std::make_unique<Event<>>();
    int laterCalls = 0;
    // Destroys the event while its fire() is still on the stack, so fire() must not touch the
    // event's own members once this handler returns.
    Subscription ends = owned->subscribe([&] { owned.reset(); });
    Subscription later = owned->subscribe([&] { ++laterCalls; });
    owned->fire();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(laterCalls, 0); // a handler of an ended event is not called
    EXPECT_FALSE(later.active());
}

TEST(Event, FireSinceReachesEachSubscriberOnce)
{
    Event<int> event;
    std::vector<std::string> calls;
    Subscription a = event.subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    // A mark stands for the subscribers already reached, and 0 comes before all of them. Value 1
    // reaches a, 2 reaches nobody, 3 reaches just b because "gone" has ended, and 4 again reaches
    // nobody.
    Event<int>::Mark mark = event.fireSince(0, 1);
    mark = event.fireSince(mark, 2); // nobody new
    Subscription b = event.subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    std::optional<Subscription> gone = event.subscribe([&](int v) { calls.push_back("gone" + std::to_string(v)); });
    gone.reset();
    mark = event.fireSince(mark, 3);
    event.fireSince(mark, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b3"}));
}

TEST(Event, ClearEndsEverySubscription)
{
    Event<> event;
    int calls = 0;
    Subscription a = event.subscribe([&] { ++calls; });
    event.clear();
    event.fire();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(a.active());
    Subscription b = event.subscribe([&] { ++calls; });
    // The handle went stale at clear(), and resetting it must not be mistaken for ending a
    // subscription made since.
    a.reset(); // must not remove b
    event.fire();
    EXPECT_EQ(calls, 1);
}

} // namespace
