#pragma once
// ScriptRunner: runs a script against the live app, one frame at a time, so the same stepper serves
// a headless loop and a window. The host calls step() once per frame, after the engine's tick; each
// call executes commands until one needs more frames (a tap, a drag, frames, wait, waitfor) or the
// script ends. `waitfor` limits itself by `realClock` (real time), everything else by the engine's
// time. Other code adds commands to the language with addCommand (the window's screenshot, the
// platform fakes' commands), each with its handler.

#include "runner/script.h"

#include "platform/result.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Node;
class Resources;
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

    // With `resources`, the scene dump gives the pixel size of every picture.
    ScriptRunner(engine::Engine& engine, platform::Storage& storage, const platform::Clock& realClock,
                 engine::Resources* resources = nullptr);

    // Adds a command to the language (before load); e.g. the window's `screenshot FILE.png`. It
    // runs within one frame; a name the language has already is replaced.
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
    Progress drag(const Command& command);
    // Where a user would press the node: its centre, on the screen and not covered by another; for
    // AR content and 3D objects, where the camera draws that centre.
    platform::Result<glm::vec2> pressPoint(engine::Node& node);
    platform::Result<void> reachesObject(engine::Node& node, glm::vec2 at);
    // Presses at `at` and goes on with the drag's moves.
    Progress pressAt(glm::vec2 at);
    Progress waitFor(const Command& command);
    Progress dump(const Command& command);
    Progress fail(const Command& command, std::string message);
    platform::Result<engine::Node*> tapTarget(engine::Node& node, float x, float y);

    engine::Engine& m_engine;
    platform::Storage& m_storage;
    const platform::Clock& m_realClock;
    engine::Resources* m_resources;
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
    float m_tapX = 0; // tap: where it pressed; drag: where the move started
    float m_tapY = 0;
};

} // namespace vilmora
