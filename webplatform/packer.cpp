/*
 * Packs a folder into a zip whose bytes depend on the content and not on when or in what order the
 * files were found. packFolder gets a sorted list from listEntries, has addEntry register each
 * item under its relative name, and closes the archive, which is when libzip reads the data and
 * writes it out. An error on the way discards the archive, so its changes are not written.
 */
#include "packer.h"

#include <algorithm>
#include <vector>

#include <zip.h>

namespace vilmora::webplatform {

namespace {

// 2024-01-01 00:00:00 UTC: the time written on every entry.
constexpr time_t kEntryTime = 1704067200;

std::string archiveError(zip_t* archive)
{
    return zip_strerror(archive);
}

// Checks every part of the path, so "a/.git/config" is hidden although its file name has no dot.
// The path must be relative to the packed folder: a dot folder above it, as in "/srv/.data/game",
// would otherwise hide everything.
bool isHidden(const std::filesystem::path& relative)
{
    return std::any_of(relative.begin(), relative.end(),
        [](const std::filesystem::path& part) { return part.string().starts_with('.'); });
}

platform::Result<std::vector<std::filesystem::path>> listEntries(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    // The error_code overloads report a failure in error instead of throwing, and the iterator
    // then becomes the end iterator, so error has to be looked at again after the loop.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const auto relative = it->path().lexically_relative(folder);
        if (!isHidden(relative) && (it->is_regular_file() || it->is_directory()))
            entries.push_back(relative);
    }
    if (error)
        return platform::Error{"cannot list " + folder.string() + ": " + error.message()};
    // The file system gives entries in no fixed order. Sorting makes the archive repeatable and
    // puts a folder ahead of what it contains.
    std::sort(entries.begin(), entries.end());
    return entries;
}

platform::Result<void> addEntry(zip_t* archive, const std::filesystem::path& folder,
    const std::filesystem::path& relative, const Replacements& replacements)
{
    const auto name = relative.generic_string();
    zip_int64_t index = -1;
    if (std::filesystem::is_directory(folder / relative)) {
        index = zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
        zip_source_t* source = nullptr;
        // The buffer is not copied (the final 0 also leaves its ownership with the caller), so
        // replacements must stay alive and unchanged until zip_close. A replacement whose name
        // matches no file in the folder adds nothing.
        if (auto replaced = replacements.find(name); replaced != replacements.end())
            source = zip_source_buffer(archive, replaced->second.data(), replaced->second.size(), 0);
        else
            source = zip_source_file(archive, (folder / relative).c_str(), 0, -1);
        if (source) {
            index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            // zip_file_add takes over the source only when it succeeds; after a failure it must be
            // freed here, and after a success it must not be.
            if (index < 0)
                zip_source_free(source);
        }
    }
    if (index < 0 || zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0) != 0)
        return platform::Error{"cannot add " + name + ": " + archiveError(archive)};
    return platform::success();
}

} // namespace

platform::Result<std::uint64_t> packFolder(const std::filesystem::path& folder,
    const std::filesystem::path& target, const Replacements& replacements)
{
    const auto entries = VILMORA_TRY(listEntries(folder));

    int openError = 0;
    // libzip writes the archive into a temporary file and renames it over the target on close.
    zip_t* archive = zip_open(target.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        // The text is copied into a string because zip_error_fini may release the memory behind
        // it.
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        return platform::Error{"cannot create " + target.string() + ": " + text};
    }
    for (const auto& relative : entries) {
        if (auto added = addEntry(archive, folder, relative, replacements); !added) {
            zip_discard(archive);
            return added.error();
        }
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open. Its message has to be fetched before
        // zip_discard frees the archive.
        auto text = archiveError(archive);
        zip_discard(archive);
        return platform::Error{"cannot write " + target.string() + ": " + text};
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(target, error);
    if (error)
        return platform::Error{"cannot stat " + target.string() + ": " + error.message()};
    return static_cast<std::uint64_t>(size);
}

} // namespace vilmora::webplatform
