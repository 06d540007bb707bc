#pragma once
// Helpers for the zip tests: the shared temp folder, archives crafted entry by entry with
// libzip (including entries no honest packer would write), and folder listings.

#include "fakes/temp_folder.h"

#include <zip.h>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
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

inline std::uint32_t crc32Of(const std::string& bytes)
{
    std::uint32_t crc = 0xffffffffu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Little-endian field of `width` bytes.
inline std::string le(std::uint64_t value, int width)
{
    std::string out;
    for (int i = 0; i < width; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

// An archive whose first entry's stored data is the whole second entry, local header included:
// every header agrees with the directory, yet the entries share bytes (the overlapping-entry bomb).
inline std::string overlappingArchive()
{
    const auto local = [](const std::string& name, const std::string& data) {
        return le(0x04034b50, 4) + le(20, 2) + le(0, 2) + le(0, 2) + le(0, 4) + le(crc32Of(data), 4)
               + le(data.size(), 4) + le(data.size(), 4) + le(name.size(), 2) + le(0, 2) + name + data;
    };
    const auto central = [](const std::string& name, const std::string& data, std::uint64_t offset) {
        return le(0x02014b50, 4) + le(20, 2) + le(20, 2) + le(0, 2) + le(0, 2) + le(0, 4) + le(crc32Of(data), 4)
               + le(data.size(), 4) + le(data.size(), 4) + le(name.size(), 2) + le(0, 2) + le(0, 2) + le(0, 2)
               + le(0, 2) + le(0, 4) + le(offset, 4) + name;
    };
    const std::string inner = local("b.txt", "kernel");
    const std::string body = local("a.txt", inner);
    const std::string directory = central("a.txt", inner, 0) + central("b.txt", "kernel", 30 + 5);
    return body + directory + le(0x06054b50, 4) + le(0, 2) + le(0, 2) + le(2, 2) + le(2, 2)
           + le(directory.size(), 4) + le(body.size(), 4) + le(0, 2);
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
