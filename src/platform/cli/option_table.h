#pragma once
// A program's command line as one table: each option named once, with the name of its value, its
// help line and what it does with what it is given. One reader serves every program, so that the
// same mistake is worded alike everywhere and --help is written from the table.
//
// An option takes its value as "--name VALUE" or "--name=VALUE"; a value is never empty and, in the
// first form, never starts with "--" (that is the next option: the value was forgotten). "--help"
// and "-h" ask for the help wherever they stand; a mistake before them wins.

#include "platform/result.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::cli {

// What an option does with its value (empty for a flag); a failure is the mistake in one line.
using Take = std::function<Result<void>(const std::string& value)>;

// Whether a command line must give the option: missing, it is "option NAME is required".
enum class Required { No, Yes };

// One option of a program, as its table declares it.
struct Option {
    std::string name;      // "--data-dir"
    std::string valueName; // "DIR"; empty for a flag, which takes no value
    std::string help;      // one line; it is wrapped to the width of the help text, '\n' breaks it
    Take take;
    Required required = Required::No;
};

// What an option given twice means: the last one holds, or it is a mistake.
enum class Repeats { LastHolds, Refused };

// A program's whole command line: its forms, what it does, its options and its other arguments.
struct Table {
    // The program's forms, each shown after "Usage: " (the first) or under it.
    std::vector<std::string> usage;
    std::string about; // what the program does, shown before the options
    std::vector<Option> options;
    std::string after; // shown after the options, as it is
    // Arguments that are no option, one at a time in order; without it each one is a mistake.
    Take positional;
    Repeats repeats = Repeats::LastHolds; // refused: "option NAME is given twice"
};

enum class Outcome { Run, Help };

// Reads the arguments after the program's name into the table's options.
Result<Outcome> read(const Table& table, const std::vector<std::string>& args);

// The --help text: the forms, the about text, every option with its help line, then `after`.
std::string helpText(const Table& table);

// How a program stops after reading its command line: the help on standard output, status 0; a
// mistake as "PROGRAM: mistake", a blank line and the help on standard error, status 2.
int showHelp(const std::string& help);
int refuse(std::string_view program, std::string_view mistake, const std::string& help);

// Reads a program's arguments (argv after its name) into the table's options: the exit status when
// the command line stops the program (help or a mistake, printed as above), nothing when it runs.
std::optional<int> readArguments(std::string_view program, const Table& table, int argc, char** argv);

// A program's command line read into its options, or the request for help.
template <typename T>
struct Parsed {
    bool help = false;
    T options;
};

// The exit status when the command line stops the program (help or a mistake); nothing when it runs.
template <typename T>
std::optional<int> stopStatus(std::string_view program, const Result<Parsed<T>>& parsed, const std::string& help)
{
    if (!parsed)
        return refuse(program, parsed.message(), help);
    if (parsed->help)
        return showHelp(help);
    return std::nullopt;
}

// Takes for the common cases: the value stored as it is (a string, a path, or an optional of one),
// and a flag that sets a bool.
template <typename T>
Take store(T& target)
{
    return [&target](const std::string& value) -> Result<void> {
        target = value;
        return success();
    };
}
Take raise(bool& flag);

} // namespace platform::cli
