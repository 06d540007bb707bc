#pragma once
// A fresh, uniquely named folder under the system temp folder, removed with everything in it when
// the object goes.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fakes {

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vilmora-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort(); // a test machine without a writable temp folder cannot run these tests
        m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return m_path / child; }

private:
    std::filesystem::path m_path;
};

} // namespace fakes
