#pragma once
// The AR book pack: its place on the file storage and its installation into <data>/os33arbooks.

#include "platform/result.h"
#include "platform/storage.h"
#include "platform/zip.h"

#include <filesystem>

namespace vilmora::pacote_arbooks {

inline constexpr const char* kCaminhoServidor = "os33arbooks.zip";

// Extracts the cached pack into <data>/os33arbooks (created when missing), replacing files of the same
// name and leaving the others: the shared install step. A refused archive writes nothing.
platform::Result<void> instalarPacote(platform::Storage& storage, platform::Zip& zip, const std::filesystem::path& pacote);

} // namespace vilmora::pacote_arbooks
