/*
 * Pins down the script language by handing text to parseScript and comparing either the resulting
 * commands or the exact error message. Accepted and rejected lines sit in tables, and each row is
 * parsed on its own, so rows can be added or reordered freely. Nothing is executed here: no screen
 * or runner is needed, and paths such as "p" need not name a real node. Commands that a host adds
 * are passed to parseScript as a second argument, and the last test covers that route.
 */
#include "runner/script.h"

#include <gtest/gtest.h>

namespace vilmora {
namespace {

using Kind = Command::Kind;
using CondKind = Condition::Kind;

TEST(ScriptParser, ReadsEachCommand)
{
    // Each row spells out every compared field, including those its command does not use, so a
    // field left over or filled by mistake shows up. A waitfor without a time gets 10 seconds,
    // while "waitfor p disabled 3" gets 3. The C++ escapes hide the script's own: the row for
    // "say" reaches the parser with backslashes before its inner quotes, and the parser must
    // remove those.
    static const struct {
        const char* line;
        Kind kind;
        const char* path;
        const char* text;
        CondKind condition;
        long long frames;
        double seconds;
    } cases[] = {
        {"tap bt_ok", Kind::Tap, "bt_ok", "", CondKind::Shown, 0, 0},
        {"tap \"Canvas/a b\"", Kind::Tap, "Canvas/a b", "", CondKind::Shown, 0, 0},
        {"type campo \"say \\\"hi\\\" \\\\ now\"", Kind::Type, "campo", "say \"hi\" \\ now", CondKind::Shown, 0, 0},
        {"type campo ABC12", Kind::Type, "campo", "ABC12", CondKind::Shown, 0, 0},
        {"frames 12", Kind::Frames, "", "", CondKind::Shown, 12, 0},
        {"wait 0.25", Kind::Wait, "", "", CondKind::Shown, 0, 0.25},
        {"expect p shown", Kind::Expect, "p", "", CondKind::Shown, 0, 10},
        {"expect p hidden", Kind::Expect, "p", "", CondKind::Hidden, 0, 10},
        {"expect p text \"Não\"", Kind::Expect, "p", "Não", CondKind::TextEquals, 0, 10},
        {"expect p contains \"a\\nb\"", Kind::Expect, "p", "a\nb", CondKind::TextContains, 0, 10},
        {"waitfor p shown", Kind::WaitFor, "p", "", CondKind::Shown, 0, 10},
        {"waitfor p disabled 3", Kind::WaitFor, "p", "", CondKind::Disabled, 0, 3},
        {"expect p enabled", Kind::Expect, "p", "", CondKind::Enabled, 0, 10},
        {"waitfor p text \"0:00\" 2.5", Kind::WaitFor, "p", "0:00", CondKind::TextEquals, 0, 2.5},
        {"  dump out/scene.json   # trailing comment", Kind::Dump, "", "out/scene.json", CondKind::Shown, 0, 0},
        {"quit", Kind::Quit, "", "", CondKind::Shown, 0, 0},
    };
    for (const auto& c : cases) {
        auto parsed = parseScript(c.line);
        ASSERT_TRUE(parsed) << c.line << ": " << parsed.message();
        // A trailing comment or leading blanks must not produce a second command, and front()
        // below needs a non-empty list.
        ASSERT_EQ(parsed->size(), 1u) << c.line;
        const Command& got = parsed->front();
        EXPECT_EQ(got.kind, c.kind) << c.line;
        EXPECT_EQ(got.path, c.path) << c.line;
        // The text lives in one of two places: type and dump keep it in the command itself, the
        // conditions of expect and waitfor keep it in condition.text. For the remaining commands
        // condition.text is read and must be empty.
        EXPECT_EQ(got.kind == Kind::Type || got.kind == Kind::Dump ? got.text : got.condition.text, c.text) << c.line;
        EXPECT_EQ(got.condition.kind, c.condition) << c.line;
        EXPECT_EQ(got.frames, c.frames) << c.line;
        // The time is compared for wait and waitfor alone, so the seconds given in the other rows
        // have no effect on the result.
        if (c.kind == Kind::Wait || c.kind == Kind::WaitFor) {
            EXPECT_DOUBLE_EQ(got.seconds, c.seconds) << c.line;
        }
    }
}

TEST(ScriptParser, DragTakesSignedOffsetsAndOptionalSeconds)
{
    // Leaving out the time gives kDefaultDragSeconds, but an explicit 0 is a valid time of its own
    // and must not be replaced by the default, as the last row checks.
    static const struct {
        const char* line;
        double dx, dy, seconds;
    } cases[] = {
        {"drag menu 0 -300", 0, -300, kDefaultDragSeconds},
        {"drag menu/lista 12.5 40 1", 12.5, 40, 1},
        {"drag menu -5 0 0", -5, 0, 0},
    };
    for (const auto& c : cases) {
        auto parsed = parseScript(c.line);
        ASSERT_TRUE(parsed) << c.line << ": " << parsed.message();
        const Command& got = parsed->front();
        EXPECT_EQ(got.kind, Kind::Drag) << c.line;
        EXPECT_DOUBLE_EQ(got.dx, c.dx) << c.line;
        EXPECT_DOUBLE_EQ(got.dy, c.dy) << c.line;
        EXPECT_DOUBLE_EQ(got.seconds, c.seconds) << c.line;
    }
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndKeepsLineNumbers)
{
    // One input mixes a byte order mark, both kinds of line ending, blank lines and comments.
    // Counting gives: 1 the comment, 2 empty, 3 blanks, 4 "tap a", 5 the indented comment, 6 the
    // expect. The '#' right after \xBF also ends that escape; a letter from a to f there would be
    // taken as another hex digit.
    auto parsed = parseScript("\xEF\xBB\xBF# start\r\n\r\n   \ntap a\r\n\t# indented comment\nexpect a text \"#not a comment\"");
    ASSERT_TRUE(parsed) << parsed.message();
    ASSERT_EQ(parsed->size(), 2u);
    EXPECT_EQ((*parsed)[0].lineNumber, 4);
    // The stored line has lost its carriage return, otherwise it would turn up in reports.
    EXPECT_EQ((*parsed)[0].line, "tap a");
    EXPECT_EQ((*parsed)[1].lineNumber, 6);
    // Inside double quotes a '#' is ordinary text and starts no comment.
    EXPECT_EQ((*parsed)[1].condition.text, "#not a comment");
    // An empty script is a success with no commands, not an error.
    EXPECT_TRUE(parseScript("")->empty());
}

TEST(ScriptParser, NamesTheBadLineAndWhy)
{
    // Every message has the form "line N: reason: the line itself". Where a line has several
    // faults the row fixes which one is named: "waitfor a contains Novo jogo" complains about the
    // missing quotes, not about the extra word. The frame count with twenty digits does not fit a
    // long long and must be refused like any other non-number, and "inf" and "nan" are refused
    // although the standard conversion functions accept them.
    static const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"tap a\njump b", "line 2: unknown command 'jump': jump b"},
        {"tap", "line 1: expected: tap PATH: tap"},
        {"tap a b", "line 1: expected: tap PATH: tap a b"},
        {"tap \"\"", "line 1: empty path: tap \"\""},
        {"type a", "line 1: expected: type PATH TEXT: type a"},
        {"frames -1", "line 1: frames needs a whole number of frames, not '-1': frames -1"},
        {"frames 2.5", "line 1: frames needs a whole number of frames, not '2.5': frames 2.5"},
        {"frames 99999999999999999999", "line 1: frames needs a whole number of frames, not '99999999999999999999': frames 99999999999999999999"},
        {"wait soon", "line 1: wait needs a number of seconds, not 'soon': wait soon"},
        {"wait inf", "line 1: wait needs a number of seconds, not 'inf': wait inf"},
        {"expect a", "line 1: missing condition (shown, hidden, enabled, disabled, text \"...\" or contains \"...\"): expect a"},
        {"expect a visible", "line 1: unknown condition 'visible' (shown, hidden, enabled, disabled, text \"...\" or contains \"...\"): expect a visible"},
        {"expect a text", "line 1: condition text needs a text: expect a text"},
        {"expect a text Nope", "line 1: condition text needs its text in double quotes, not 'Nope': expect a text Nope"},
        {"waitfor a contains Novo jogo", "line 1: condition contains needs its text in double quotes, not 'Novo': waitfor a contains Novo jogo"},
        {"expect a shown 3", "line 1: unexpected '3' after the condition: expect a shown 3"},
        {"waitfor a shown x", "line 1: waitfor needs a number of seconds, not 'x': waitfor a shown x"},
        {"waitfor a shown 1 2", "line 1: unexpected '2' after the condition: waitfor a shown 1 2"},
        {"expect a text \"open", "line 1: unterminated quoted text: expect a text \"open"},
        {"expect a text \"x\\q\"", "line 1: unknown escape \\q: expect a text \"x\\q\""},
        {"expect a text \"x\"y", "line 1: text right after a closing quote: expect a text \"x\"y"},
        {"tap a\"b\"", "line 1: a quote inside a word: tap a\"b\""},
        {"\"tap\" a", "line 1: a command must not be quoted: \"tap\" a"},
        {"quit now", "line 1: expected: quit: quit now"},
        {"screenshot a.png", "line 1: screenshot needs the window: run without --headless (under xvfb-run -a where "
                             "there is no display): screenshot a.png"},
        {"drag a 10", "line 1: expected: drag PATH DX DY [SECONDS]: drag a 10"},
        {"drag a 1 2 3 4", "line 1: expected: drag PATH DX DY [SECONDS]: drag a 1 2 3 4"},
        {"drag a left 2", "line 1: drag needs numbers for DX and DY, not 'left': drag a left 2"},
        {"drag a 0 nan", "line 1: drag needs numbers for DX and DY, not 'nan': drag a 0 nan"},
        {"drag a 0 5 -1", "line 1: drag needs a number of seconds, not '-1': drag a 0 5 -1"},
        {"drag \"\" 0 5", "line 1: empty path: drag \"\" 0 5"},
    };
    for (const auto& c : cases) {
        auto parsed = parseScript(c.script);
        ASSERT_FALSE(parsed) << c.script;
        EXPECT_EQ(parsed.message(), c.error);
    }
}

TEST(ScriptParser, HostCommandsCheckTheirArgumentCount)
{
    // With this entry "screenshot" parses as an Extra command; without it the same word gives the
    // error about the window in the table above. The std::less<> comparator lets the map be
    // searched with a string_view without building a std::string first.
    const std::map<std::string, ArgumentCount, std::less<>> extra{{"screenshot", {1, 1}}};
    auto good = parseScript("screenshot \"menu 1.png\"", extra);
    ASSERT_TRUE(good) << good.message();
    EXPECT_EQ(good->front().kind, Kind::Extra);
    // The quoted name holds a space and must still arrive as one argument, without its quotes.
    EXPECT_EQ(good->front().arguments, std::vector<std::string>{"menu 1.png"});

    // The count is checked while parsing, so a wrong call is reported before the host's function
    // could be reached.
    auto bad = parseScript("screenshot", extra);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.message(), "line 1: screenshot takes 1 argument(s), not 0: screenshot");
}

} // namespace
} // namespace vilmora
