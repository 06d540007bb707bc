// Cutting the serial stream into messages: line ends of every kind, lines split across reads, and
// lines too long to be a reading.

#include "platform/serial/line_framer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Chunks of text go into a LineFramer, and the whole lines it hands to a callback are compared
// with the expected ones. The framer keeps an unfinished line between calls, so feedAll can be
// called repeatedly on one framer and carries on where the last call stopped. Tests that need a
// clean start make a new framer or call reset().
std::vector<std::string> feedAll(platform::serial::LineFramer& framer, std::initializer_list<std::string> chunks)
{
    std::vector<std::string> lines;
    for (const std::string& c : chunks)
        framer.feed(c, [&](const std::string& l) { lines.push_back(l); });
    return lines;
}

TEST(LineFramer, OneMessagePerLine)
{
    // An empty line is still a message, text without a line end yields none, and a \r\n pair split
    // between two chunks still counts as one line end.
    static const struct {
        std::initializer_list<std::string> chunks;
        std::vector<std::string> lines;
    } cases[] = {
        {{"12.5|7|20.4\n"}, {"12.5|7|20.4"}},
        {{"55.2\r\n56\r\n"}, {"55.2", "56"}},
        {{"12.", "5|7|2", "0.4\n"}, {"12.5|7|20.4"}},
        {{"\n\n"}, {"", ""}},
        {{"unfinished"}, {}},
        {{"a\r", "\nb\n"}, {"a", "b"}},
    };
    for (const auto& c : cases) {
        platform::serial::LineFramer framer;
        EXPECT_EQ(feedAll(framer, c.chunks), c.lines);
    }
}

TEST(LineFramer, ALineBeyondTheLimitIsDroppedAndTheNextOneArrives)
{
    platform::serial::LineFramer framer;
    const std::string longLine(platform::serial::LineFramer::kLimiteLinha + 1, 'x');
    // The line is one character over the limit and arrives in two pieces; the newline opening the
    // third chunk ends it, so "30" survives and one line, not two pieces, is counted as discarded.
    const auto lines = feedAll(framer, {longLine.substr(0, 600), longLine.substr(600), "\n30\n"});
    EXPECT_EQ(lines, std::vector<std::string>{"30"});
    EXPECT_EQ(framer.discarded(), 1u);
    const std::string atLimit(platform::serial::LineFramer::kLimiteLinha, 'y');
    EXPECT_EQ(feedAll(framer, {atLimit + "\n"}), std::vector<std::string>{atLimit});
}

TEST(LineFramer, StopsAtMaxLinesAndSaysWhatItTook)
{
    platform::serial::LineFramer framer;
    std::vector<std::string> lines;
    const auto keep = [&](const std::string& l) { lines.push_back(l); };
    // "1\n" is 2 bytes and "22\n" is 3, so 5 are taken; the caller must feed the rest again from
    // that offset, as the next call does.
    EXPECT_EQ(framer.feed("1\n22\n333\n4", keep, 2), 5u); // up to the end of "22"
    EXPECT_EQ(lines, (std::vector<std::string>{"1", "22"}));
    EXPECT_EQ(framer.feed("333\n4", keep, 2), 5u); // all of it: one line and an unfinished one
    EXPECT_EQ(lines.back(), "333");
    EXPECT_EQ(framer.sinceLineEnd(), 1u);
    framer.feed(std::string(5000, '\0'), keep);
    // The count runs on across calls: 1 for the "4" left over plus 5000 zero bytes, none of which
    // ends a line.
    EXPECT_EQ(framer.sinceLineEnd(), 5001u);
    EXPECT_EQ(lines.size(), 3u);
}

TEST(LineFramer, ResetForgetsTheUnfinishedLine)
{
    platform::serial::LineFramer framer;
    EXPECT_TRUE(feedAll(framer, {"12.5|7"}).empty());
    // Without the reset the two pieces would join into "12.5|7|20.4".
    framer.reset();
    EXPECT_EQ(feedAll(framer, {"|20.4\n"}), std::vector<std::string>{"|20.4"});
}

} // namespace
