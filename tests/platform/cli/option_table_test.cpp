/*
 * Runs a small sample program's option table through read and helpText, and checks the values
 * taken, the exact error texts and the layout of the help. The options write by reference into a
 * Given, so it must outlive the table, and each case gets a fresh one. read takes the arguments in
 * order and ends in Run, in Help or in the first mistake it meets; a missing required option is
 * reported only when nothing else ended the reading before.
 */
#include "platform/cli/option_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::cli {
namespace {

// What the sample program below was given.
struct Given {
    // Has no value until --out is taken, which an empty string could not tell apart.
    std::optional<std::string> out;
    std::string level;
    bool quiet = false;
    std::vector<std::string> files;
};

// Without positional the table's handler stays unset, and a bare argument then becomes a mistake.
Table sample(Given& g, Repeats repeats = Repeats::LastHolds, bool positional = false)
{
    Table table;
    table.usage = {"sample --out DIR [options]", "sample --again"};
    table.about = "Does a sample thing.";
    table.options = {
        {"--out", "DIR", "where the results go", store(g.out), Required::Yes},
        {"--level", "N", "a level from 1 to 3",
         [&g](const std::string& v) -> Result<void> {
             // The check stands before the assignment, so a refused value leaves g.level as it
             // was. The error's text reaches the caller of read unchanged.
             if (v != "1" && v != "2" && v != "3")
                 return Error{"option --level needs 1, 2 or 3, not " + v};
             g.level = v;
             return success();
         }},
        {"--quiet", "", "say nothing", raise(g.quiet)},
    };
    table.after = "Exit status 0.\n";
    table.repeats = repeats;
    if (positional)
        table.positional = [&g](const std::string& v) -> Result<void> {
            g.files.push_back(v);
            return success();
        };
    return table;
}

TEST(OptionTable, ReadsValuesFlagsAndPositionals)
{
    static const struct {
        std::vector<std::string> args;
        const char* out;
        const char* level;
        bool quiet;
        std::vector<std::string> files;
    } cases[] = {
        {{"--out", "o", "--level", "2"}, "o", "2", false, {}},
        {{"--out=o", "--level=3", "--quiet"}, "o", "3", true, {}},
        {{"--out=a=b"}, "a=b", "", false, {}},                 // only the first '=' splits
        {{"--out", "-", "a.png", "-", "b"}, "-", "", false, {"a.png", "-", "b"}}, // "-" is a value, not an option
        {{"--out", "x", "--out", "y"}, "y", "", false, {}},     // the last one holds
    };
    for (const auto& c : cases) {
        Given g;
        const auto read = cli::read(sample(g, Repeats::LastHolds, true), c.args);
        ASSERT_TRUE(read.ok()) << c.args[0] << ": " << read.message();
        EXPECT_EQ(*read, Outcome::Run);
        EXPECT_EQ(g.out, c.out);
        EXPECT_EQ(g.level, c.level);
        EXPECT_EQ(g.quiet, c.quiet);
        EXPECT_EQ(g.files, c.files);
    }
}

TEST(OptionTable, NamesEachMistakeAlike)
{
    // Several cases hold two mistakes and so fix which one is told. "--colour=red" also lacks
    // --out, but the unknown option is named, because required options are checked last.
    static const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--out", "o", "--colour"}, "unknown option --colour"},
        {{"--colour=red"}, "unknown option --colour=red"},
        {{"-q"}, "unknown option -q"},
        {{"--out", "o", "--quiet=yes"}, "unknown option --quiet=yes"}, // a flag takes no value
        {{"--out"}, "option --out needs a value"},
        {{"--out", "--quiet"}, "option --out needs a value"},
        {{"--out="}, "option --out needs a value"},
        {{"--out", ""}, "option --out needs a value"},
        {{"--out", "o", "stray"}, "unexpected argument stray"},
        {{"--out", "o", "--out", "p"}, "option --out is given twice"},
        {{"--level", "9", "--bogus"}, "option --level needs 1, 2 or 3, not 9"}, // the take's own
        {{"--quiet"}, "option --out is required"},
        {{"--bogus", "--help"}, "unknown option --bogus"}, // a mistake before --help wins
    };
    for (const auto& c : cases) {
        Given g;
        // Repeats::Refused and no positional handler are what make the second --out and "stray"
        // mistakes; the table of the test above accepts both.
        const auto read = cli::read(sample(g, Repeats::Refused), c.args);
        ASSERT_FALSE(read.ok()) << c.error;
        EXPECT_EQ(read.message(), c.error);
    }
    // Both lists lack --out, and the second has an unknown option after -h: reading stops at the
    // help option, so "--bogus" is never judged.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"--level", "1", "-h", "--bogus"}}) {
        Given g;
        const auto read = cli::read(sample(g, Repeats::Refused), args); // help needs no required option either
        ASSERT_TRUE(read.ok()) << read.message();
        EXPECT_EQ(*read, Outcome::Help);
    }
}

TEST(OptionTable, HelpListsEveryOptionInOneColumn)
{
    Given g;
    Table table = sample(g);
    // At 28 characters this option is too long for the column, so it must not widen it. The column
    // stays at 13: two spaces, the 9 characters of "--out DIR" or "--level N", and two more. Its
    // help starts two spaces after it, and the wrapped line goes back to column 13.
    table.options.push_back({"--a-rather-long-option", "VALUE",
                             "whose help starts after it and wraps onto further lines under the column of the "
                             "others when it is longer than the width of the text, at a space",
                             store(g.level)});
    // The whole text is compared, so a single space more or less fails. The --help line is not in
    // the table; helpText adds it after the table's own options.
    EXPECT_EQ(helpText(table),
              "Usage: sample --out DIR [options]\n"
              "       sample --again\n"
              "\n"
              "Does a sample thing.\n"
              "\n"
              "Options:\n"
              "  --out DIR  where the results go\n"
              "  --level N  a level from 1 to 3\n"
              "  --quiet    say nothing\n"
              "  --a-rather-long-option VALUE  whose help starts after it and wraps onto further lines under the\n"
              "             column of the others when it is longer than the width of the text, at a space\n"
              "  --help     show this text\n"
              "\n"
              "Exit status 0.\n");
}

} // namespace
} // namespace platform::cli
