#include "platform/libzip/archive.h"

#include "platform/zip.h"

#include <zip.h>

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <set>
#include <system_error>

namespace platform::libzip {

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

std::string openErrorText(int code)
{
    switch (code) {
    case ZIP_ER_NOZIP:
        return "not a zip archive";
    case ZIP_ER_INCONS:
        return "the archive is damaged (inconsistent directory)";
    case ZIP_ER_NOENT:
        return "archive not found";
    default:
        break;
    }
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = std::string("cannot open the archive: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

Error entryError(std::string_view name, std::string_view reason)
{
    return Error{"entry \"" + printableName(name) + "\": " + std::string(reason)};
}

// Drops empty and "." components; checkEntryName has already refused "..".
std::filesystem::path normalise(std::string_view name)
{
    std::filesystem::path out;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (!part.empty() && part != ".")
            out /= std::string(part);
        start = end + 1;
    }
    return out;
}

bool isSymlink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // Unix archivers keep st_mode in the upper 16 bits.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

} // namespace

std::string printableName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02x", byte);
            out += hex.data();
        } else {
            out += c;
        }
    }
    return out;
}

Result<std::unique_ptr<Archive>> Archive::open(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return Error{ec == std::errc::no_such_file_or_directory ? "archive not found"
                                                                : "cannot read the archive: " + ec.message()};
    if (size == 0)
        return Error{"the archive is empty (0 bytes)"};

    int code = 0;
    zip_t* handle = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (handle == nullptr)
        return Error{openErrorText(code)};
    std::unique_ptr<Archive> archive(new Archive(handle));
    if (auto checked = archive->checkEntries(); !checked)
        return checked.error();
    return archive;
}

Archive::~Archive()
{
    if (m_zip != nullptr)
        zip_discard(m_zip);
}

Result<void> Archive::checkEntries()
{
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    std::set<std::filesystem::path> files;
    std::set<std::filesystem::path> folders;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return Error{"cannot read entry " + std::to_string(i) + ": " + zip_strerror(m_zip)};
        const std::string_view name = st.name;
        if (auto valid = checkEntryName(name); !valid)
            return entryError(name, valid.message());
        if (isSymlink(m_zip, index))
            return entryError(name, "symbolic links are not allowed");
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return entryError(name, "encrypted entries are not supported");

        ArchiveEntry entry;
        entry.index = index;
        entry.name = std::string(name);
        entry.relative = normalise(name);
        entry.isDirectory = name.back() == '/';
        if (!entry.isDirectory) {
            if (entry.relative.empty())
                return entryError(name, "no file name");
            if (!(st.valid & ZIP_STAT_SIZE))
                return entryError(name, "size unknown");
            if ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0))
                return entryError(name, "unsupported compression method " + std::to_string(st.comp_method));
            entry.size = st.size;
            m_totalBytes += st.size;
            files.insert(entry.relative);
        } else if (!entry.relative.empty()) {
            folders.insert(entry.relative);
        }
        for (auto parent = entry.relative.parent_path(); !parent.empty(); parent = parent.parent_path())
            folders.insert(parent);
        m_entries.push_back(std::move(entry));
    }
    for (const auto& entry : m_entries) {
        if (!entry.isDirectory && folders.count(entry.relative) != 0)
            return entryError(entry.name, "is both a file and a folder in the archive");
    }
    return success();
}

Result<void> Archive::read(const ArchiveEntry& entry, const Sink& sink)
{
    zip_file_t* file = zip_fopen_index(m_zip, entry.index, 0);
    if (file == nullptr)
        return entryError(entry.name, std::string("cannot open: ") + zip_strerror(m_zip));
    std::vector<char> buffer(ChunkSize);
    std::uint64_t total = 0;
    Result<void> outcome = success();
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
        if (n < 0) {
            outcome = entryError(entry.name, std::string("cannot read: ") + zip_file_strerror(file));
            break;
        }
        if (n == 0)
            break;
        total += static_cast<std::uint64_t>(n);
        if (total > entry.size) {
            outcome = entryError(entry.name, "holds more data than its declared size");
            break;
        }
        if (outcome = sink({buffer.data(), static_cast<std::size_t>(n)}); !outcome)
            break;
    }
    if (outcome && total != entry.size)
        outcome = entryError(entry.name, "holds less data than its declared size");
    if (zip_fclose(file) != 0 && outcome)
        outcome = entryError(entry.name, "cannot read: checksum or data error");
    return outcome;
}

} // namespace platform::libzip
