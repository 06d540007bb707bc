/*
 * Measures text from a TrueType file: load() keeps the file's bytes, reads the vertical metrics
 * and tabulates the advances below U+0250; advance() answers from that table or asks stb_truetype.
 * The results are fractions of an em, font units multiplied by m_unitsToEm, so a caller scales
 * them by its font size.
 */
#include "platform/stb/stb_font_metrics.h"

#include <stb_truetype.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform::stb {

// Kept out of the header so that its users need no stb_truetype. The destructor is defined in this
// file because unique_ptr needs the complete type to delete it.
struct StbFontMetrics::Face {
    stbtt_fontinfo info{};
};

namespace {

constexpr char32_t kLatinEnd = 0x250;

} // namespace

StbFontMetrics::~StbFontMetrics() = default;

Result<std::unique_ptr<StbFontMetrics>> StbFontMetrics::load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Error{"cannot read font " + file.string()};
    std::unique_ptr<StbFontMetrics> metrics(new StbFontMetrics);
    metrics->m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad() || metrics->m_bytes.empty())
        return Error{"cannot read font " + file.string()};
    metrics->m_file = file;
    metrics->m_face = std::make_unique<Face>();
    // stbtt_fontinfo keeps this pointer, so m_bytes must stay unchanged for as long as m_face is
    // used.
    const unsigned char* data = metrics->m_bytes.data();
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&metrics->m_face->info, data, offset))
        return Error{"not a TrueType font: " + file.string()};
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&metrics->m_face->info, &ascent, &descent, &gap);
    // One em is the font's units per em; stbtt_ScaleForMappingEmToPixels(…, 1) gives 1 / unitsPerEm.
    metrics->m_unitsToEm = stbtt_ScaleForMappingEmToPixels(&metrics->m_face->info, 1.0f);
    metrics->m_ascent = static_cast<float>(ascent) * metrics->m_unitsToEm;
    // stb_truetype gives a descent below the baseline as negative; the sign is turned. With 2048
    // units per em, -483 becomes about 0.236.
    metrics->m_descent = static_cast<float>(-descent) * metrics->m_unitsToEm;
    metrics->m_latin.resize(kLatinEnd);
    // The code point is the index, 592 entries in all. A character the font lacks gets the advance
    // of glyph 0.
    for (char32_t c = 0; c < kLatinEnd; ++c) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&metrics->m_face->info, static_cast<int>(c), &advance, &bearing);
        metrics->m_latin[c] = static_cast<float>(advance) * metrics->m_unitsToEm;
    }
    return metrics;
}

float StbFontMetrics::advance(char32_t codePoint) const
{
    if (codePoint < kLatinEnd)
        return m_latin[codePoint];
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&m_face->info, static_cast<int>(codePoint), &advance, &bearing);
    return static_cast<float>(advance) * m_unitsToEm;
}

std::filesystem::path findDejaVuSans()
{
    static const std::array<const char*, 4> places = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
    };
    std::error_code ec;
    for (const char* place : places)
        if (std::filesystem::is_regular_file(place, ec))
            return place;
    return {};
}

} // namespace platform::stb
