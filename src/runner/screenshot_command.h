#pragma once
// The `screenshot FILE.png` command of a script run in a window: the window supplies how to save
// what it shows; this adds the command to the script language with its checks.

#include "platform/result.h"

#include <filesystem>
#include <functional>

namespace platform {
class Storage;
}

namespace vilmora {

class ScriptRunner;

using SaveScreenshot = std::function<platform::Result<void>(const std::filesystem::path& file)>;

// Registers the command (call before ScriptRunner::load). The file must end in ".png"; its folder
// is created when missing.
void addScreenshotCommand(ScriptRunner& runner, platform::Storage& storage, SaveScreenshot save);

} // namespace vilmora
