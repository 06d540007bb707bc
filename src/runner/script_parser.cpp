/*
 * Turns script text into a list of Command values and describes the language for the help text.
 * The text is cut into lines, a line into tokens, and the first token is looked up among the
 * built-in commands, then the host's extra ones, then those known to need a host. A built-in
 * command's table row holds its argument limits and the function that fills in the Command, so a
 * new command needs a row and a reader. The first bad line ends the parse, and its error gains the
 * line number and text on the way out. The last functions go the other way, from values to script
 * notation.
 */
#include "runner/script.h"

#include <charconv>
#include <iterator>
#include <cmath>
#include <optional>

namespace vilmora {

namespace {

struct Token {
    std::string text;
    // Kept because the quotes themselves are dropped: it tells the keyword shown from the text
    // "shown", and lets "" stand as an empty argument.
    bool quoted = false;
};

// Splits a line into words and quoted strings; stops at a '#' that starts a word.
platform::Result<std::vector<Token>> tokenize(std::string_view line)
{
    // For example, `type campo "say \"hi\" #1"` gives three tokens: type, campo and say "hi" #1,
    // the last one marked as quoted.
    std::vector<Token> tokens;
    std::size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        // Tested only where a token would start, so `a#b` stays one word and a '#' inside quotes
        // is plain text.
        if (line[i] == '#')
            break;
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            // The loop below ends both at the closing quote and at the end of the line; this flag
            // tells the two apart.
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    token.text += c;
                    continue;
                }
                // A backslash as the last character has nothing to escape. Leaving the loop here
                // keeps `closed` false, so the line is reported as unterminated.
                if (i >= line.size())
                    break;
                const char e = line[i++];
                if (e == '"' || e == '\\')
                    token.text += e;
                else if (e == 'n')
                    token.text += '\n';
                else
                    return platform::Error{std::string("unknown escape \\") + e};
            }
            if (!closed)
                return platform::Error{"unterminated quoted text"};
            // Without this check `"a"b` would quietly become two tokens and shift the arguments
            // that follow.
            if (i < line.size() && !isSpace(line[i]))
                return platform::Error{"text right after a closing quote"};
        } else {
            while (i < line.size() && !isSpace(line[i])) {
                if (line[i] == '"')
                    return platform::Error{"a quote inside a word"};
                token.text += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// The whole text must be digits that fit: "12a" stops before the end, "" has no number, "-1" is
// negative and an overflowing value sets the error code. Zero is accepted. from_chars also refuses
// a leading blank or '+'.
std::optional<long long> wholeNumber(const std::string& text)
{
    long long value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0)
        return std::nullopt;
    return value;
}

// from_chars ignores the locale, so "0.5" reads the same everywhere and "0,5" is refused. It does
// accept "inf" and "nan", hence the isfinite test. Zero is allowed.
std::optional<double> secondsValue(const std::string& text)
{
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

// Reads a condition from tokens[at...]; returns how many tokens it used.
platform::Result<std::size_t> parseCondition(const std::vector<Token>& tokens, std::size_t at, Condition& out)
{
    // The argument limits of expect and waitfor admit a line with a path alone, so the missing
    // condition has to be caught here.
    if (at >= tokens.size())
        return platform::Error{"missing condition (shown, hidden, enabled, disabled, text \"...\" or contains \"...\")"};
    const std::string& word = tokens[at].text;
    // Keywords count only when unquoted, so `expect a "shown"` ends as an unknown condition.
    if (!tokens[at].quoted && word == "shown") {
        out.kind = Condition::Kind::Shown;
        return std::size_t{1};
    }
    if (!tokens[at].quoted && word == "hidden") {
        out.kind = Condition::Kind::Hidden;
        return std::size_t{1};
    }
    if (!tokens[at].quoted && (word == "enabled" || word == "disabled")) {
        out.kind = word == "enabled" ? Condition::Kind::Enabled : Condition::Kind::Disabled;
        return std::size_t{1};
    }
    if (!tokens[at].quoted && (word == "text" || word == "contains")) {
        if (at + 1 >= tokens.size())
            return platform::Error{"condition " + word + " needs a text"};
        // Requiring quotes turns `text Ola mundo` into an error that names 'Ola', instead of
        // comparing with the first word and stumbling over the second.
        if (!tokens[at + 1].quoted)
            return platform::Error{"condition " + word + " needs its text in double quotes, not '" + tokens[at + 1].text
                                   + "'"};
        out.kind = word == "text" ? Condition::Kind::TextEquals : Condition::Kind::TextContains;
        out.text = tokens[at + 1].text;
        // Two tokens are used, the keyword and its text; the caller adds this to its position to
        // find what follows.
        return std::size_t{2};
    }
    return platform::Error{"unknown condition '" + word + "' (shown, hidden, enabled, disabled, text \"...\" or contains \"...\")"};
}

// Differs from secondsValue only in accepting negative numbers, since a drag may go either way
// along an axis: "-120.5" is valid.
std::optional<double> offsetValue(const std::string& text)
{
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

using Tokens = std::vector<Token>;

// Like the other readers, this indexes the tokens without checking, because parseLine has already
// compared the argument count with the table row. Token 0 is the command word, so the arguments
// start at 1. An empty path is refused by parseLine afterwards.
platform::Result<void> readTap(const Tokens& t, Command& c)
{
    c.kind = Command::Kind::Tap;
    c.path = t[1].text;
    return platform::success();
}

platform::Result<void> readType(const Tokens& t, Command& c)
{
    c.kind = Command::Kind::Type;
    c.path = t[1].text;
    c.text = t[2].text;
    return platform::success();
}

platform::Result<void> readDrag(const Tokens& t, Command& c)
{
    c.kind = Command::Kind::Drag;
    c.path = t[1].text;
    const auto dx = offsetValue(t[2].text);
    const auto dy = offsetValue(t[3].text);
    // Names the first offending argument: when DX was read, the fault is in DY at index 3,
    // otherwise in DX at index 2. `drag p x y` therefore complains about 'x'.
    if (!dx || !dy)
        return platform::Error{"drag needs numbers for DX and DY, not '" + t[dx ? 3 : 2].text + "'"};
    c.dx = *dx;
    c.dy = *dy;
    c.seconds = kDefaultDragSeconds;
    // Four tokens are the command word and its three required arguments; a fifth is the optional
    // duration, which replaces the default.
    if (t.size() > 4) {
        const auto s = secondsValue(t[4].text);
        if (!s)
            return platform::Error{"drag needs a number of seconds, not '" + t[4].text + "'"};
        c.seconds = *s;
    }
    return platform::success();
}

platform::Result<void> readFrames(const Tokens& t, Command& c)
{
    const auto n = wholeNumber(t[1].text);
    if (!n)
        return platform::Error{"frames needs a whole number of frames, not '" + t[1].text + "'"};
    c.kind = Command::Kind::Frames;
    c.frames = *n;
    return platform::success();
}

platform::Result<void> readWait(const Tokens& t, Command& c)
{
    const auto s = secondsValue(t[1].text);
    if (!s)
        return platform::Error{"wait needs a number of seconds, not '" + t[1].text + "'"};
    c.kind = Command::Kind::Wait;
    c.seconds = *s;
    return platform::success();
}

// expect and waitfor: PATH CONDITION, and for waitfor the seconds it may take.
platform::Result<void> readCheck(const Tokens& t, Command& c)
{
    // Two table rows share this reader, which tells them apart by the name parseLine stored before
    // the call.
    const bool waitFor = c.name == "waitfor";
    c.kind = waitFor ? Command::Kind::WaitFor : Command::Kind::Expect;
    c.path = t[1].text;
    // Index of the first token after the condition. In `waitfor a text "x" 5` the condition starts
    // at 2 and uses 2 tokens, so this is 4 and points at the 5; once the seconds are read it
    // equals the token count and nothing is left over.
    std::size_t next = 2 + VILMORA_TRY(parseCondition(t, 2, c.condition));
    c.seconds = kDefaultWaitForSeconds;
    if (waitFor && next < t.size()) {
        const auto s = secondsValue(t[next].text);
        if (!s)
            return platform::Error{"waitfor needs a number of seconds, not '" + t[next].text + "'"};
        c.seconds = *s;
        ++next;
    }
    // These commands have no upper argument limit in the table, so surplus tokens must be caught
    // here. It also refuses seconds after expect, as in `expect a shown 5`.
    if (next < t.size())
        return platform::Error{"unexpected '" + t[next].text + "' after the condition"};
    return platform::success();
}

platform::Result<void> readDump(const Tokens& t, Command& c)
{
    c.kind = Command::Kind::Dump;
    c.text = t[1].text;
    // `dump ""` passes the argument count, since an empty quoted text is a token, and the empty
    // path check in parseLine does not cover a file name.
    if (c.text.empty())
        return platform::Error{"empty file name"};
    return platform::success();
}

platform::Result<void> readQuit(const Tokens&, Command& c)
{
    c.kind = Command::Kind::Quit;
    return platform::success();
}

// The largest size_t, so the "too many arguments" comparison can never be true; the reader has to
// check the end of the line itself.
constexpr std::size_t kAny = static_cast<std::size_t>(-1);

struct Builtin {
    std::string_view name;
    // The usage text is more than help: parseLine quotes it in errors and searches it for " PATH"
    // to decide whether an empty path is a mistake.
    CommandHelp help;
    ArgumentCount arguments; // outside it the line fails with "expected: <usage>"
    // Called only once the argument count is within the limits, and may index the tokens on that
    // basis.
    platform::Result<void> (*read)(const Tokens& tokens, Command& command);
};

// The language's own commands, in the order --help lists them.
constexpr Builtin kBuiltins[] = {
    {"tap", {"tap PATH", "press and release at the centre of the node (3D objects where the camera draws it)", {}, {}}, {1, 1}, readTap},
    {"type", {"type PATH TEXT", "enter TEXT into an input field (focus, text, end of edit)", {}, {}}, {2, 2}, readType},
    {"drag", {"drag PATH DX DY [SECONDS]", "press at the node's centre, move by (DX, DY) over SECONDS (0.3) "
              "in frame steps, release", {}, {}}, {3, 4}, readDrag},
    {"frames", {"frames N", "run N frames", {}, {}}, {1, 1}, readFrames},
    {"wait", {"wait SECONDS", "run frames until SECONDS of app time have passed", {}, {}}, {1, 1}, readWait},
    {"expect", {"expect PATH CONDITION", "check once: shown, hidden, enabled, disabled, text \"...\" or contains \"...\"", {}, {}},
     {1, kAny}, readCheck},
    {"waitfor", {"waitfor PATH CONDITION [SECONDS]", "run frames until it holds; fail after SECONDS of real "
                 "time (10)", {}, {}}, {1, kAny}, readCheck},
    {"dump", {"dump FILE", "write the scene dump as JSON (relative to the working folder)", {}, {}}, {1, 1}, readDump},
    {"quit", {"quit", "end the script here", {}, {}}, {0, 0}, readQuit},
};

// Commands a host supplies; where it does not, a line naming one says what it needs.
constexpr CommandHelp kHostCommands[] = {
    {"screenshot FILE.png", "save what the window shows as a PNG file", "the window",
     "run without --headless (under xvfb-run -a where there is no display)"},
    {"location LAT LON [ACCURACY_M]", "move the device to a latitude and longitude, accuracy in metres (5)",
     "the app's location service", "run the script with the vilmora program"},
    {"target NAME tracked|extended|limited|lost [X Y Z]", "report a status for the image target NAME (at X Y Z "
     "metres from the camera)", "the scripted AR engine", "run with --ar-engine fake"},
    {"vbutton NAME pressed|released", "press or release the virtual button NAME", "the scripted AR engine",
     "run with --ar-engine fake"},
};

// A usage without a blank, such as "quit", is returned whole, because find then gives npos and
// substr stops at the end.
std::string_view commandWord(std::string_view usage)
{
    return usage.substr(0, usage.find(' '));
}

// Expects at least one token; parseScript skips lines without any. Built-in commands are tried
// first, so an extra command with the same name as one of them is never reached.
platform::Result<Command> parseLine(const Tokens& t, const std::map<std::string, ArgumentCount, std::less<>>& extra)
{
    Command c;
    c.name = t[0].text;
    const std::size_t args = t.size() - 1;
    if (t[0].quoted)
        return platform::Error{"a command must not be quoted"};

    for (const Builtin& builtin : kBuiltins) {
        if (builtin.name != c.name)
            continue;
        if (args < builtin.arguments.min || args > builtin.arguments.max)
            return platform::Error{"expected: " + std::string(builtin.help.usage)};
        VILMORA_TRY(builtin.read(t, c));
        // The leading blank makes this match PATH as an argument in the usage. It runs after the
        // reader because that is what fills in c.path.
        if (builtin.help.usage.find(" PATH") != std::string_view::npos && c.path.empty())
            return platform::Error{"empty path"};
        return c;
    }
    if (auto found = extra.find(c.name); found != extra.end()) {
        // The upper limit is mentioned only when it differs from the lower one: limits of 2 and 3
        // give "takes 2 to 3 argument(s)", equal limits of 1 give "takes 1 argument(s)".
        if (args < found->second.min || args > found->second.max)
            return platform::Error{c.name + " takes " + std::to_string(found->second.min)
                                   + (found->second.max == found->second.min
                                          ? std::string()
                                          : " to " + std::to_string(found->second.max))
                                   + " argument(s), not " + std::to_string(args)};
        c.kind = Command::Kind::Extra;
        // Only the texts are passed on; whether an argument was quoted is lost, though "" still
        // arrives as an empty string.
        for (std::size_t i = 1; i < t.size(); ++i)
            c.arguments.push_back(t[i].text);
        return c;
    }
    // Has to follow the search in `extra`: a command the host did register would otherwise be
    // reported as lacking its host.
    for (const CommandHelp& host : kHostCommands)
        if (commandWord(host.usage) == c.name)
            return platform::Error{c.name + " needs " + std::string(host.needs) + ": " + std::string(host.how)};
    return platform::Error{"unknown command '" + c.name + "'"};
}

} // namespace

platform::Result<std::vector<Command>> parseScript(std::string_view text,
                                                   const std::map<std::string, ArgumentCount, std::less<>>& extra)
{
    // A UTF-8 byte order mark would otherwise stick to the first word and make its command
    // unknown.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<Command> commands;
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline. The npos case is needed because npos + 1 wraps to 0,
        // which would remove nothing and repeat the line forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Drops the rest of a CRLF ending. The tokenizer does not treat '\r' as a blank, so it
        // would become part of the last word.
        if (line.ends_with('\r'))
            line.remove_suffix(1);

        auto tokens = tokenize(line);
        auto failure = [&](const std::string& why) {
            return platform::Error{"line " + std::to_string(lineNumber) + ": " + why + ": " + std::string(line)};
        };
        if (!tokens)
            return failure(tokens.message());
        // Blank and comment lines are skipped after being counted, so the numbers in errors match
        // the file.
        if (tokens->empty())
            continue;
        auto command = parseLine(*tokens, extra);
        if (!command)
            return failure(command.message());
        // parseLine sees only tokens, so the position and the original text are added here. The
        // line is copied because it is a view into the caller's text.
        command->lineNumber = lineNumber;
        command->line = std::string(line);
        commands.push_back(std::move(*command));
    }
    return commands;
}

// The copied entries hold views of string literals, so they stay valid for the whole run.
std::vector<CommandHelp> scriptCommands()
{
    std::vector<CommandHelp> all;
    for (const Builtin& builtin : kBuiltins)
        all.push_back(builtin.help);
    all.insert(all.end(), std::begin(kHostCommands), std::end(kHostCommands));
    return all;
}

// The reverse of the tokenizer's quoting: reading the result back gives the same text. A newline
// must become the two characters \n because a real one would end the script line.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    out += '"';
    return out;
}

// Uses the keywords parseCondition reads, so a condition in a message can be pasted back into a
// script.
std::string conditionText(const Condition& condition)
{
    switch (condition.kind) {
    case Condition::Kind::Shown:
        return "shown";
    case Condition::Kind::Hidden:
        return "hidden";
    case Condition::Kind::Enabled:
        return "enabled";
    case Condition::Kind::Disabled:
        return "disabled";
    case Condition::Kind::TextEquals:
        return "text " + quoted(condition.text);
    case Condition::Kind::TextContains:
        return "contains " + quoted(condition.text);
    }
    // Reached only if `kind` holds a value outside the enumeration.
    return {};
}

} // namespace vilmora
