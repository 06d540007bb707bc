#pragma once
// The AR engine's headless twin is the scripted engine that the program runs with `--ar-engine
// fake`: targets made from any readable picture, statuses reported by hand, events delivered by
// update() (link vilmora_platform_scripted_ar).

#include "platform/scripted_ar/scripted_ar_engine.h"

namespace fakes {

using FakeArEngine = platform::scripted_ar::ScriptedArEngine;

} // namespace fakes
