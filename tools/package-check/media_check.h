#pragma once
// Checks one media file that a slot of a record names: it lies inside the package, exists, and its
// content is a picture that decodes, or a sound or film in a format the app plays.

#include "report.h"

#include "platform/image.h"

#include <filesystem>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

namespace vilmora::packagecheck {

// Whether the bytes start as a sound (WAV, MP3, Ogg) or a film (MP4, WebM) in a format the app plays.
bool isPlayableSound(const std::vector<std::uint8_t>& bytes);
bool isPlayableFilm(const std::vector<std::uint8_t>& bytes);

// `kind` is the slot's declared type ("imagem", "audio", "video"), or empty to go by the file name.
// `where` names the slot in findings. Answers the decoded picture when the file is one.
std::optional<platform::DecodedImage> checkMedia(const std::filesystem::path& folder, const std::string& relativeTo,
                                                 const std::string& name, std::string kind, const std::string& where,
                                                 Report& report);

} // namespace vilmora::packagecheck
