#include "platform/libzip/libzip_zip.h"

#include "platform/libzip/archive.h"
#include "platform/libzip/staged_extraction.h"

#include <exception>

namespace platform::libzip {

Result<ExtractSummary> LibzipZip::extract(const std::filesystem::path& archivePath,
                                          const std::filesystem::path& target, const ExtractProgress& progress)
{
    try {
        auto opened = Archive::open(archivePath);
        if (!opened)
            return opened.error();
        Archive& archive = **opened;
        const std::uint64_t total = archive.totalBytes();

        StagedExtraction staging(target);
        if (auto begun = staging.begin(); !begun)
            return begun.error();

        ExtractSummary summary;
        if (progress)
            progress(0, total);
        for (const auto& entry : archive.entries()) {
            if (entry.isDirectory) {
                if (auto made = staging.makeFolder(entry.relative); !made)
                    return made.error();
                continue;
            }
            auto staged = staging.stageFile(entry.relative, [&](const StagedExtraction::Writer& write) {
                return archive.read(entry, [&](std::span<const char> chunk) -> Result<void> {
                    if (auto written = write(chunk); !written)
                        return written;
                    summary.bytes += chunk.size();
                    if (progress)
                        progress(summary.bytes, total);
                    return success();
                });
            });
            if (!staged)
                return staged.error();
            ++summary.files;
        }
        if (auto committed = staging.commit(); !committed)
            return committed.error();
        return summary;
    } catch (const std::exception& e) {
        // The staging guard has already rolled back by the time we get here.
        return Error{std::string("extraction failed: ") + e.what()};
    }
}

} // namespace platform::libzip
