#pragma once
// "Publicar": a draft becomes the package the app downloads, checked as the app would play it, then
// the next version of the game in the catalogue.

#include "game_store.h"
#include "report.h"

#include <filesystem>

namespace vilmora::webplatform::editor {

struct PublishOutcome {
    bool playable = false;
    std::vector<packagecheck::Finding> findings;
    int version = 0; // the version published; 0 when refused
};

// Writes infojogo.json, marcadoresfromjogo.json and the media the game names into a package in a
// staging folder, runs the package check on it and, when playable, moves it where the app
// downloads it and records the version. A refused draft changes nothing that the app sees.
platform::Result<PublishOutcome> publishDraft(const Draft& draft, GameStore& games, const std::filesystem::path& dataDir);

std::string_view severityName(packagecheck::Severity severity); // "error", "warning", "note"

} // namespace vilmora::webplatform::editor
