#pragma once
// The script language of the runner, one command a line:
//
//     # a comment; blank lines are skipped
//     tap PATH                      press and release at the centre of the node
//     type PATH TEXT                enter TEXT into an input field
//     frames N                      run N frames
//     wait SECONDS                  run frames until SECONDS of app time have passed
//     expect PATH CONDITION         check once
//     waitfor PATH CONDITION [S]    run frames until it holds; fail after S seconds of real time (10)
//     dump FILE                     write the scene dump as JSON (relative to the working folder)
//     quit                          end the script here
//
// CONDITION is `shown`, `hidden`, `text "..."` (exact) or `contains "..."`. PATH is a node name or
// a '/'-separated path. Any argument may be quoted; inside quotes \" \\ and \n are escapes.
// Commands registered by the host (e.g. a window's `screenshot FILE.png`) take plain arguments.

#include "platform/result.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

struct Condition {
    enum class Kind { Shown, Hidden, TextEquals, TextContains };
    Kind kind = Kind::Shown;
    std::string text;
};

struct Command {
    enum class Kind { Tap, Type, Frames, Wait, Expect, WaitFor, Dump, Quit, Extra };
    Kind kind = Kind::Quit;
    int lineNumber = 0;
    std::string line; // the line as written, without its line ending
    std::string name; // the command word
    std::string path; // tap, type, expect, waitfor
    std::string text; // type: the text; dump: the file
    Condition condition;
    long long frames = 0;
    double seconds = 0; // wait: app time; waitfor: real time allowed
    std::vector<std::string> arguments; // Extra
};

struct ArgumentCount {
    std::size_t min = 0;
    std::size_t max = 0;
};

constexpr double kDefaultWaitForSeconds = 10.0;

// Parses a whole script. `extra` names the host's additional commands with how many arguments each
// takes. The error of a bad line reads "line N: <why>: <the line>".
platform::Result<std::vector<Command>> parseScript(std::string_view text,
                                                   const std::map<std::string, ArgumentCount, std::less<>>& extra = {});

std::string conditionText(const Condition& condition);
// A text in double quotes with the script's escapes, for messages.
std::string quoted(std::string_view text);

} // namespace vilmora
