/*
 * Builds small node trees and checks where layout groups put their children and how a scroll view
 * moves a list fitted to its rows. Most tests let the scene of an engine fixture run the layout
 * pass; one applies a group directly on a loose node. The resulting canvas rects, whose y grows
 * downwards, are compared with sums worked out by hand. A group's stacking shows up in those rects
 * after it has run, so the tests finish their setup, run the pass and then read.
 */
#include "engine/canvas.h"
#include "engine/layout_group.h"
#include "engine/scroll_rect.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LayoutTest, AVerticalGroupStacksShownChildrenAndFitsItsHeight)
{
    enginetest::EngineFixture f;
    Node* canvas = f.scene().createNode("Canvas");
    canvas->addComponent<Canvas>();
    Node* list = canvas->createChild("lista");
    // The five pairs are lower anchor, upper anchor, pivot, size delta and anchored position. The
    // x anchors span 0 to 1, so the width is the parent's 1080 plus a delta of 0.
    list->rect() = {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 100}}; // full width, top-anchored
    auto& group = list->addComponent<LayoutGroup>();
    group.spacing = 10;
    // The last two values are top and bottom: the first row starts at 100 + 5 and 15 follows the
    // last row. The 20 on either side leaves 1080 - 40 = 1040 for a row.
    group.padding = {20, 20, 5, 15};
    group.controlChildWidth = true;
    group.fitContent = true;
    const float heights[] = {100, 50, 80};
    for (int i = 0; i < 3; ++i) {
        Node* row = list->createChild("row" + std::to_string(i));
        // The width of 300 gives way to controlChildWidth, while the heights stay as set here and
        // drive the stacking.
        row->rect().sizeDelta = {300, heights[i]};
    }
    list->child("row1")->setActive(false); // a hidden row takes no space

    f.scene().applyLayout();
    const Rect l = list->canvasRect();
    const Rect r0 = list->child("row0")->canvasRect();
    const Rect r2 = list->child("row2")->canvasRect();
    EXPECT_FLOAT_EQ(r0.x, 20);
    EXPECT_FLOAT_EQ(r0.y, 105);
    EXPECT_FLOAT_EQ(r0.width, 1080 - 40);
    // Hiding row1 drops its height and one gap: row2 lands at 215, where a shown row1 would push
    // it to 275.
    EXPECT_FLOAT_EQ(r2.y, 105 + 100 + 10);
    EXPECT_FLOAT_EQ(l.height, 5 + 100 + 10 + 80 + 15);
}

TEST(LayoutTest, AHorizontalGroupStacksLeftToRight)
{
    // With no scene to run a pass, this tree is laid out by calling apply() on the group itself.
    Node root("row");
    root.rect() = {{0, 0}, {0, 0}, {0, 0}, {1000, 200}, {0, 0}};
    auto& group = root.addComponent<LayoutGroup>();
    group.direction = LayoutDirection::Horizontal;
    group.spacing = 4;
    group.controlChildHeight = true;
    for (float w : {100.0f, 50.0f})
        root.createChild("cell")->rect().sizeDelta = {w, 10};
    group.apply();
    const Rect second = root.childAt(1)->canvasRect();
    // The second cell starts after the first cell's 100 and one gap of 4. Its own height of 10 is
    // replaced by the full 200 of the row.
    EXPECT_FLOAT_EQ(second.x, 104);
    EXPECT_FLOAT_EQ(second.height, 200);
}

TEST(LayoutTest, AFittedListScrollsToItsNormalizedPositions)
{
    enginetest::EngineFixture f;
    Node* canvas = f.scene().createNode("Canvas");
    canvas->addComponent<Canvas>();
    Node* view = canvas->createChild("view");
    view->rect() = {{0, 0}, {0, 0}, {0, 0}, {500, 400}, {0, 0}};
    auto& scroll = view->addComponent<ScrollRect>();
    Node* content = view->createChild("content");
    // The size delta is zero, so the height comes from fitContent: ten rows of 100 make 1000.
    content->rect() = {{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}};
    auto& group = content->addComponent<LayoutGroup>();
    group.fitContent = true;
    for (int i = 0; i < 10; ++i)
        content->createChild("row")->rect().sizeDelta = {500, 100};
    scroll.content = content;
    f.scene().applyLayout();

    EXPECT_FLOAT_EQ(content->canvasRect().height, 1000);
    // Position 1 is the top of the content and 0 its end. The distance to scroll is 1000 - 400 =
    // 600, so 0 puts the content at -600 and 0.5 at -300.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    scroll.setVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->canvasRect().y, -600);
    scroll.setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->canvasRect().y, -300);
}

TEST(LayoutTest, EveryChangeThatPlacesRectsIsLaidOutAgain)
{
    // Rects and layouts are kept from one pass to the next; each change below must show at once.
    static const struct {
        const char* change;
        void (*apply)(Node& list, Node& other);
        float row1Y; // where the second shown row lands afterwards
    } cases[] = {
        {"nothing", [](Node&, Node&) {}, 100},
        {"a row grows", [](Node& l, Node&) { l.childAt(0)->rect().sizeDelta.y = 150; }, 150},
        {"a row is hidden", [](Node& l, Node&) { l.childAt(0)->setActive(false); }, 40},
        {"rows swap", [](Node& l, Node&) { l.childAt(2)->setSiblingIndex(0); }, 60},
        {"a row is added first",
         [](Node& l, Node&) {
             // The new row is appended after the three existing ones, hence index 3. Once it is
             // first, the row of 100 comes second and starts at 70.
             l.createChild("new")->rect().sizeDelta = {10, 70};
             l.childAt(3)->setAsFirstSibling();
         },
         70},
        {"a row moves away", [](Node& l, Node& o) { l.childAt(0)->setParent(&o, KeepWorld::No); }, 40},
        {"the list moves down", [](Node& l, Node&) { l.rect().anchoredPosition.y = 500; }, 600},
    };
    // A fresh fixture for each case keeps one change from leaking into the next.
    for (const auto& c : cases) {
        enginetest::EngineFixture f;
        Node* canvas = f.scene().createNode("Canvas");
        canvas->addComponent<Canvas>();
        Node* other = canvas->createChild("other");
        Node* list = canvas->createChild("lista");
        // Without spacing or padding the second row starts exactly where the first ends, which is
        // why the expected y values are plain row heights.
        list->rect() = {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0}};
        list->addComponent<LayoutGroup>().fitContent = true;
        for (float h : {100.0f, 40.0f, 60.0f})
            list->createChild("row")->rect().sizeDelta = {300, h};
        f.scene().applyLayout();
        f.scene().applyLayout(); // an unchanged tree: the same places
        ASSERT_FLOAT_EQ(list->childAt(1)->canvasRect().y, 100) << c.change;

        c.apply(*list, *other);
        f.scene().applyLayout();
        std::vector<Node*> shown;
        for (std::size_t i = 0; i < list->childCount(); ++i)
            if (list->childAt(i)->activeSelf())
                shown.push_back(list->childAt(i));
        ASSERT_GE(shown.size(), 2u) << c.change;
        EXPECT_FLOAT_EQ(shown[1]->canvasRect().y, c.row1Y) << c.change;
        // The list has to follow its rows too: with the first row hidden it shrinks from 200 to 40
        // + 60 = 100.
        float height = 0;
        for (Node* n : shown)
            height += n->rectPart()->sizeDelta.y;
        EXPECT_FLOAT_EQ(list->canvasRect().height, height) << c.change;
    }
}
