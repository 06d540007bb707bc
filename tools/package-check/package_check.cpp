/*
 * Decides what a path holds and gathers all findings about it in one Report. An archive is first
 * unpacked into a temp folder and then takes the same route as a plain folder; the file at the top
 * of that folder selects the game checks or the AR checks. For a game, the description, the marker
 * list and the AR folders are examined one after the other, and a fault in one does not stop the
 * next. Stated totals are compared only with lists that could be parsed.
 */
#include "package_check.h"

#include "ar_folders.h"
#include "media_check.h"

#include "content/jogodata.h"
#include "content/json_mapping.h"
#include "content/marcadores.h"
#include "platform/libzip/libzip_zip.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vilmora::packagecheck {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every media slot of a record: a field X whose sibling X_tipo says what X holds.
void checkSlots(const fs::path& folder, const std::string& record, const std::string& where, Report& report)
{
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object and so ends the check quietly.
    const auto fields = nlohmann::json::parse(record, nullptr, false);
    if (!fields.is_object())
        return;
    for (const auto& [key, value] : fields.items()) {
        // For example, "foto" is a slot only if "foto_tipo" exists and both are strings;
        // get<std::string>() would throw on another type. An empty value is an unfilled slot and
        // gives no finding.
        const auto kind = fields.find(key + "_tipo");
        if (kind == fields.end() || !value.is_string() || value.get<std::string>().empty() || !kind->is_string())
            continue;
        (void)checkMedia(folder, "", value.get<std::string>(), kind->get<std::string>(), where + " " + key, report);
    }
}

void countsAgree(const std::string& where, const char* field, long stated, long counted, Report& report)
{
    if (stated != counted)
        report.error(where, std::string("\"") + field + "\" says " + std::to_string(stated) + " but the list holds "
                                + std::to_string(counted));
}

void checkGame(const fs::path& folder, Report& report)
{
    report.kind = "game package";
    std::optional<Jogodata> jogo;
    if (auto text = readText(folder / "infojogo.json"); !text) {
        report.error("infojogo.json", "cannot be read");
    } else if (auto parsed = fromJson<Jogodata>(*text); !parsed) {
        report.error("infojogo.json", "is not a game description: " + parsed.message());
    } else {
        // Kept beyond this block because its totals are compared with the marker list further
        // down.
        jogo = *parsed;
        checkSlots(folder, toJson(*jogo), "infojogo.json", report);
    }

    const auto text = readText(folder / "marcadoresfromjogo.json");
    if (!text) {
        report.error("marcadoresfromjogo.json", "is missing");
    } else if (auto lista = Marcadorlista::CreateFromJSON(*text); !lista) {
        report.error("marcadoresfromjogo.json", "is not a marker list: " + lista.message());
    } else {
        long questions = 0;
        for (const auto& marcador : lista->data) {
            const std::string where = "marcadoresfromjogo.json marker " + std::to_string(marcador.id);
            for (const auto& questao : marcador.questoes)
                checkSlots(folder, toJson(questao), where + " question " + std::to_string(questao.id), report);
            questions += static_cast<long>(marcador.questoes.size());
        }
        countsAgree("marcadoresfromjogo.json", "total", lista->total, static_cast<long>(lista->data.size()), report);
        countsAgree("marcadoresfromjogo.json", "total_pergs", lista->total_pergs, questions, report);
        // Without a parsed description there are no stated totals to compare, and its own error is
        // already in the report.
        if (jogo) {
            countsAgree("infojogo.json", "total_marcadores", jogo->total_marcadores,
                        static_cast<long>(lista->data.size()), report);
            countsAgree("infojogo.json", "total_questoes", jogo->total_questoes, questions, report);
        }
    }

    // One object is handed to the checks of all three folders, so it must be created outside the
    // loop.
    References references;
    for (const auto& [sub, languageFiles] : {std::pair{"arbooks", true}, {"maum", true}, {"objectos3d", false}}) {
        std::error_code ec;
        if (!fs::is_directory(folder / sub, ec))
            continue;
        if (!fs::exists(folder / sub / "InitialInfo.json", ec)) {
            report.warning(sub, "has no InitialInfo.json, so none of its content is shown");
            continue;
        }
        checkArFolder(folder, sub, languageFiles, references, report);
    }
}

// A temp folder removed with everything in it when the object goes.
struct Unpacked {
    fs::path path;
    Unpacked()
    {
        // mkdtemp replaces the six X characters in the buffer itself, so the string must be
        // writable and holds the real name only after success. On failure path stays empty, which
        // checkPackage tests.
        std::string pattern = (fs::temp_directory_path() / "vilmora-package-check-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            path = pattern;
    }
    ~Unpacked()
    {
        std::error_code ec;
        if (!path.empty())
            fs::remove_all(path, ec);
    }
};

} // namespace

Report checkFolder(const fs::path& folder)
{
    Report report;
    std::error_code ec;
    // infojogo.json is looked for first, so a folder with both files is treated as a game package.
    if (fs::exists(folder / "infojogo.json", ec)) {
        checkGame(folder, report);
    } else if (fs::exists(folder / "InitialInfo.json", ec)) {
        report.kind = "AR book pack";
        References references;
        checkArFolder(folder, "", true, references, report);
    } else {
        report.kind = "unknown";
        report.error(".", "holds neither infojogo.json (a game package) nor InitialInfo.json (the AR book pack)");
    }
    return report;
}

Report checkPackage(const fs::path& path)
{
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return checkFolder(path);
    // Must live until checkFolder has returned, since its destructor deletes the files being
    // checked. The report holds its own strings and outlives the folder.
    Unpacked unpacked;
    if (unpacked.path.empty()) {
        Report report;
        report.kind = "unknown";
        report.error(path.filename().string(), "cannot create a temp folder to unpack it");
        return report;
    }
    platform::libzip::LibzipZip zip;
    if (auto extracted = zip.extract(path, unpacked.path / "package"); !extracted) {
        Report report;
        report.kind = "unknown";
        report.error(path.filename().string(), "the app would refuse this archive: " + extracted.message());
        return report;
    }
    return checkFolder(unpacked.path / "package");
}

} // namespace vilmora::packagecheck
