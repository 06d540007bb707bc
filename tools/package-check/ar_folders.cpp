/*
 * Checks one AR folder of a package by reading its InitialInfo.json and following the files its
 * entries name. Findings go into the caller's Report as errors, warnings or notes, and checking
 * carries on after a bad entry; only an unusable descriptor ends the folder's check early. Each
 * usable entry has its reference compared with those seen before, then its files sorted between
 * the model check and the media check, with the marker picture also rated by the tracker. The
 * reference map belongs to the caller, so passing the same one for several folders finds
 * duplicates across them.
 */
#include "ar_folders.h"

#include "media_check.h"

#include "model_check.h"
#include "platform/opencv/marker_model.h"
#include "platform/opencv/target_rating.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace vilmora::packagecheck {

namespace {

// The limit itself passes: a score of 49 gives a warning, 50 only a note.
constexpr int kMarkerWarningBelow = 50;

// The tracker's own 0–100 rating of a marker picture, with its reason for a low score.
platform::Result<platform::opencv::TargetRating> rate(const std::filesystem::path& picture)
{
    // A picture that cannot be read or turned into a marker model comes back as a failed result,
    // whose message checkArFolder reports as "cannot be tracked".
    const auto bytes = VILMORA_TRY(platform::opencv::readPictureFile(picture));
    const auto model = VILMORA_TRY(platform::opencv::makeMarkerModel(bytes));
    return platform::opencv::rateMarker(model);
}

// Makes the path shown in reports, relative to the package: "ar" and "English.txt" give
// "ar/English.txt", and an empty folder gives just "English.txt", without a leading slash.
std::string inside(const std::string& relative, const std::string& name)
{
    return relative.empty() ? name : relative + "/" + name;
}

bool looksLikeFile(const std::string& value)
{
    static const char* const extensions[] = {".png", ".jpg", ".jpeg", ".wav", ".mp3", ".ogg", ".mp4", ".webm",
                                             ".obj", ".glb", ".gltf", ".mtl"};
    for (const char* ext : extensions) {
        const std::string e = ext;
        // The size must be strictly greater, so a bare ".png" is not a file name while "a.png" is;
        // it also keeps the subtraction from wrapping round on short strings.
        if (value.size() > e.size() && value.compare(value.size() - e.size(), e.size(), e) == 0)
            return true;
    }
    return false;
}

// Every string in `value` (arrays and objects included) that names a file.
void namedFiles(const nlohmann::json& value, const std::string& key, std::vector<std::pair<std::string, std::string>>& out)
{
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        if (looksLikeFile(text))
            out.emplace_back(key, text);
    } else if (value.is_array()) {
        // Items of an array keep the array's key, while an object's members bring their own: {"a":
        // ["x.png", {"b": "y.wav"}]} yields ("a", "x.png") and ("b", "y.wav"). Numbers, booleans
        // and nulls are passed over.
        for (const auto& item : value)
            namedFiles(item, key, out);
    } else if (value.is_object()) {
        for (const auto& [k, item] : value.items())
            namedFiles(item, k, out);
    }
}

void checkLanguageFile(const std::filesystem::path& folder, const std::string& relative, const char* name, Report& report)
{
    const std::string where = inside(relative, name);
    std::ifstream in(folder / name, std::ios::binary);
    if (!in) {
        report.error(where, "the language file is missing");
        return;
    }
    std::string line;
    int number = 0;
    int keys = 0;
    while (std::getline(in, line)) {
        ++number;
        // The file is opened in binary, so a CRLF ending leaves its '\r' on the line. Removing it
        // makes a blank CRLF line truly empty, and so not worth a warning.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find("»»") != std::string::npos)
            ++keys;
        else if (!line.empty())
            report.warning(where, "line " + std::to_string(number) + " has no \"»»\" and is skipped");
    }
    // Reached by an empty file too, which has given no warnings of its own.
    if (keys == 0)
        report.error(where, "the language file holds no key »» value line");
}

} // namespace

void checkArFolder(const std::filesystem::path& package, const std::string& relative, bool languageFiles,
                   References& references, Report& report)
{
    const std::filesystem::path folder = relative.empty() ? package : package / relative;
    const std::string descriptor = inside(relative, "InitialInfo.json");
    std::ifstream in(folder / "InitialInfo.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON gives a discarded value instead of throwing. A missing
    // descriptor leaves the text empty, which does not parse either, so both end in the same
    // error.
    const auto info = nlohmann::json::parse(text.str(), nullptr, false);
    if (info.is_discarded() || !info.is_object() || !info.contains("info") || !info["info"].is_array()) {
        report.error(descriptor, "is not an InitialInfo document (a JSON object with an \"info\" array)");
        return;
    }
    int index = 0;
    for (const auto& entry : info["info"]) {
        // Counted from zero and advanced before the checks, so entries skipped by the continue
        // below still keep the later numbers in step with the array.
        const std::string where = descriptor + " entry " + std::to_string(index++);
        if (!entry.is_object() || !entry.contains("referencia") || !entry["referencia"].is_string()
            || entry["referencia"].get<std::string>().empty()) {
            report.error(where, "has no \"referencia\"");
            continue;
        }
        const auto reference = entry["referencia"].get<std::string>();
        const std::string named = where + " (\"" + reference + "\")";
        if (reference.find('_') != std::string::npos)
            report.error(named, "the reference \"" + reference + "\" holds \"_\", which the tracker cannot tell apart");
        // emplace leaves an existing reference untouched, so seen->second is the descriptor that
        // used it first, which may be this same one.
        if (const auto [seen, fresh] = references.emplace(reference, descriptor); !fresh)
            report.error(named, "the reference \"" + reference + "\" is also used in " + seen->second);

        std::vector<std::pair<std::string, std::string>> files;
        namedFiles(entry, "", files);
        for (const auto& [key, name] : files) {
            const std::string slot = named + " " + key;
            const std::string ext = std::filesystem::path(name).extension().string();
            if (ext == ".obj" || ext == ".glb" || ext == ".gltf" || ext == ".mtl") {
                // With an error code, a path that cannot be examined counts as not a regular file
                // and is reported as missing, instead of throwing. An .mtl file needs only to
                // exist.
                std::error_code ec;
                if (!std::filesystem::is_regular_file(folder / name, ec))
                    report.error(slot, "names \"" + inside(relative, name) + "\", which is missing from the package");
                else if (ext != ".mtl")
                    checkModel(folder / name, inside(relative, name), slot, report);
                continue;
            }
            auto picture = checkMedia(folder, relative, name, "", slot, report);
            // Only the marker picture is rated, and only when checkMedia gave a result for it, so
            // a picture that failed there does not get a second error here.
            if (key == "urlImageTargetZarvek" && picture) {
                const std::string said = "marker picture \"" + inside(relative, name) + "\"";
                const auto rating = rate(folder / name);
                if (!rating)
                    report.error(slot, said + " cannot be tracked: " + rating.message());
                else if (rating->score < kMarkerWarningBelow)
                    report.warning(slot, said + " rated " + std::to_string(rating->score)
                                             + "/100: too plain to be tracked reliably (" + rating->reason + ")");
                else
                    report.note(slot, said + " rated " + std::to_string(rating->score) + "/100");
            }
        }
        if (entry.contains("urlficheiro_3d") && entry["urlficheiro_3d"].is_string()) {
            // A zip's name stands for the folder beside it, where the app looks for GLB files.
            std::string modelFolder = entry["urlficheiro_3d"].get<std::string>();
            // "arvore.zip" becomes "arvore"; a bare ".zip" becomes empty and is skipped below,
            // since an empty name would list the descriptor's own folder.
            if (modelFolder.ends_with(".zip"))
                modelFolder.resize(modelFolder.size() - 4);
            // A folder that cannot be opened sets the code and gives an empty loop, so nothing is
            // reported for it.
            std::error_code ec;
            if (!modelFolder.empty() && modelFolder.find("..") == std::string::npos)
                for (const auto& item : std::filesystem::directory_iterator(folder / modelFolder, ec))
                    if (item.path().extension() == ".glb")
                        checkModel(item.path(), inside(relative, modelFolder + "/" + item.path().filename().string()),
                                   named + " urlficheiro_3d", report);
        }
        // namedFiles finds nothing in a missing or empty value, so the loop above says nothing
        // about it and the gap is reported here.
        if (!entry.contains("urlImageTargetZarvek") || !entry["urlImageTargetZarvek"].is_string()
            || entry["urlImageTargetZarvek"].get<std::string>().empty())
            report.error(named, "names no marker picture (\"urlImageTargetZarvek\")");
    }
    if (languageFiles) {
        checkLanguageFile(folder, relative, "English.txt", report);
        checkLanguageFile(folder, relative, "Portuguese.txt", report);
    }
}

} // namespace vilmora::packagecheck
