#include "platform/cli/option_table.h"

#include <algorithm>
#include <iostream>
#include <set>

namespace platform::cli {

namespace {

constexpr std::size_t kWidth = 100;      // characters a help line may take
constexpr std::size_t kWidestLabel = 24; // a longer "--name VALUE" puts its help after it, not in the column

const Option kHelp{"--help", "", "show this text", {}};

const Option* find(const Table& table, std::string_view name)
{
    const auto found = std::find_if(table.options.begin(), table.options.end(),
                                    [name](const Option& option) { return option.name == name; });
    return found == table.options.end() ? nullptr : &*found;
}

std::string label(const Option& option)
{
    return option.valueName.empty() ? option.name : option.name + " " + option.valueName;
}

// `text` wrapped at word boundaries; the first line goes on after `start` characters, the others are
// indented to `column`.
std::string wrapped(std::string_view text, std::size_t start, std::size_t column)
{
    std::string out;
    std::size_t used = start;
    bool lineEmpty = true;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n' || text[at] == ' ') {
            if (text[at] == '\n') {
                out += "\n" + std::string(column, ' ');
                used = column;
                lineEmpty = true;
            }
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string_view word = text.substr(at, end - at);
        if (!lineEmpty && used + 1 + word.size() > kWidth) {
            out += "\n" + std::string(column, ' ');
            used = column;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++used;
        }
        out += word;
        used += word.size();
        lineEmpty = false;
        at = end;
    }
    return out;
}

} // namespace

Result<Outcome> read(const Table& table, const std::vector<std::string>& args)
{
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h")
            return Outcome::Help;
        if (!arg.starts_with("-") || arg == "-") {
            if (!table.positional)
                return Error{"unexpected argument " + arg};
            VILMORA_TRY(table.positional(arg));
            continue;
        }
        const auto equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const Option* option = find(table, name);
        const bool flag = option && option->valueName.empty();
        if (!option || (flag && equals != std::string::npos))
            return Error{"unknown option " + arg};
        std::string value;
        if (!flag) {
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < args.size() && !args[i + 1].starts_with("--"))
                value = args[++i];
            if (value.empty())
                return Error{"option " + name + " needs a value"};
        }
        if (!given.insert(name).second && table.repeats == Repeats::Refused)
            return Error{"option " + name + " is given twice"};
        VILMORA_TRY(option->take(value));
    }
    for (const Option& option : table.options)
        if (option.required == Required::Yes && !given.count(option.name))
            return Error{"option " + option.name + " is required"};
    return Outcome::Run;
}

std::string helpText(const Table& table)
{
    std::string text;
    for (std::size_t i = 0; i < table.usage.size(); ++i)
        text += (i == 0 ? "Usage: " : "       ") + table.usage[i] + "\n";
    if (!table.about.empty())
        text += "\n" + table.about + (table.about.ends_with('\n') ? "" : "\n");

    std::vector<const Option*> rows;
    for (const Option& option : table.options)
        rows.push_back(&option);
    rows.push_back(&kHelp);
    std::size_t widest = 0;
    for (const Option* option : rows)
        if (const auto size = label(*option).size(); size <= kWidestLabel)
            widest = std::max(widest, size);
    const std::size_t column = 2 + widest + 2;

    text += "\nOptions:\n";
    for (const Option* option : rows) {
        const std::string row = "  " + label(*option);
        const std::string gap(row.size() < column ? column - row.size() : 2, ' ');
        text += row + gap + wrapped(option->help, row.size() + gap.size(), column) + "\n";
    }
    if (!table.after.empty())
        text += "\n" + table.after;
    return text;
}

int showHelp(const std::string& help)
{
    std::cout << help;
    return 0;
}

int refuse(std::string_view program, std::string_view mistake, const std::string& help)
{
    std::cerr << program << ": " << mistake << "\n\n" << help;
    return 2;
}

std::optional<int> readArguments(std::string_view program, const Table& table, int argc, char** argv)
{
    const auto outcome = read(table, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (!outcome)
        return refuse(program, outcome.message(), helpText(table));
    if (*outcome == Outcome::Help)
        return showHelp(helpText(table));
    return std::nullopt;
}

Take raise(bool& flag)
{
    return [&flag](const std::string&) -> Result<void> {
        flag = true;
        return success();
    };
}

} // namespace platform::cli
