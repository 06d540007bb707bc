#pragma once
// Zip extraction with libzip: the archive is opened and every entry checked before anything is
// written, files are streamed in chunks (a large package is never held in memory whole), and the
// result is all-or-nothing (see StagedExtraction).

#include "platform/zip.h"

namespace platform::libzip {

class LibzipZip : public Zip {
public:
    explicit LibzipZip(ExtractLimits limits = {}) : m_limits(limits) {}

    Result<ExtractSummary> extract(const std::filesystem::path& archive, const std::filesystem::path& target,
                                   const ExtractProgress& progress = {}) override;
    Result<std::string> readEntry(const std::filesystem::path& archive, std::string_view name,
                                  std::size_t maxBytes) override;

    // Packs every file and folder below `folder` into a new archive at `archive` (replaced whole),
    // with names relative to `folder` and "/" separators. Symbolic links and an empty folder are
    // refused. For tests, tools and the web platform stand-in.
    static Result<void> createFromFolder(const std::filesystem::path& folder, const std::filesystem::path& archive);

private:
    ExtractLimits m_limits;
};

} // namespace platform::libzip
