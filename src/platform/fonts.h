#pragma once
// FontMetrics: the horizontal and vertical measures of one typeface, in ems (1.0 = the font's size),
// so that text is laid out with the widths it is drawn with. FixedWidthMetrics is its headless twin
// for tests that want round numbers: every character is as wide as the others.

#include <filesystem>

namespace platform {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // The pen's advance after the code point, in ems; a code point the font lacks advances like its
    // missing-glyph box, as it is drawn.
    virtual float advance(char32_t codePoint) const = 0;
    // Distance from the baseline up to the top of the tallest glyphs, in ems.
    virtual float ascent() const = 0;
    // Distance from the baseline down to the bottom of the lowest glyphs, in ems (positive).
    virtual float descent() const = 0;
    // The font file these measures come from, for a renderer that must draw with the same glyphs;
    // empty when the metrics are not those of a file.
    virtual std::filesystem::path file() const { return {}; }
};

class FixedWidthMetrics : public FontMetrics {
public:
    explicit FixedWidthMetrics(float advanceEm) : m_advance(advanceEm) {}
    float advance(char32_t) const override { return m_advance; }
    float ascent() const override { return 0.8f; }
    float descent() const override { return 0.2f; }

private:
    float m_advance;
};

} // namespace platform
