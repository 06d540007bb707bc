#pragma once
// The media files a teacher uploads for a game: their names, their kinds told by their content, the
// size bound of each kind, and the marker rating of pictures.

#include "platform/result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora::webplatform::editor {

// The kinds as the app's records name them in their "_tipo" fields.
enum class MediaKind { Picture, Sound, Video };
std::string_view kindName(MediaKind kind); // "imagem", "audio", "video"

inline constexpr std::uint64_t kMiB = 1024 * 1024;
std::uint64_t sizeLimit(MediaKind kind); // pictures 20 MiB, sound 50 MiB, video 100 MiB
inline constexpr std::uint64_t kLargestUpload = 100 * kMiB;

// A plain file name: 1 to 100 letters, digits, ".", "_" or "-", not starting with "." (so no "..",
// no "/", nothing hidden).
bool validMediaName(std::string_view name);

// The kind of a file by its first bytes: PNG or JPEG, WAV, MP3 or Ogg, MP4 or WebM; nothing else.
std::optional<MediaKind> kindOf(const std::vector<std::uint8_t>& head);

// Checks a whole uploaded file of `kind`: a picture must decode. The error says what is wrong.
platform::Result<void> checkContent(MediaKind kind, const std::vector<std::uint8_t>& bytes);

// The tracker's own 0–100 rating of a picture as a printed marker, with its reason.
struct MarkerRating {
    int score = 0;
    std::string reason;
};
platform::Result<MarkerRating> rateMarkerPicture(const std::vector<std::uint8_t>& bytes);
inline constexpr int kMarkerWarningBelow = 50;

// <dataDir>/editor/games/<id>/media
std::filesystem::path mediaFolder(const std::filesystem::path& dataDir, int gameId);

} // namespace vilmora::webplatform::editor
