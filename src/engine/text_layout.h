#pragma once
// Text layout: breaks rich text into lines that fit a box, measured with a typeface's metrics, and
// places each line and run in the box by the alignment. The engine's hit tests and the window's
// painter both use it, so a text is tapped where it is drawn.
//
// Units are canvas units. A Text of font size S is drawn with glyphs of kEmPerFontSize x S canvas
// units per em, and its lines are kLineHeightPerFontSize x S apart.

#include "engine/rich_text.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class FontMetrics;
}

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

inline constexpr float kEmPerFontSize = 0.86f;
inline constexpr float kLineHeightPerFontSize = 1.2f;

struct TextBoxStyle {
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wordWrap = true;
};

struct LaidRun {
    std::string text; // plain, no line breaks
    std::string link; // address when the run is a link label, else empty
    float x = 0;      // from the line's left edge
    float width = 0;
};

struct LaidLine {
    std::vector<LaidRun> runs;
    glm::vec2 origin{0.0f, 0.0f}; // top-left of the line's box, from the text box's top-left
    float width = 0;
    float baseline = 0; // from the line's top
};

struct LaidText {
    std::vector<LaidLine> lines;
    float em = 0;         // glyph size in canvas units
    float lineHeight = 0; // canvas units
};

// The metrics the engine falls back to without a typeface: every character 0.5 x font size wide.
const platform::FontMetrics& fixedWidthMetrics();

// Lays the markup out in a box of `box` canvas units; with word wrap a line breaks at the last space
// that keeps it inside the box's width, or inside a word that is wider than the box by itself.
LaidText layoutText(std::string_view markup, const TextBoxStyle& style, glm::vec2 box,
                    const platform::FontMetrics& metrics);
// The width of one line of plain text, in canvas units.
float textWidth(std::string_view plain, float fontSize, const platform::FontMetrics& metrics);
// Code points of UTF-8 text; a malformed byte stands for itself.
std::u32string decodeUtf8(std::string_view text);

} // namespace engine
