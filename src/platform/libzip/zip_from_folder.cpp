#include "platform/libzip/libzip_zip.h"

#include <zip.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace platform::libzip {

namespace fs = std::filesystem;

namespace {

// Discards the half-built archive unless it was closed, so a failure leaves no file behind.
struct ArchiveWriter {
    zip_t* handle = nullptr;
    ~ArchiveWriter()
    {
        if (handle != nullptr)
            zip_discard(handle);
    }
};

Error libzipError(zip_t* handle, const std::string& what)
{
    return Error{what + ": " + zip_strerror(handle)};
}

} // namespace

Result<void> LibzipZip::createFromFolder(const fs::path& folder, const fs::path& archive)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return Error{"\"" + folder.string() + "\" is not a folder"};

    std::vector<fs::directory_entry> found;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        found.push_back(*it);
    if (ec)
        return Error{"cannot list \"" + folder.string() + "\": " + ec.message()};
    if (found.empty()) // libzip writes no file at all for an archive without entries
        return Error{"\"" + folder.string() + "\" is empty; there is nothing to pack"};
    std::sort(found.begin(), found.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });

    int code = 0;
    ArchiveWriter writer{zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code)};
    if (writer.handle == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string text = std::string("cannot create \"") + archive.string() + "\": " + zip_error_strerror(&error);
        zip_error_fini(&error);
        return Error{text};
    }
    for (const auto& entry : found) {
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_symlink(ec))
            return Error{"\"" + name + "\" is a symbolic link; archives hold files and folders only"};
        if (entry.is_directory(ec)) {
            if (zip_dir_add(writer.handle, name.c_str(), ZIP_FL_ENC_UTF_8) < 0)
                return libzipError(writer.handle, "cannot add the folder \"" + name + "\"");
            continue;
        }
        // The file is read when the archive is closed, in chunks, not now.
        zip_source_t* source = zip_source_file(writer.handle, entry.path().c_str(), 0, -1); // -1: to the end
        if (source == nullptr)
            return libzipError(writer.handle, "cannot read \"" + name + "\"");
        if (zip_file_add(writer.handle, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            return libzipError(writer.handle, "cannot add \"" + name + "\"");
        }
    }
    // libzip writes a temp file beside the archive and renames it over the old one.
    if (zip_close(writer.handle) != 0)
        return libzipError(writer.handle, "cannot write \"" + archive.string() + "\"");
    writer.handle = nullptr;
    return success();
}

} // namespace platform::libzip
