#pragma once
// ScriptRunner: runs a script against the live app, one frame at a time, so the same stepper serves
// a headless loop and a window. The host calls step() once per frame, after the engine's tick; each
// call executes commands until one needs more frames (a tap, frames, wait, waitfor) or the script
// ends. `waitfor` limits itself by `realClock` (real time), everything else by the engine's time.

#include "runner/script.h"

#include "platform/result.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace platform {
class Clock;
class Storage;
} // namespace platform

namespace vilmora {

enum class ScriptState { Running, Passed, Failed };

struct ScriptFailure {
    int lineNumber = 0;
    std::string line;
    std::string message; // what was wrong, or what was found instead
};

class ScriptRunner {
public:
    // A host command: gets the arguments as written and says whether it worked.
    using HostCommand = std::function<platform::Result<void>(const std::vector<std::string>& arguments)>;

    ScriptRunner(engine::Engine& engine, platform::Storage& storage, const platform::Clock& realClock);

    // Adds a command to the language (before load); e.g. the window's `screenshot FILE.png`.
    void addCommand(std::string name, ArgumentCount arguments, HostCommand run);

    // Parses the whole script; on a bad line nothing runs and the state becomes Failed.
    platform::Result<void> load(std::string_view text);

    ScriptState step();
    ScriptState state() const { return m_state; }
    // Valid when the state is Failed.
    const ScriptFailure& failure() const { return m_failure; }
    // Whether the script ended with `quit` (rather than by running out of lines).
    bool quitCommanded() const { return m_quit; }
    // Marks a running script as failed at its current line, e.g. when the app closes under it.
    void abort(std::string why);

    // One line for the console: "passed" or "line N: <line>\n  <message>".
    std::string report() const;

private:
    enum class Progress { Done, NeedsFrame };

    Progress execute(const Command& command);
    Progress tap(const Command& command);
    Progress type(const Command& command);
    Progress waitFor(const Command& command);
    Progress dump(const Command& command);
    Progress fail(const Command& command, std::string message);
    platform::Result<engine::Node*> tapTarget(engine::Node& node, float x, float y);

    engine::Engine& m_engine;
    platform::Storage& m_storage;
    const platform::Clock& m_realClock;
    std::map<std::string, ArgumentCount, std::less<>> m_extraArity;
    std::map<std::string, HostCommand, std::less<>> m_extra;

    std::vector<Command> m_commands;
    std::size_t m_next = 0;
    ScriptState m_state = ScriptState::Passed;
    ScriptFailure m_failure;
    bool m_quit = false;

    // Progress of the command in hand, across frames.
    bool m_inProgress = false;
    int m_phase = 0;
    long long m_framesLeft = 0;
    double m_startTime = 0;
    float m_tapX = 0;
    float m_tapY = 0;
};

} // namespace vilmora
