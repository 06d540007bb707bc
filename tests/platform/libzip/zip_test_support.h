#pragma once
// Helpers for the zip tests: the shared temp folder, archives crafted entry by entry with
// libzip (including entries no honest packer would write), and folder listings.

#include "fakes/temp_folder.h"

#include <zip.h>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ziptest {

namespace fs = std::filesystem;

using TempDir = fakes::TempFolder;

enum class Kind { File, Folder, Symlink, StoredFile };

struct Entry {
    std::string name;
    std::string content; // file data, or the link's target
    Kind kind = Kind::File;
};

inline void writeArchive(const fs::path& path, const std::vector<Entry>& entries)
{
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const auto& e : entries) {
        if (e.kind == Kind::Folder) {
            ASSERT_GE(zip_dir_add(archive, e.name.c_str(), 0), 0) << e.name;
            continue;
        }
        zip_source_t* source = zip_source_buffer(archive, e.content.data(), e.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, e.name.c_str(), source, 0);
        ASSERT_GE(index, 0) << e.name << ": " << zip_strerror(archive);
        if (e.kind == Kind::StoredFile)
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        if (e.kind == Kind::Symlink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

inline std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every path below `root`, relative and with "/" separators, folders included.
inline std::set<std::string> listTree(const fs::path& root)
{
    std::set<std::string> out;
    if (!fs::exists(root))
        return out;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        out.insert(entry.path().lexically_relative(root).generic_string());
    return out;
}

} // namespace ziptest
