/*
 * Checks that ActionList runs its actions in the order they were added and that replace drops
 * whatever was there before. An invoke works on the list as it stood at the call, so an action may
 * change its own list while it runs. Signal is checked to hand its argument on.
 */
#include "engine/action_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ActionList;

TEST(ActionListTest, ReplaceLeavesExactlyOneActionHoweverOftenAPageIsFilled)
{
    ActionList list;
    std::vector<std::string> ran;
    // With add, three fills would leave three actions; with replace only the last, fill2, is left.
    for (int fill = 0; fill < 3; ++fill)
        list.replace([&ran, fill] { ran.push_back("fill" + std::to_string(fill)); });
    EXPECT_EQ(list.size(), 1u);
    list.invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"fill2"}));
}

TEST(ActionListTest, AddStacksInOrderAndClearEmpties)
{
    ActionList list;
    std::string order;
    list.add([&] { order += "a"; });
    list.add([&] { order += "b"; });
    list.add(nullptr); // an empty action is not kept
    EXPECT_EQ(list.size(), 2u);
    list.invoke();
    EXPECT_EQ(order, "ab");
    list.clear();
    list.invoke();
    EXPECT_EQ(order, "ab");
    EXPECT_TRUE(list.empty());
}

TEST(ActionListTest, AnActionMayReplaceItsOwnListWhileRunning)
{
    ActionList list;
    int first = 0, second = 0;
    list.add([&] {
        ++first;
        list.replace([&] { ++second; });
    });
    // Still runs in the first invoke although the action before it has replaced the list, so first
    // reaches 2.
    list.add([&] { ++first; });
    list.invoke(); // runs the list as it was when invoked
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
    list.invoke();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST(ActionListTest, SignalPassesItsArguments)
{
    engine::Signal<bool> changed;
    std::vector<bool> seen;
    changed.add([&](bool on) { seen.push_back(on); });
    changed.invoke(true);
    changed.invoke(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}
