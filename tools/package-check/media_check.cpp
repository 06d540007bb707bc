/*
 * Resolves a media name against its folder, reads the whole file and tests its content according
 * to its kind. The slot's declared kind decides the test, and the file extension is consulted when
 * none is declared. Pictures are fully decoded and handed back, while sounds and films are judged
 * by their opening bytes alone. Findings go into the caller's report, so an empty answer can mean
 * a fault or simply a file that is not a picture.
 */
#include "media_check.h"

#include "content/storage_paths.h"
#include "platform/stb/stb_image_decoder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace vilmora::packagecheck {

namespace {

std::string lower(std::string text)
{
    // Taken as unsigned char because std::tolower is undefined for negative values, which bytes
    // above 0x7f would be in a signed char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string kindByName(const std::string& name)
{
    // The extension keeps its dot and is the last one only: "map.old.PNG" gives ".png".
    const std::string ext = lower(std::filesystem::path(name).extension().string());
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg")
        return "imagem";
    if (ext == ".wav" || ext == ".mp3" || ext == ".ogg")
        return "audio";
    if (ext == ".mp4" || ext == ".m4v" || ext == ".mov" || ext == ".webm")
        return "video";
    return "";
}

bool startsWith(const std::vector<std::uint8_t>& bytes, std::size_t at, std::string_view magic)
{
    // Compared as bytes: a magic of bytes above 0x7f ("\xdf") is negative as char.
    return bytes.size() >= at + magic.size()
        && std::equal(magic.begin(), magic.end(), bytes.begin() + static_cast<long>(at),
            [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
}

} // namespace

bool isPlayableSound(const std::vector<std::uint8_t>& b)
{
    // An MP3 without an ID3 tag opens directly with a frame, whose first eleven bits are set:
    // 0xff, then the top three bits of the next byte. For example 0xfb & 0xe0 is 0xe0.
    const bool mpegFrame = b.size() >= 2 && b[0] == 0xff && (b[1] & 0xe0) == 0xe0;
    return (startsWith(b, 0, "RIFF") && startsWith(b, 8, "WAVE")) || startsWith(b, 0, "ID3") || mpegFrame
           || startsWith(b, 0, "OggS");
}

bool isPlayableFilm(const std::vector<std::uint8_t>& b)
{
    // An MP4 box starts with a four-byte size, so its type "ftyp" stands at offset 4.
    return startsWith(b, 4, "ftyp") || startsWith(b, 0, "\x1a\x45\xdf\xa3");
}

std::optional<platform::DecodedImage> checkMedia(const std::filesystem::path& folder, const std::string& relativeTo,
                                                 const std::string& name, std::string kind, const std::string& where,
                                                 Report& report)
{
    const std::string shown = relativeTo.empty() ? name : relativeTo + "/" + name;
    auto file = paths::contentFile(folder, name);
    if (!file) {
        report.error(where, "names \"" + name + "\", which is not a file inside the package: " + file.message());
        return std::nullopt;
    }
    std::error_code ec;
    // A folder of that name is refused too, as is a path that cannot be queried.
    if (!std::filesystem::is_regular_file(*file, ec)) {
        report.error(where, "names \"" + shown + "\", which is missing from the package");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (kind.empty())
        kind = kindByName(name);
    if (kind == "imagem" || kind == "image") {
        auto picture = platform::stb::StbImageDecoder().decode(bytes);
        if (!picture) {
            report.error(where, "\"" + shown + "\" does not decode as a picture: " + picture.message());
            return std::nullopt;
        }
        return std::move(*picture);
    }
    if (kind == "audio") {
        if (!isPlayableSound(bytes))
            report.error(where, "\"" + shown + "\" is not a WAV, MP3 or Ogg sound");
    } else if (kind == "video") {
        if (!isPlayableFilm(bytes))
            report.error(where, "\"" + shown + "\" is not an MP4 or WebM film");
    } else if (kindByName(name).empty()) {
        // A note does not count against playability.
        report.note(where, "\"" + shown + "\" is of a kind this check does not open");
    }
    return std::nullopt;
}

} // namespace vilmora::packagecheck
