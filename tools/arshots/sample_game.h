#pragma once
// The sample game's AR content, written into a data folder as a downloaded game's would be: one
// augmented marker (a tile panel with two masked regions and their plates) and one 3D object (a
// tree model as GLB with a speech balloon), each with its marker picture.

#include <filesystem>
#include <string>

namespace arshots {

constexpr int kSampleGameId = 901;
inline const std::string kMarkerReference = "azulejo";
inline const std::string kObjectReference = "sobreiro3d";

// Returns an error text, or "" when everything was written.
std::string writeSampleGame(const std::filesystem::path& dataDir);

} // namespace arshots
