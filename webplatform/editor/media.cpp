/*
 * Decides what an uploaded file is and whether it may be kept, and rates pictures as markers. The
 * kind is told from the file's first bytes, not its name, and that kind then selects the size
 * limit and the content check. The functions hold no state and write no files; mediaFolder only
 * builds a path.
 */
#include "media.h"

#include "media_check.h"
#include "platform/opencv/marker_model.h"
#include "platform/opencv/target_rating.h"
#include "platform/stb/stb_image_decoder.h"

#include <algorithm>

namespace vilmora::webplatform::editor {

namespace {

// The cast matters where char is signed: the 0x89 that opens a PNG would be -119 and never equal
// the byte 137. A file shorter than the signature does not match.
bool startsWith(const std::vector<std::uint8_t>& bytes, std::string_view magic)
{
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin(),
        [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
}

} // namespace

std::string_view kindName(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Picture: return "imagem";
    case MediaKind::Sound: return "audio";
    case MediaKind::Video: return "video";
    }
    return "";
}

std::uint64_t sizeLimit(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Picture: return 20 * kMiB;
    case MediaKind::Sound: return 50 * kMiB;
    case MediaKind::Video: return 100 * kMiB;
    }
    return 0;
}

bool validMediaName(std::string_view name)
{
    if (name.empty() || name.size() > 100 || name.front() == '.')
        return false;
    // Plain ASCII ranges do not depend on the locale, and they refuse accented letters and spaces.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
            || c == '-';
    });
}

std::optional<MediaKind> kindOf(const std::vector<std::uint8_t>& head)
{
    if (startsWith(head, "\x89PNG\r\n\x1a\n") || startsWith(head, "\xff\xd8\xff"))
        return MediaKind::Picture;
    // Film is tested before sound, so data both checks accept counts as video.
    if (packagecheck::isPlayableFilm(head))
        return MediaKind::Video;
    if (packagecheck::isPlayableSound(head))
        return MediaKind::Sound;
    return std::nullopt;
}

platform::Result<void> checkContent(MediaKind kind, const std::vector<std::uint8_t>& bytes)
{
    // Sound and video pass without a look at their bytes; only pictures are decoded.
    if (kind != MediaKind::Picture)
        return platform::success();
    if (auto picture = platform::stb::StbImageDecoder().decode(bytes); !picture)
        return platform::Error{"the picture does not decode: " + picture.message()};
    return platform::success();
}

platform::Result<MarkerRating> rateMarkerPicture(const std::vector<std::uint8_t>& bytes)
{
    const auto model = VILMORA_TRY(platform::opencv::makeMarkerModel(bytes));
    const auto rating = platform::opencv::rateMarker(model);
    return MarkerRating{rating.score, rating.reason};
}

std::filesystem::path mediaFolder(const std::filesystem::path& dataDir, int gameId)
{
    return dataDir / "editor" / "games" / std::to_string(gameId) / "media";
}

} // namespace vilmora::webplatform::editor
