/*
 * Registers the two script commands that drive the scripted AR engine, each as a lambda that
 * checks its words and then calls the engine. `target` turns a status word and an optional
 * position into one report, and `vbutton` passes on a press or a release. Both lambdas hold the
 * engine by reference, so it must outlive the commands. Words that fail a check come back as an
 * error before the engine is told anything.
 */
#include "runner/ar_commands.h"

#include "runner/script_runner.h"

#include "platform/scripted_ar/scripted_ar_engine.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace vilmora {

namespace {

std::optional<float> number(const std::string& text)
{
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text, so "1.5m" and "1,5" are refused, as is empty text.
    // from_chars also reads "inf" and "nan", which the last test keeps out of a pose.
    if (error != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string known(const platform::scripted_ar::ScriptedArEngine& engine)
{
    std::string names;
    for (const auto& name : engine.targetNames())
        names += (names.empty() ? "" : ", ") + name;
    return names.empty() ? "no targets yet" : "targets: " + names;
}

} // namespace

void addArCommands(ScriptRunner& runner, platform::scripted_ar::ScriptedArEngine& engine)
{
    using platform::TargetStatus;
    runner.addCommand("target", {2, 5}, [&engine](const std::vector<std::string>& a) -> platform::Result<void> {
        static const std::pair<const char*, TargetStatus> statuses[] = {{"tracked", TargetStatus::Tracked},
                                                                        {"extended", TargetStatus::ExtendedTracked},
                                                                        {"limited", TargetStatus::Limited},
                                                                        {"lost", TargetStatus::NoPose}};
        std::optional<TargetStatus> status;
        for (auto [word, value] : statuses)
            if (a[1] == word)
                status = value;
        if (!status)
            return platform::Error{"target takes NAME tracked|extended|limited|lost [X Y Z], not " + a[1]};
        // The range {2, 5} alone would also let three or four words through, that is, a position
        // with one or two coordinates missing.
        if (a.size() != 2 && a.size() != 5)
            return platform::Error{"target takes a position as three numbers X Y Z in metres"};
        platform::Pose pose;
        pose.position = platform::scripted_ar::ScriptedArEngine::kDefaultPosition;
        pose.rotation = platform::scripted_ar::ScriptedArEngine::kDefaultRotation;

        if (a.size() == 5)
            for (int i = 0; i < 3; ++i) {
                // X, Y and Z are words 2 to 4, so in `target T tracked 0 0 -1.5` the last round
                // reads a[4] and sets position[2] to -1.5. Without them the default position
                // stays.
                const auto value = number(a[static_cast<std::size_t>(2 + i)]);
                if (!value)
                    return platform::Error{"not a distance in metres: " + a[static_cast<std::size_t>(2 + i)]};
                pose.position[static_cast<std::size_t>(i)] = *value;
            }
        if (!engine.report(a[0], {*status, platform::TargetStatusDetail::None}, pose))
            return platform::Error{"no image target named " + a[0] + " (" + known(engine) + ")"};
        return platform::success();
    });
    runner.addCommand("vbutton", {2, 2}, [&engine](const std::vector<std::string>& a) -> platform::Result<void> {
        if (a[1] != "pressed" && a[1] != "released")
            return platform::Error{"vbutton takes NAME pressed|released, not " + a[1]};
        // The word is one of the two by now, so the comparison is false just for "released".
        engine.pressVirtualButton(a[0], a[1] == "pressed");
        return platform::success();
    });
}

} // namespace vilmora
