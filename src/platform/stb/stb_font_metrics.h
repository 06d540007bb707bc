#pragma once
// StbFontMetrics: platform::FontMetrics read from a TrueType file with stb_truetype. Advances are the
// font's own (unhinted, no kerning), which is how the window places the glyphs it draws.

#include "platform/fonts.h"
#include "platform/result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform::stb {

class StbFontMetrics : public FontMetrics {
public:
    // Reads the whole file; an unreadable or malformed file is an error naming it.
    static Result<std::unique_ptr<StbFontMetrics>> load(const std::filesystem::path& file);
    ~StbFontMetrics() override;

    float advance(char32_t codePoint) const override;
    float ascent() const override { return m_ascent; }
    float descent() const override { return m_descent; }
    std::filesystem::path file() const override { return m_file; }

private:
    struct Face;
    StbFontMetrics() = default;

    std::filesystem::path m_file;
    std::vector<std::uint8_t> m_bytes;
    std::unique_ptr<Face> m_face;
    float m_unitsToEm = 0;
    float m_ascent = 0;
    float m_descent = 0;
    std::vector<float> m_latin; // advances of U+0000..U+024F, looked up on every layout
};

// The regular DejaVu Sans file (Debian's fonts-dejavu-core) at its usual places, or empty.
std::filesystem::path findDejaVuSans();

} // namespace platform::stb
