/*
 * Runs parsed script commands one at a time against the engine's scene, turning node paths into
 * pointer presses, text entry, checks and scene dumps. load() fills the command list; step() hands
 * the command at m_next to execute(), which is called again on later frames until the command
 * reports Done. The phase, start time, frame count and pointer position carry one command across
 * those calls. Tap and drag take their point from pressPoint() and check what lies there before
 * sending a pointer event, so a hidden or covered node fails the script instead of pressing
 * something else.
 */
#include "runner/script_runner.h"

#include "runner/conditions.h"
#include "runner/node_lookup.h"

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/input_field.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/scene_dump.h"
#include "engine/ui_raycast.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/storage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace vilmora {

namespace {

// Press, moves and release share this id, so the engine sees them as one finger.
constexpr int kPointerId = 1;

std::string point(float x, float y)
{
    // Rounds to whole units, so 12.7 and 30.2 give "(13, 30)"; snprintf cuts an overlong text
    // short instead of overrunning the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", static_cast<double>(x), static_cast<double>(y));
    return text;
}

std::string seconds(double value)
{
    // %g drops trailing zeros: 2.0 reads "2 s" and 0.5 reads "0.5 s".
    char text[32];
    std::snprintf(text, sizeof text, "%g s", value);
    return text;
}

} // namespace

// The engine, storage and clock are held by reference and must outlive the runner. Until load()
// succeeds the state is not Running, so step() does nothing.
ScriptRunner::ScriptRunner(engine::Engine& engine, platform::Storage& storage, const platform::Clock& realClock,
                           engine::Resources* resources)
    : m_engine(engine), m_storage(storage), m_realClock(realClock), m_resources(resources)
{
}

void ScriptRunner::addCommand(std::string name, ArgumentCount arguments, HostCommand run)
{
    // The argument count goes to the parser, the handler to execute(). This line copies the name
    // and must come first, because the next one moves it away.
    m_extraArity[name] = arguments;
    m_extra[std::move(name)] = std::move(run);
}

platform::Result<void> ScriptRunner::load(std::string_view text)
{
    auto commands = parseScript(text, m_extraArity);
    m_next = 0;
    m_quit = false;
    m_inProgress = false;
    if (!commands) {
        m_commands.clear();
        m_state = ScriptState::Failed;
        // Line number 0 marks a failure that belongs to no single command, and report() then
        // prints the message alone.
        m_failure = {0, {}, commands.message()};
        return commands.error();
    }
    m_commands = std::move(*commands);
    m_state = ScriptState::Running;
    return platform::success();
}

// Commands that finish at once run back to back in one call: a type and an expect before a tap all
// run in the same frame, and the loop stops once the tap has pressed.
ScriptState ScriptRunner::step()
{
    while (m_state == ScriptState::Running) {
        // An empty script passes here on its first step, and a quit takes effect here, before the
        // command after it can run.
        if (m_next >= m_commands.size() || m_quit) {
            m_state = ScriptState::Passed;
            break;
        }
        const Progress progress = execute(m_commands[m_next]);
        // A failed command also returns Done, so the state is tested too; m_next then stays on the
        // failed command.
        if (m_state != ScriptState::Running || progress == Progress::NeedsFrame)
            break;
        // Cleared so that the next command starts as a first call in phase 0.
        m_inProgress = false;
        m_phase = 0;
        ++m_next;
    }
    return m_state;
}

void ScriptRunner::abort(std::string why)
{
    // A script that has already passed or failed keeps its outcome.
    if (m_state != ScriptState::Running)
        return;
    if (m_next < m_commands.size())
        fail(m_commands[m_next], std::move(why));
    else {
        // Reached when an empty script was loaded and not yet stepped, so there is no command to
        // name.
        m_state = ScriptState::Failed;
        m_failure = {0, {}, std::move(why)};
    }
}

std::string ScriptRunner::report() const
{
    switch (m_state) {
    case ScriptState::Running:
        return "script still running at line " + std::to_string(m_next < m_commands.size() ? m_commands[m_next].lineNumber : 0);
    case ScriptState::Passed:
        return "script passed";
    case ScriptState::Failed:
        if (m_failure.lineNumber == 0)
            return m_failure.message;
        return "line " + std::to_string(m_failure.lineNumber) + ": " + m_failure.line + "\n  " + m_failure.message;
    }
    return {};
}

// Returns Done so that handlers can write "return fail(...)"; step() sees the Failed state and
// goes no further.
ScriptRunner::Progress ScriptRunner::fail(const Command& command, std::string message)
{
    m_state = ScriptState::Failed;
    m_failure = {command.lineNumber, command.line, std::move(message)};
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::execute(const Command& c)
{
    // True only on the first call for a command. It has to be read before the flag is set, since
    // the timed commands take their starting values from it.
    const bool first = !m_inProgress;
    m_inProgress = true;
    switch (c.kind) {
    case Command::Kind::Tap:
        return tap(c);
    case Command::Kind::Type:
        return type(c);
    case Command::Kind::Drag:
        return drag(c);
    case Command::Kind::Frames:
        // Each later call comes one frame on.
        m_framesLeft = first ? c.frames : m_framesLeft - 1;
        // With 3 frames the calls see 3, 2, 1 and 0, so three frames pass before Done; a count of
        // 0 is done at once.
        return m_framesLeft > 0 ? Progress::NeedsFrame : Progress::Done;
    case Command::Kind::Wait:
        if (first)
            m_startTime = m_engine.time();
        // A hair of slack so that n steps of 1/n s count as one second despite rounding.
        return m_engine.time() - m_startTime + 1e-9 >= c.seconds ? Progress::Done : Progress::NeedsFrame;
    // Checks once, in the current frame; unlike waitfor, a missing node or an unmet condition
    // fails straight away.
    case Command::Kind::Expect: {
        auto node = resolveNode(m_engine.scene(), c.path);
        if (!node)
            return fail(c, node.message());
        const Observation seen = observe(**node, c.condition);
        if (!seen.held)
            return fail(c, "expected " + conditionText(c.condition) + ", but " + seen.found);
        return Progress::Done;
    }
    // Here m_startTime holds real seconds, while wait and drag store engine time in the same
    // field. Each must be compared with the clock it was taken from.
    case Command::Kind::WaitFor:
        if (first)
            m_startTime = m_realClock.seconds();
        return waitFor(c);
    case Command::Kind::Dump:
        return dump(c);
    case Command::Kind::Quit:
        m_quit = true;
        return Progress::Done;
    case Command::Kind::Extra: {
        auto found = m_extra.find(c.name);
        // An empty std::function counts as no handler, because calling it would throw.
        if (found == m_extra.end() || !found->second)
            return fail(c, "no handler for " + c.name);
        if (auto done = found->second(c.arguments); !done)
            return fail(c, done.message());
        return Progress::Done;
    }
    }
    return Progress::Done;
}

// Accepts the point when the node's own click handler, or something inside the node, would get the
// click. A label inside a button passes this way, because the hit reports the button that handles
// the label's clicks.
platform::Result<engine::Node*> ScriptRunner::tapTarget(engine::Node& node, float x, float y)
{
    const engine::HitResult hit = m_engine.hitTest(x, y);
    engine::Node* handler = engine::clickHandler(node);
    if (hit.clickTarget && (hit.clickTarget == handler || hit.clickTarget->isDescendantOf(node)))
        return hit.clickTarget;
    // Names the most telling obstacle for the message: what would take the click, else what blocks
    // it, else whatever lies there.
    engine::Node* cover = hit.clickTarget ? hit.clickTarget : hit.blockedBy ? hit.blockedBy : hit.target;
    if (!cover)
        return platform::Error{"nothing at " + point(x, y) + " takes a tap (" + node.path()
                               + " lies outside every shown canvas)"};
    return platform::Error{node.path() + " is covered at " + point(x, y) + " by " + cover->path()};
}

namespace {

// Where the camera draws a world point: on the screen, or why a finger cannot reach it there.
platform::Result<glm::vec2> onCameraScreen(const engine::Node& node, const engine::Camera& camera, glm::vec3 world)
{
    const glm::vec3 screen = camera.worldToScreenPoint(world);
    // Tested before x and y, which mean nothing for a point behind the camera.
    if (screen.z <= 0)
        return platform::Error{node.path() + " is behind the camera"};
    // The edges count as on the screen: x equal to the screen width still passes.
    if (screen.x < 0 || screen.y < 0 || screen.x > camera.screenSize.x || screen.y > camera.screenSize.y)
        return platform::Error{node.path() + " is off the screen: its centre " + point(screen.x, screen.y)
                               + " lies outside the camera's view"};
    return glm::vec2(screen);
}

// The centre of a 3D object in the world: its collider's, else its node's origin.
glm::vec3 worldCentre(const engine::Node& node)
{
    // The collider's centre is relative to its node, and w = 1 lets the node's translation apply:
    // a centre of (0, 1, 0) on an unrotated, unscaled node at (10, 0, 0) gives (10, 1, 0).
    if (const auto* collider = node.component<engine::Collider>())
        return glm::vec3(node.worldMatrix() * glm::vec4(collider->centre, 1.0f));
    return node.worldPosition();
}

} // namespace

platform::Result<glm::vec2> ScriptRunner::pressPoint(engine::Node& node)
{
    // Layout comes first, so that the centres read below match the scene as it is now.
    m_engine.scene().applyLayout();
    const auto* canvas = node.componentInParent<engine::Canvas>();
    // A 3D object (a model with a collider) is pressed where the camera draws its centre.
    if (!canvas) {
        const engine::Camera* camera = m_engine.scene().mainCamera();
        if (!camera)
            return platform::Error{node.path() + " is on no canvas and there is no camera that shows it"};
        return onCameraScreen(node, *camera, worldCentre(node));
    }
    auto centre = node.centre();
    // On a world-space canvas (AR content on a marker) the centre is where the camera shows it.
    if (canvas->renderMode == engine::RenderMode::WorldSpace) {
        const engine::Canvas* world = canvas;
        // The search starts at the parent so that the canvas does not find itself. Only an
        // outermost world canvas is projected here; under an outer canvas the centre stays as
        // node.centre() gave it.
        const auto* outer = world->node()->parent() ? world->node()->parent()->componentInParent<engine::Canvas>() : nullptr;
        if (!outer) {
            const auto onScreen = engine::worldCanvasToScreen(m_engine.scene(), *world, centre);
            if (!onScreen)
                return platform::Error{node.path() + " is behind the camera"};
            // The canvas's own camera comes before the main one, and without either the reference
            // size sets the bounds.
            const engine::Camera* camera = world->camera ? world->camera.get() : m_engine.scene().mainCamera();
            const glm::vec2 screen = camera ? camera->screenSize : engine::Canvas::kReferenceSize;
            if (onScreen->x < 0 || onScreen->y < 0 || onScreen->x > screen.x || onScreen->y > screen.y)
                return platform::Error{node.path() + " is off the screen: its centre " + point(onScreen->x, onScreen->y)
                                       + " lies outside the camera's view"};
            centre = *onScreen;
        }
    }
    // Hit testing does not clip to the screen, but a user can only reach what is on it.
    if (canvas->renderMode == engine::RenderMode::ScreenSpace && !canvas->node()->canvasRect().contains(centre))
        return platform::Error{node.path() + " is off the screen: its centre " + point(centre.x, centre.y)
                               + " lies outside " + canvas->node()->path()};
    return centre;
}

// A press on a 3D object reaches it when no UI element lies over the point and the camera's ray hits
// its collider (or one below it) first.
platform::Result<void> ScriptRunner::reachesObject(engine::Node& node, glm::vec2 at)
{
    const engine::HitResult ui = m_engine.hitTest(at.x, at.y);
    // Any UI element over the point counts as cover, even one that takes no clicks.
    if (ui.target)
        return platform::Error{node.path() + " is covered at " + point(at.x, at.y) + " by " + ui.target->path()};
    const engine::Camera* camera = m_engine.scene().mainCamera();
    // Uses the main camera, the same one pressPoint() projected the object with, so the ray goes
    // back through the drawn centre.
    const auto hit = camera ? engine::raycast(m_engine.scene(), camera->screenPointToRay(at)) : std::nullopt;
    if (!hit)
        return platform::Error{"nothing at " + point(at.x, at.y) + " takes a press (" + node.path()
                               + " has no enabled collider there)"};
    engine::Node* hitNode = hit->collider->node();
    if (hitNode != &node && !hitNode->isDescendantOf(node))
        return platform::Error{node.path() + " is covered at " + point(at.x, at.y) + " by " + hitNode->path()};
    return platform::success();
}

// Takes three calls: the first checks the node and presses, the second releases, the third reports
// Done.
ScriptRunner::Progress ScriptRunner::tap(const Command& c)
{
    // Later phases come before the lookup, because the press itself may hide, move or remove the
    // node; the release needs only the stored position.
    if (m_phase == 1) {
        m_engine.input().pointerUp(kPointerId, m_tapX, m_tapY);
        m_phase = 2;
        return Progress::NeedsFrame;
    }
    // The frame after the release lets the engine react before the next command looks at the
    // scene.
    if (m_phase == 2)
        return Progress::Done;

    auto found = resolveNode(m_engine.scene(), c.path);
    if (!found)
        return fail(c, found.message());
    engine::Node& node = **found;
    if (!node.activeInHierarchy())
        return fail(c, describeHidden(node));
    // A 3D object's behaviours get the press and the release on its collider, whatever they take.
    const bool objecto = !node.componentInParent<engine::Canvas>();
    engine::Node* handler = objecto ? &node : engine::clickHandler(node);
    if (!handler)
        return fail(c, node.path() + " is not interactable: no Button, Toggle or InputField takes its taps");
    // The handler may be another node than the one the script names, and the message then gives
    // both paths.
    if (!objecto && !engine::takesClick(*handler))
        return fail(c, (handler == &node ? node.path() : node.path() + " (through " + handler->path() + ")")
                           + " is not interactable now");
    const auto centre = pressPoint(node);
    if (!centre)
        return fail(c, centre.message());
    if (objecto) {
        if (auto reached = reachesObject(node, *centre); !reached)
            return fail(c, reached.message());
    } else if (auto target = tapTarget(node, centre->x, centre->y); !target) {
        return fail(c, target.message());
    }
    m_tapX = centre->x;
    m_tapY = centre->y;
    m_engine.input().pointerDown(kPointerId, m_tapX, m_tapY);
    m_phase = 1;
    return Progress::NeedsFrame;
}

// The first call checks the node and presses; later calls move, release and finish, each in its
// own frame. m_tapX and m_tapY keep the starting point throughout, so every position is worked out
// from it and rounding does not add up.
ScriptRunner::Progress ScriptRunner::drag(const Command& c)
{
    // The order matters: Press must be 0, the phase each command starts in, and Move must be 1,
    // the value pressAt() sets.
    enum Phase { Press, Move, Release, Released };
    const float endX = m_tapX + static_cast<float>(c.dx);
    const float endY = m_tapY + static_cast<float>(c.dy);
    switch (m_phase) {
    case Move: {
        // Each frame moves to where the pointer is due by then; the last move lands on the end.
        const double elapsed = m_engine.time() - m_startTime;
        // A duration of 0 jumps to the end on the first move and avoids dividing by zero. For dx =
        // 100 over 0.5 s, 0.2 s after the press gives 0.4, so the pointer is 40 along.
        const float done = c.seconds <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed / c.seconds));
        m_engine.input().pointerMove(kPointerId, m_tapX + done * static_cast<float>(c.dx),
                                     m_tapY + done * static_cast<float>(c.dy));
        // The release waits for the next frame, so the engine gets the final move first.
        if (done >= 1.0f)
            m_phase = Release;
        return Progress::NeedsFrame;
    }
    case Release:
        m_engine.input().pointerUp(kPointerId, endX, endY);
        m_phase = Released;
        return Progress::NeedsFrame;
    case Released:
        return Progress::Done;
    // Phase Press leaves the switch and goes on to the checks below.
    default:
        break;
    }

    auto found = resolveNode(m_engine.scene(), c.path);
    if (!found)
        return fail(c, found.message());
    engine::Node& node = **found;
    if (!node.activeInHierarchy())
        return fail(c, describeHidden(node));
    const auto centre = pressPoint(node);
    if (!centre)
        return fail(c, centre.message());
    if (!node.componentInParent<engine::Canvas>()) {
        if (auto reached = reachesObject(node, *centre); !reached)
            return fail(c, reached.message());
        return pressAt(*centre);
    }
    // The press must land on the node (or inside it), or on what drags along with it.
    const engine::HitResult hit = m_engine.hitTest(centre->x, centre->y);
    if (!hit.target)
        return fail(c, "nothing at " + point(centre->x, centre->y) + " takes a press (" + node.path()
                           + " lies outside every shown canvas)");
    // Another element over the point is accepted if it shares the node's drag handler, since
    // dragging either one moves the same thing.
    engine::Node* dragged = engine::dragHandler(node);
    if (hit.target != &node && !hit.target->isDescendantOf(node)
        && (!dragged || engine::dragHandler(*hit.target) != dragged))
        return fail(c, node.path() + " is covered at " + point(centre->x, centre->y) + " by " + hit.target->path());
    return pressAt(*centre);
}

ScriptRunner::Progress ScriptRunner::pressAt(glm::vec2 at)
{
    m_tapX = at.x;
    m_tapY = at.y;
    // The moves measure their progress from the moment of the press, in engine time.
    m_startTime = m_engine.time();
    m_engine.input().pointerDown(kPointerId, m_tapX, m_tapY);
    m_phase = 1; // the drag's Move phase
    return Progress::NeedsFrame;
}

// Finishes in one call and works on the field directly, without pointer events, so where the field
// lies and what covers it play no part.
ScriptRunner::Progress ScriptRunner::type(const Command& c)
{
    auto found = resolveNode(m_engine.scene(), c.path);
    if (!found)
        return fail(c, found.message());
    engine::Node& node = **found;
    if (!node.activeInHierarchy())
        return fail(c, describeHidden(node));
    // The InputField must sit on the named node itself; parents and children are not searched.
    auto* field = node.component<engine::InputField>();
    if (!field)
        return fail(c, node.path() + " has no InputField");
    if (!field->interactable || !field->enabled() || !engine::groupInteractable(node))
        return fail(c, node.path() + " is not interactable now");
    // As a user does it: focus the field, enter the text, leave the field.
    field->focus();
    field->setText(c.text, engine::Notify::Yes);
    field->endEdit();
    return Progress::Done;
}

// The condition is checked before the time limit, so one that holds on the last call still passes,
// and a limit of 0 still gets one check.
ScriptRunner::Progress ScriptRunner::waitFor(const Command& c)
{
    std::string found;
    if (auto node = resolveNode(m_engine.scene(), c.path); node) {
        const Observation seen = observe(**node, c.condition);
        if (seen.held)
            return Progress::Done;
        found = seen.found;
    } else {
        // A node that cannot be found yet is a reason to keep waiting; it becomes the failure
        // message only if time runs out.
        found = node.message();
    }
    if (m_realClock.seconds() - m_startTime >= c.seconds)
        return fail(c, "waited " + seconds(c.seconds) + " for " + conditionText(c.condition) + ", but " + found);
    return Progress::NeedsFrame;
}

ScriptRunner::Progress ScriptRunner::dump(const Command& c)
{
    const std::filesystem::path file(c.text);
    // A bare file name has no parent folder, so there is nothing to create.
    if (file.has_parent_path())
        if (auto made = m_storage.createDirectories(file.parent_path()); !made)
            return fail(c, "cannot create the folder of " + c.text + ": " + made.message());
    // Stays empty without resources, and dumpScene() then gets no way to look up picture sizes.
    engine::PictureSize pictureSize;
    if (m_resources)
        pictureSize = [this](std::string_view path) -> std::optional<glm::ivec2> {
            auto picture = m_resources->picture(path);
            // A failed lookup and an empty picture both count as an unknown size, so neither stops
            // the dump.
            if (!picture || !*picture)
                return std::nullopt;
            return glm::ivec2((*picture)->width, (*picture)->height);
        };
    m_engine.scene().applyLayout();
    // Indents by two spaces and keeps non-ASCII text as it is. Invalid UTF-8 is replaced, because
    // the library's default handler would throw on it.
    const std::string json = engine::dumpScene(m_engine.scene(), pictureSize)
                                 .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
        + "\n";
    if (auto written = m_storage.writeText(file, json); !written)
        return fail(c, "cannot write " + c.text + ": " + written.message());
    return Progress::Done;
}

} // namespace vilmora
