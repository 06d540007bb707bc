/*
 * Opens a zip file through libzip, checks what its directory declares, and streams single entries
 * to a caller's sink. Archive::open wraps the file in a FileSource, so libzip's reads go through
 * fileSourceCallback and raise a byte counter that the Archive shares. checkEntries then fills
 * m_entries and m_totalBytes from the directory, and checkEntriesApart looks at the raw file
 * through a descriptor of its own. Archive::read inflates chunk by chunk and has checkInflated
 * compare the bytes produced with that counter before the sink sees them. The running total
 * m_inflated carries over from one read to the next.
 */
#include "platform/libzip/archive.h"
#include "platform/libzip/entry_spans.h"

#include "platform/zip.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <system_error>

namespace platform::libzip {

// Shared between the libzip source, which adds to it, and the Archive, which reads it after each
// inflated chunk.
struct Archive::Counter {
    std::uint64_t packedRead = 0;
};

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

// Builds the error for one entry. The name goes through printableName because it comes from the
// archive and may hold control bytes. The kind is Corrupt unless the caller passes another, as the
// size and ratio checks do with TooLarge.
Error entryError(std::string_view name, std::string_view reason, Error::Kind kind = Error::Kind::Corrupt)
{
    return Error{"entry \"" + printableName(name) + "\": " + std::string(reason), kind};
}

// Drops empty and "." components; checkEntryName has already refused "..".
std::filesystem::path normalise(std::string_view name)
{
    // Splits at each slash and joins what is left, so "./x//y/" becomes "x/y" and a leading slash
    // vanishes, which keeps the result relative. A name made only of such parts, like "./", gives
    // an empty path, which checkEntries refuses for a file and tolerates for a folder.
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

// The archive file as a libzip source that counts the bytes libzip reads from it, so that the packed
// bytes behind what an entry has inflated so far are known while it inflates.
struct FileSource {
    std::FILE* file = nullptr;
    // Reported to libzip as the source's size and used as the bound when a seek offset is
    // computed.
    std::uint64_t size = 0;
    std::shared_ptr<Archive::Counter> counter;
    // Holds the last failure until libzip asks for it with ZIP_SOURCE_ERROR.
    zip_error_t error;
};

// Serves libzip's requests on the archive file. The state belongs to the libzip source:
// ZIP_SOURCE_FREE closes the file and deletes the state, so nothing may use either afterwards.
zip_int64_t fileSourceCallback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* source = static_cast<FileSource*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Goes back to the start because libzip may open the same source more than once.
        return std::fseek(source->file, 0, SEEK_SET) == 0 ? 0 : (zip_error_set(&source->error, ZIP_ER_SEEK, errno), -1);
    case ZIP_SOURCE_READ: {
        const std::size_t n = std::fread(data, 1, static_cast<std::size_t>(length), source->file);
        // A short count at the end of the file is a normal result; only a stream error makes the
        // read fail.
        if (n < length && std::ferror(source->file)) {
            zip_error_set(&source->error, ZIP_ER_READ, errno);
            return -1;
        }
        // Counts all bytes handed to libzip, so directory and header reads are included as well as
        // packed entry data.
        source->counter->packedRead += n;
        return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = source->size;
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
        std::fclose(source->file);
        zip_error_fini(&source->error);
        delete source;
        return 0;
    case ZIP_SOURCE_SEEK: {
        // The data argument carries libzip's offset and origin here. The helper turns them into an
        // absolute position within the file size, and records an error and returns -1 when they do
        // not fit.
        const zip_int64_t offset = zip_source_seek_compute_offset(
            static_cast<zip_uint64_t>(::ftello(source->file)), source->size, data, length, &source->error);
        if (offset < 0 || ::fseeko(source->file, static_cast<off_t>(offset), SEEK_SET) != 0)
            return -1;
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(::ftello(source->file));
    case ZIP_SOURCE_SUPPORTS:
        // Lists the commands handled above; the -1 ends the variable argument list. A command
        // added to the switch must be added here too, or libzip will not know that it is
        // supported.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                              ZIP_SOURCE_SUPPORTS, -1);
    default:
        zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// Rounds down to whole MiB, so 1572864 bytes (1.5 MiB) read "1 MiB". Meant for messages only.
std::string mib(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

// Whether `inflated` bytes from `packed` bytes pass the ratio rule.
bool ratioAllowed(const ExtractLimits& limits, std::uint64_t inflated, std::uint64_t packed)
{
    // With ratioFreeBytes 1000 and maxRatio 100, 900 bytes pass whatever their packed size, 5000
    // bytes from 50 just pass, and 5001 from 50 fail. A packed size of 0, which also stands for an
    // unknown one, counts as 1.
    return inflated <= limits.ratioFreeBytes
           || static_cast<double>(inflated) <= limits.maxRatio * static_cast<double>(std::max<std::uint64_t>(packed, 1));
}

// Refuses entries that share bytes of the archive file: libzip reads each on its own, so a few
// kilobytes of nested entries could otherwise unpack to gigabytes.
Result<void> checkEntriesApart(const std::filesystem::path& path, std::uint64_t size)
{
    // A separate descriptor leaves the position of libzip's stream alone and keeps these reads out
    // of packedRead.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Error{"cannot read the archive: " + std::string(std::strerror(errno))};
    const ReadAt read = [fd, size](std::uint64_t offset, std::uint64_t length) -> std::optional<std::vector<std::uint8_t>> {
        // Comparing with size - offset avoids a sum that could wrap. The test comes before the
        // buffer is allocated, so a length taken from the archive cannot ask for more memory than
        // the file's own size.
        if (offset > size || length > size - offset)
            return std::nullopt;
        std::vector<std::uint8_t> bytes(length);
        std::uint64_t done = 0;
        // pread may return fewer bytes than asked or be interrupted, so it repeats until the range
        // is full. Reaching the end of the file early counts as a failure, because the parser
        // relies on getting the full length.
        while (done < length) {
            const ssize_t got = ::pread(fd, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return std::nullopt;
            done += static_cast<std::uint64_t>(got);
        }
        return bytes;
    };
    auto spans = entrySpans(size, read);
    ::close(fd);
    if (!spans)
        return Error{"the archive's directory cannot be read: " + spans.message(), Error::Kind::Corrupt};
    return checkNoOverlap(std::move(*spans));
}

} // namespace

std::string printableName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        // Without the unsigned cast, bytes from 0x80 up could be negative and pass for control
        // bytes, which would break up UTF-8 names.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            // Four characters and the terminating zero, as in \x0a for a newline.
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02x", byte);
            out += hex.data();
        } else {
            out += c;
        }
    }
    return out;
}

// Ownership moves step by step: the FileSource owns the FILE, the libzip source owns the
// FileSource, and the zip handle owns the source once opening succeeds. From then on the Archive's
// destructor releases the whole chain, also when one of the two checks at the end fails.
Result<std::unique_ptr<Archive>> Archive::open(const std::filesystem::path& path, const ExtractLimits& limits)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return ec == std::errc::no_such_file_or_directory
                   ? Error{"archive not found", Error::Kind::NotFound}
                   : Error{"cannot read the archive: " + ec.message()};
    if (size == 0)
        return Error{"the archive is empty (0 bytes)", Error::Kind::Corrupt};

    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return Error{"cannot read the archive: " + std::string(std::strerror(errno))};
    auto counter = std::make_shared<Counter>();
    auto* state = new FileSource{file, size, counter, {}};
    zip_error_init(&state->error);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_function_create(&fileSourceCallback, state, &error);
    if (source == nullptr) {
        // No source exists that could free the state, so the callback's own cleanup is called by
        // hand.
        fileSourceCallback(state, nullptr, 0, ZIP_SOURCE_FREE);
        zip_error_fini(&error);
        return Error{"cannot read the archive"};
    }
    zip_t* handle = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (handle == nullptr) {
        // A failed open leaves the source with the caller. Freeing it triggers ZIP_SOURCE_FREE,
        // which closes the file.
        zip_source_free(source);
        return Error{openErrorText(code), Error::Kind::Corrupt};
    }
    std::unique_ptr<Archive> archive(new Archive(handle, std::move(counter), limits, size));
    VILMORA_TRY(archive->checkEntries());
    VILMORA_TRY(checkEntriesApart(path, size));
    return archive;
}

Archive::~Archive()
{
    // Discarding closes the archive without writing anything and frees the source along with it.
    if (m_zip != nullptr)
        zip_discard(m_zip);
}

// Walks the directory once, stopping at the first entry that breaks a rule, and fills m_entries
// and m_totalBytes as it goes. Two rules need the full list and run after the loop: the ratio of
// the whole archive and the file/folder clashes.
Result<void> Archive::checkEntries()
{
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > m_limits.maxEntries)
        return Error{"the archive holds more than " + std::to_string(m_limits.maxEntries) + " entries", Error::Kind::TooLarge};
    std::set<std::filesystem::path> files;
    std::set<std::filesystem::path> folders;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return Error{"cannot read entry " + std::to_string(i) + ": " + zip_strerror(m_zip), Error::Kind::Corrupt};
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
            // An unknown packed size becomes 0, for which ratioAllowed grants only the larger of
            // the free amount and maxRatio bytes.
            const std::uint64_t packed = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
            if (st.size > m_limits.maxEntryBytes)
                return entryError(name, "unpacks to more than " + mib(m_limits.maxEntryBytes), Error::Kind::TooLarge);
            if (!ratioAllowed(m_limits, st.size, packed))
                return entryError(name, "unpacks to more than " + std::to_string(static_cast<int>(m_limits.maxRatio))
                                            + " times its packed size", Error::Kind::TooLarge);
            m_totalBytes += st.size;
            // Tested after every addition, and each size has already passed maxEntryBytes, so the
            // sum never exceeds maxTotalBytes by more than one entry.
            if (m_totalBytes > m_limits.maxTotalBytes)
                return Error{"the archive unpacks to more than " + mib(m_limits.maxTotalBytes), Error::Kind::TooLarge};
            // Compares normalised paths, so "a/b" and "a//b" count as the same file although their
            // stored names differ.
            if (!files.insert(entry.relative).second)
                return entryError(name, "appears more than once in the archive");
        } else if (!entry.relative.empty()) {
            folders.insert(entry.relative);
        }
        // Records the folders a path implies even when the archive has no entry for them: "x/y/z"
        // adds "x/y" and "x". The loop ends because the paths are relative and run out at the
        // empty path.
        for (auto parent = entry.relative.parent_path(); !parent.empty(); parent = parent.parent_path())
            folders.insert(parent);
        m_entries.push_back(std::move(entry));
    }
    // Many entries may each stay within the free amount and still add up, so the sum is also
    // measured against the size of the archive file.
    if (!ratioAllowed(m_limits, m_totalBytes, m_fileSize))
        return Error{"the archive unpacks to more than " + std::to_string(static_cast<int>(m_limits.maxRatio))
                     + " times its size", Error::Kind::TooLarge};
    // Must wait until all entries are known, because a file "a" may come before the "a/b" that
    // makes "a" a folder.
    for (const auto& entry : m_entries) {
        if (!entry.isDirectory && folders.count(entry.relative) != 0)
            return entryError(entry.name, "is both a file and a folder in the archive");
    }
    return success();
}

// Matches the stored name exactly, so an entry stored as "./a" is not found as "a". The pointer
// refers into m_entries and is valid only as long as the Archive.
const ArchiveEntry* Archive::find(std::string_view name) const
{
    for (const auto& entry : m_entries)
        if (!entry.isDirectory && entry.name == name)
            return &entry;
    return nullptr;
}

// Applies the limits to real byte counts in the middle of a read. It expects m_inflated to include
// the current chunk already. The entry is measured against the packed bytes read for it, and the
// running total against everything read from the file since it was opened.
Result<void> Archive::checkInflated(const ArchiveEntry& entry, std::uint64_t entryBytes, std::uint64_t entryPacked) const
{
    if (entryBytes > m_limits.maxEntryBytes)
        return entryError(entry.name, "unpacks to more than " + mib(m_limits.maxEntryBytes), Error::Kind::TooLarge);
    if (m_inflated > m_limits.maxTotalBytes)
        return Error{"the archive unpacks to more than " + mib(m_limits.maxTotalBytes), Error::Kind::TooLarge};
    const std::string ratio = std::to_string(static_cast<int>(m_limits.maxRatio));
    if (!ratioAllowed(m_limits, entryBytes, entryPacked))
        return entryError(entry.name, "unpacks to more than " + ratio + " times its packed size", Error::Kind::TooLarge);
    if (!ratioAllowed(m_limits, m_inflated, m_counter->packedRead))
        return Error{"the archive unpacks to more than " + ratio + " times its size", Error::Kind::TooLarge};
    return success();
}

Result<void> Archive::read(const ArchiveEntry& entry, const Sink& sink)
{
    zip_file_t* file = zip_fopen_index(m_zip, entry.index, 0);
    if (file == nullptr)
        return entryError(entry.name, std::string("cannot open: ") + zip_strerror(m_zip));
    std::vector<char> buffer(ChunkSize);
    std::uint64_t total = 0;
    // Taken after the entry is opened, so the difference later covers only what libzip reads while
    // inflating it.
    const std::uint64_t packedBefore = m_counter->packedRead;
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
        // Never reset, so reading the same entry twice counts twice towards the limit on total
        // bytes.
        m_inflated += static_cast<std::uint64_t>(n);
        // This test and the limits come before the sink call, so a chunk that goes too far is
        // never passed on.
        if (total > entry.size) {
            outcome = entryError(entry.name, "holds more data than its declared size");
            break;
        }
        if (outcome = checkInflated(entry, total, m_counter->packedRead - packedBefore); !outcome)
            break;
        if (outcome = sink({buffer.data(), static_cast<std::size_t>(n)}); !outcome)
            break;
    }
    // Skipped after an earlier failure, whose message would otherwise be replaced by this one.
    if (outcome && total != entry.size)
        outcome = entryError(entry.name, "holds less data than its declared size");
    // The close stands first in the condition so that it runs on every path out of the loop; its
    // own error is reported only if nothing failed before.
    if (zip_fclose(file) != 0 && outcome)
        outcome = entryError(entry.name, "cannot read: checksum or data error");
    return outcome;
}

} // namespace platform::libzip
