/*
 * Hooks a screenshot command into the script runner: the parser holds it to one argument, then the
 * handler checks the file suffix, creates the folder through the storage and only then calls the
 * host's save function, whose result becomes that of the command.
 */
#include "runner/screenshot_command.h"

#include "runner/script_runner.h"

#include "platform/storage.h"

#include <algorithm>
#include <cctype>

namespace vilmora {

void addScreenshotCommand(ScriptRunner& runner, platform::Storage& storage, SaveScreenshot save)
{
    // The handler keeps a reference to storage, so storage must outlive the runner's use of the
    // command.
    runner.addCommand("screenshot", {1, 1},
                      [&storage, save = std::move(save)](const std::vector<std::string>& arguments)
                          -> platform::Result<void> {
                          const std::filesystem::path file(arguments.front());
                          std::string suffix = file.extension().string();
                          // Lower-casing lets shot.PNG pass; the unsigned char parameter keeps
                          // std::tolower defined for negative char values.
                          std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                          if (suffix != ".png")
                              return platform::Error{"a screenshot is saved as a .png file, not " + file.string()};
                          if (file.has_parent_path())
                              if (auto made = storage.createDirectories(file.parent_path()); !made)
                                  return platform::Error{"cannot create the folder of " + file.string() + ": "
                                                         + made.message()};
                          return save(file);
                      });
}

} // namespace vilmora
