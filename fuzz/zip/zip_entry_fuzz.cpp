// Fuzzes the zip entry-name check and extraction. An even first byte sends the rest as an entry name to
// checkEntryName, which must never accept a name that leaves the target folder; an odd one writes the
// rest to a file and extracts it, after which nothing may exist outside the target folder.
#include "platform/libzip/libzip_zip.h"
#include "platform/zip.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

void checkName(std::string_view name)
{
    if (!platform::checkEntryName(name))
        return;
    const fs::path root = "/fuzz/target";
    const std::string normal = (root / std::string(name)).lexically_normal().generic_string();
    if (normal != "/fuzz/target" && normal != "/fuzz/target/" && normal.rfind("/fuzz/target/", 0) != 0)
        std::abort();
}

// One temp folder per process, removed when the process ends.
struct WorkFolder {
    WorkFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "zip-entry-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
    }
    ~WorkFolder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

const fs::path& workFolder()
{
    static const WorkFolder folder;
    return folder.path;
}

void checkExtraction(const std::uint8_t* data, std::size_t size)
{
    const fs::path& work = workFolder();
    const fs::path archive = work / "input.zip";
    const fs::path target = work / "root" / "target";
    std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    platform::libzip::LibzipZip zip;
    (void)zip.extract(archive, target);

    for (const auto& entry : fs::recursive_directory_iterator(work)) {
        const fs::path& p = entry.path();
        if (p == archive || p == work / "root")
            continue;
        const auto relative = p.lexically_relative(target).generic_string();
        if (relative.empty() || relative.rfind("..", 0) == 0 || fs::is_symlink(fs::symlink_status(p)))
            std::abort();
    }
    fs::remove_all(work / "root");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if ((data[0] & 1) == 0)
        checkName({reinterpret_cast<const char*>(data + 1), size - 1});
    else
        checkExtraction(data + 1, size - 1);
    return 0;
}
