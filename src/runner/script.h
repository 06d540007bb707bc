#pragma once
// The script language of the runner, one command a line (the table in script_parser.cpp, which
// `--help` prints):
//
//     # a comment; blank lines are skipped
//     tap PATH                      press and release at the centre of the node
//     type PATH TEXT                enter TEXT into an input field
//     drag PATH DX DY [SECONDS]     press at the centre, move by (DX, DY) over SECONDS (0.3), release
//     frames N                      run N frames
//     wait SECONDS                  run frames until SECONDS of app time have passed
//     expect PATH CONDITION         check once
//     waitfor PATH CONDITION [S]    run frames until it holds; fail after S seconds of real time (10)
//     dump FILE                     write the scene dump as JSON (relative to the working folder)
//     quit                          end the script here
//
// CONDITION is `shown`, `hidden`, `text "..."` (exact) or `contains "..."`. PATH is a node name or
// '/'-separated names from an ancestor down to the node, levels between them may be skipped (see
// node_lookup.h). Any argument may be quoted; inside quotes \" \\ and \n are escapes.
// Commands supplied by the host (the window's `screenshot FILE.png`, the platform fakes' commands)
// take plain arguments; where the host does not supply one, the line says what it needs.

#include "platform/result.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

struct Condition {
    enum class Kind { Shown, Hidden, TextEquals, TextContains, Enabled, Disabled };
    Kind kind = Kind::Shown;
    std::string text;
};

struct Command {
    enum class Kind { Tap, Type, Drag, Frames, Wait, Expect, WaitFor, Dump, Quit, Extra };
    Kind kind = Kind::Quit;
    int lineNumber = 0;
    std::string line; // the line as written, without its line ending
    std::string name; // the command word
    std::string path; // tap, type, drag, expect, waitfor
    std::string text; // type: the text; dump: the file
    Condition condition;
    long long frames = 0;
    double seconds = 0; // wait: app time; waitfor: real time allowed; drag: app time of the move
    double dx = 0;      // drag: the move, in layout units of the 1080 x 1920 screen
    double dy = 0;
    std::vector<std::string> arguments; // Extra
};

struct ArgumentCount {
    std::size_t min = 0;
    std::size_t max = 0;
};

// A command as `--help` lists it.
struct CommandHelp {
    std::string_view usage;   // "tap PATH"
    std::string_view summary; // one line
    std::string_view needs;   // for a host's command: what supplies it ("the window"), else empty
    std::string_view how;     // and how to get that
};

constexpr double kDefaultWaitForSeconds = 10.0;
constexpr double kDefaultDragSeconds = 0.3;

// Parses a whole script. `extra` names the host's additional commands with how many arguments each
// takes. The error of a bad line reads "line N: <why>: <the line>".
platform::Result<std::vector<Command>> parseScript(std::string_view text,
                                                   const std::map<std::string, ArgumentCount, std::less<>>& extra = {});

// Every command of the language, built-in ones first, then those a host supplies.
std::vector<CommandHelp> scriptCommands();

std::string conditionText(const Condition& condition);
// A text in double quotes with the script's escapes, for messages.
std::string quoted(std::string_view text);

} // namespace vilmora
