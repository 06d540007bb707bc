#include "engine/text_layout.h"

#include "platform/fonts.h"

#include <gtest/gtest.h>

namespace {

using engine::TextAlignment;

// Every character is 10 canvas units wide at font size 20 (an em of 17.2); lines are 24 apart.
const platform::FixedWidthMetrics kMetrics(10.0f / (20.0f * engine::kEmPerFontSize));

TEST(TextLayoutTest, AlignmentPlacesEachLineInTheBox)
{
    // Two lines, "abcd" (40 wide) and "ab" (20 wide), in a 100 x 100 box: 48 high in all.
    static const struct {
        TextAlignment alignment;
        float firstX, secondX, top;
    } cases[] = {
        {TextAlignment::TopLeft, 0, 0, 0},         {TextAlignment::Top, 30, 40, 0},
        {TextAlignment::TopRight, 60, 80, 0},      {TextAlignment::Left, 0, 0, 26},
        {TextAlignment::Centre, 30, 40, 26},       {TextAlignment::Right, 60, 80, 26},
        {TextAlignment::BottomLeft, 0, 0, 52},     {TextAlignment::Bottom, 30, 40, 52},
        {TextAlignment::BottomRight, 60, 80, 52},
    };
    for (const auto& c : cases) {
        const auto laid = engine::layoutText("abcd<br>ab", {20, c.alignment, true}, {100, 100}, kMetrics);
        ASSERT_EQ(laid.lines.size(), 2u);
        EXPECT_FLOAT_EQ(laid.lines[0].origin.x, c.firstX) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(laid.lines[1].origin.x, c.secondX) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(laid.lines[0].origin.y, c.top) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(laid.lines[1].origin.y, c.top + 24) << static_cast<int>(c.alignment);
    }
}

TEST(TextLayoutTest, RunsCarryTheirPlaceAndLinkAlongTheLine)
{
    const auto laid = engine::layoutText("ver <link=\"https://a.org\">aqui</link> já", {20, TextAlignment::Centre, false},
                                         {200, 24}, kMetrics);
    ASSERT_EQ(laid.lines.size(), 1u);
    const auto& line = laid.lines[0];
    EXPECT_FLOAT_EQ(line.width, 110); // 11 characters, "á" counted once
    EXPECT_FLOAT_EQ(line.origin.x, 45);
    ASSERT_EQ(line.runs.size(), 3u);
    EXPECT_EQ(line.runs[1].link, "https://a.org");
    EXPECT_FLOAT_EQ(line.runs[1].x, 40);
    EXPECT_FLOAT_EQ(line.runs[1].width, 40);
    EXPECT_FLOAT_EQ(line.runs[2].x, 80);
    // The baseline centres the glyphs' height (0.8 + 0.2 em) in the line.
    EXPECT_NEAR(line.baseline, (24 - 17.2f) / 2 + 0.8f * 17.2f, 1e-4);
}

TEST(TextLayoutTest, SpacesWhereALineBreaksTakeNoRoom)
{
    const auto laid = engine::layoutText("abc   def", {20, TextAlignment::TopRight, true}, {50, 100}, kMetrics);
    ASSERT_EQ(laid.lines.size(), 2u);
    EXPECT_FLOAT_EQ(laid.lines[0].width, 30);
    EXPECT_FLOAT_EQ(laid.lines[0].origin.x, 20); // right-aligned on "abc", not on its trailing spaces
    EXPECT_EQ(laid.lines[1].runs.at(0).text, "def");

    // Spaces that end the text and would reach past the box are dropped too.
    const auto end = engine::layoutText("abc  ", {20, TextAlignment::TopRight, true}, {30, 100}, kMetrics);
    ASSERT_EQ(end.lines.size(), 1u);
    EXPECT_FLOAT_EQ(end.lines[0].width, 30);
    EXPECT_FLOAT_EQ(end.lines[0].origin.x, 0);
}

TEST(TextLayoutTest, AMalformedByteIsDrawnAsOneGlyphOfItsOwn)
{
    static const struct {
        const char* text;
        std::u32string points;
    } cases[] = {
        {"j\xC3\xA1", U"j\u00E1"},
        {"a\x80" "b", U"a\u0080b"},             // a stray continuation does not join the letter before it
        {"\xC0\xAF", U"\u00C0\u00AF"},         // an overlong slash is two bytes, not "/"
        {"\xED\xA0\x80!", U"\u00ED\u00A0\u0080!"}, // nor is a surrogate one glyph
        {"\xE2\x82", U"\u00E2\u0082"},         // a cut sequence
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::decodeUtf8(c.text), c.points) << testing::PrintToString(std::string(c.text));
        const auto laid = engine::layoutText(c.text, {20, TextAlignment::TopLeft, false}, {200, 24}, kMetrics);
        ASSERT_EQ(laid.lines.size(), 1u);
        EXPECT_FLOAT_EQ(laid.lines[0].width, 10.0f * static_cast<float>(c.points.size()));
        EXPECT_EQ(laid.lines[0].runs.at(0).text, c.text) << "every byte is kept";
    }
}

} // namespace
