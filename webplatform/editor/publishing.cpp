/*
 * Builds a game package from a draft in a private staging folder, checks it there, and only then
 * moves it into storage and records the new version. Faults found in the content and in the
 * finished package end up in one list, and a single error among them stops the process before
 * storage is touched. A refusal is a normal outcome with its findings, while an Error means the
 * work itself failed.
 */
#include "publishing.h"

#include "game_document.h"
#include "media.h"
#include "package_check.h"
#include "passwords.h"
#include "publisher.h"

#include <fstream>

namespace vilmora::webplatform::editor {

namespace {

namespace fs = std::filesystem;

platform::Result<void> writeFile(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the test flushes the buffer, so a write that fails only at the end, as on a
    // full disk, is reported too.
    out.close();
    if (!out)
        return platform::Error{"cannot write " + file.string()};
    return platform::success();
}

// Removes the staging folder however publishing ends.
struct Staging {
    fs::path folder;
    ~Staging()
    {
        // The error code overload keeps remove_all from throwing filesystem errors out of a
        // destructor.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

} // namespace

std::string_view severityName(packagecheck::Severity severity)
{
    switch (severity) {
    case packagecheck::Severity::Error: return "error";
    case packagecheck::Severity::Warning: return "warning";
    case packagecheck::Severity::Note: return "note";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

platform::Result<PublishOutcome> publishDraft(const Draft& draft, GameStore& games, const fs::path& dataDir)
{
    auto content = VILMORA_TRY(readGame(draft.document, draft.id));
    PublishOutcome outcome;
    // Content faults count as errors, so any of them blocks publishing even when the package check
    // finds nothing.
    for (auto& fault : contentFaults(content))
        outcome.findings.push_back({packagecheck::Severity::Error, fault.where, fault.what});

    // The random suffix keeps two runs for the same draft apart. The guard exists before the
    // folder does, so a half-made folder is removed as well.
    Staging staging{dataDir / "editor" / "staging" / (std::to_string(draft.id) + "-" + randomToken().substr(0, 16))};
    const fs::path folder = staging.folder / "jogo";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return platform::Error{"cannot create " + folder.string() + ": " + error.message()};
    VILMORA_TRY(writeFile(folder / "infojogo.json", infojogoText(content)));
    VILMORA_TRY(writeFile(folder / "marcadoresfromjogo.json", marcadoresText(content)));
    const fs::path media = mediaFolder(dataDir, draft.id);
    for (const auto& name : mediaNames(content)) {
        // A name that is no uploaded file stays out; the check below reports it missing.
        if (validMediaName(name) && fs::is_regular_file(media / name, error))
            fs::copy_file(media / name, folder / name, fs::copy_options::overwrite_existing, error);
    }

    Game game;
    game.id = draft.id;
    game.privado = draft.privado;
    game.codigo = draft.codigo;
    // The package already carries the number after the draft's: a draft at version 3 is packed as
    // 4.
    game.versao_n = draft.version + 1;
    game.folder = folder;
    game.info = nlohmann::ordered_json::parse(infojogoText(content));
    const fs::path staged = staging.folder / "jogo.zip";
    VILMORA_TRY(packGame(game, staged));

    const auto report = packagecheck::checkPackage(staged);
    outcome.findings.insert(outcome.findings.end(), report.findings.begin(), report.findings.end());
    // Warnings and notes are passed on but do not block; the version stays 0 on the return below.
    outcome.playable = std::none_of(outcome.findings.begin(), outcome.findings.end(),
        [](const packagecheck::Finding& f) { return f.severity == packagecheck::Severity::Error; });
    if (!outcome.playable)
        return outcome;

    const fs::path storage = dataDir / "storage";
    const fs::path target = packagePath(storage, game);
    fs::create_directories(target.parent_path(), error);
    if (error)
        return platform::Error{"cannot create " + target.parent_path().string() + ": " + error.message()};
    // Staging and storage both lie under dataDir, so the finished file can normally be moved by a
    // rename instead of being copied into view piece by piece.
    fs::rename(staged, target, error);
    if (error)
        return platform::Error{"cannot move the package to " + target.string() + ": " + error.message()};
    // A game that changed between public and private leaves no package under its old path.
    Game other = game;
    // The copy differs only in the flag, so packagePath gives the place the package would have had
    // with the other visibility. Having no file there is no error.
    other.privado = !game.privado;
    fs::remove(packagePath(storage, other), error);

    PublishedVersion version{draft.id, game.versao_n, draft.privado, draft.codigo, game.info.dump(), game.tamanhoMB};
    outcome.version = VILMORA_TRY(games.publish(draft.id, version));
    return outcome;
}

} // namespace vilmora::webplatform::editor
