/*
 * Connects the Archive reader to the two public operations: unpacking everything into a target
 * folder and reading one entry into memory. Both open the archive first, so any refusal by its
 * checks comes before output is produced. Extraction then passes each chunk from Archive::read to
 * a staging writer and commits only after the last entry. Exceptions are turned into Error results
 * at this boundary.
 */
#include "platform/libzip/libzip_zip.h"

#include "platform/libzip/archive.h"
#include "platform/libzip/staged_extraction.h"

#include <exception>

namespace platform::libzip {

Result<ExtractSummary> LibzipZip::extract(const std::filesystem::path& archivePath,
                                          const std::filesystem::path& target, const ExtractProgress& progress)
{
    try {
        const auto opened = VILMORA_TRY(Archive::open(archivePath, m_limits));
        Archive& archive = *opened;
        const std::uint64_t total = archive.totalBytes();

        StagedExtraction staging(target);
        VILMORA_TRY(staging.begin());

        ExtractSummary summary;
        // An archive with only folders and empty files gets just this one call, with a total of 0,
        // so the callback must not divide by it blindly.
        if (progress)
            progress(0, total);
        for (const auto& entry : archive.entries()) {
            if (entry.isDirectory) {
                VILMORA_TRY(staging.makeFolder(entry.relative));
                continue;
            }
            VILMORA_TRY(staging.stageFile(entry.relative, [&](const StagedExtraction::Writer& write) {
                return archive.read(entry, [&](std::span<const char> chunk) -> Result<void> {
                    VILMORA_TRY(write(chunk));
                    // Counted only after the write succeeded. Since read() insists on the declared
                    // size of each entry, the sum ends exactly at the total.
                    summary.bytes += chunk.size();
                    if (progress)
                        progress(summary.bytes, total);
                    return success();
                });
            }));
            ++summary.files;
        }
        // Every earlier error returns before this line, so a partly staged extraction is never
        // committed.
        VILMORA_TRY(staging.commit());
        return summary;
    } catch (const std::exception& e) {
        // The staging guard has already rolled back by the time we get here.
        return Error{std::string("extraction failed: ") + e.what()};
    }
}

Result<std::string> LibzipZip::readEntry(const std::filesystem::path& archivePath, std::string_view name,
                                         std::size_t maxBytes)
{
    try {
        const auto opened = VILMORA_TRY(Archive::open(archivePath, m_limits));
        const ArchiveEntry* entry = opened->find(name);
        if (entry == nullptr)
            return Error{"the archive holds no \"" + printableName(name) + "\"", Error::Kind::NotFound};
        // Checking the declared size is enough to bound the string, because read() fails before
        // passing on a chunk that goes beyond it.
        if (entry->size > maxBytes)
            return Error{"\"" + printableName(name) + "\" is larger than " + std::to_string(maxBytes) + " bytes",
                         Error::Kind::TooLarge};
        std::string content;
        VILMORA_TRY(opened->read(*entry, [&](std::span<const char> chunk) -> Result<void> {
            content.append(chunk.data(), chunk.size());
            return success();
        }));
        return content;
    } catch (const std::exception& e) {
        return Error{std::string("cannot read the archive: ") + e.what()};
    }
}

} // namespace platform::libzip
