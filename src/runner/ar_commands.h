#pragma once
// The scripted AR engine's commands: `target NAME tracked|extended|limited|lost [X Y Z]` reports a
// status for the image target named NAME (the whole name, "ImageTarget_sobreiro"), at X Y Z metres
// from the camera when given (the camera looks along -Z), else 2.5 m straight ahead;
// `vbutton NAME pressed|released` presses or releases a virtual button.

namespace platform::scripted_ar {
class ScriptedArEngine;
} // namespace platform::scripted_ar

namespace vilmora {

class ScriptRunner;

void addArCommands(ScriptRunner& runner, platform::scripted_ar::ScriptedArEngine& engine);

} // namespace vilmora
