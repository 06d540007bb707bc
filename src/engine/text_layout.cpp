/*
 * Breaks rich text into lines and places them in a box, in canvas units. layoutText flattens each
 * parsed source line into glyphs, cuts those into lines that fit, and lets placeRuns regroup each
 * piece by link. A second pass sets the origins, because vertical alignment needs the final number
 * of lines. Advances from the metrics are multiplied by the em size, and textWidth uses the same
 * scale, so both measure alike.
 */
#include "engine/text_layout.h"

#include "platform/fonts.h"
#include "platform/utf8.h"

namespace engine {

namespace {

// One code point with its bytes, the link it belongs to and its advance in canvas units.
struct Glyph {
    // A view into the parsed run's text, as link is a pointer into that run: the TextLine must
    // outlive its glyphs.
    std::string_view bytes;
    const std::string* link;
    float advance;
    // Only U+0020 counts, so a tab or a no-break space is never a place to break.
    bool space;
};

std::vector<Glyph> glyphsOf(const TextLine& line, float em, const platform::FontMetrics& metrics)
{
    std::vector<Glyph> out;
    for (const TextRun& run : line) {
        const std::string_view text = run.text;
        for (std::size_t i = 0; i < text.size();) {
            const platform::utf8::CodePoint c = platform::utf8::decode(text, i);
            out.push_back({text.substr(i, c.length), &run.link, metrics.advance(c.value) * em, c.value == U' '});
            // Stepping by the decoded length keeps each character's bytes together; the loop needs
            // that length to be at least 1.
            i += c.length;
        }
    }
    return out;
}

// Runs of glyphs [from, to) with their places along the line; returns the line's width.
float placeRuns(const std::vector<Glyph>& gs, std::size_t from, std::size_t to, std::vector<LaidRun>& runs)
{
    float x = 0;
    for (std::size_t i = from; i < to; ++i) {
        // Links are compared by value, so neighbouring source runs with the same link merge. With
        // advances of 10, two plain glyphs and one linked glyph give runs at x 0 (width 20) and x
        // 20 (width 10).
        if (runs.empty() || runs.back().link != *gs[i].link)
            runs.push_back({"", *gs[i].link, x, 0});
        runs.back().text += gs[i].bytes;
        runs.back().width += gs[i].advance;
        x += gs[i].advance;
    }
    return x;
}

// Top of the text block, measured down from the box's top. Text taller than the box gives a
// negative result: a total of 140 in a height of 100 starts at -20 when centred and at -40 at the
// bottom.
float blockTop(TextAlignment a, float boxHeight, float total)
{
    switch (a) {
    case TextAlignment::Left:
    case TextAlignment::Centre:
    case TextAlignment::Right:
        return (boxHeight - total) / 2;
    case TextAlignment::BottomLeft:
    case TextAlignment::Bottom:
    case TextAlignment::BottomRight:
        return boxHeight - total;
    default:
        return 0;
    }
}

// The same per line across the width: a line of 150 in a box of 200 starts at 25 centred, 50
// right-aligned.
float lineLeft(TextAlignment a, float boxWidth, float lineWidth)
{
    switch (a) {
    case TextAlignment::Top:
    case TextAlignment::Centre:
    case TextAlignment::Bottom:
        return (boxWidth - lineWidth) / 2;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight:
        return boxWidth - lineWidth;
    default:
        return 0;
    }
}

} // namespace

const platform::FontMetrics& fixedWidthMetrics()
{
    // Dividing by kEmPerFontSize cancels the factor applied during layout, so each character is
    // half the font size wide: 18 units at size 36.
    static const platform::FixedWidthMetrics metrics(0.5f / kEmPerFontSize);
    return metrics;
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const platform::utf8::CodePoint c = platform::utf8::decode(text, i);
        out.push_back(c.value);
        i += c.length;
    }
    return out;
}

// Measures the text as one line without parsing markup, so the characters of a tag would count
// too.
float textWidth(std::string_view plain, float fontSize, const platform::FontMetrics& metrics)
{
    float width = 0;
    for (char32_t c : decodeUtf8(plain))
        width += metrics.advance(c);
    return width * fontSize * kEmPerFontSize;
}

LaidText layoutText(std::string_view markup, const TextBoxStyle& style, glm::vec2 box,
                    const platform::FontMetrics& metrics)
{
    LaidText laid;
    laid.em = style.fontSize * kEmPerFontSize;
    laid.lineHeight = style.fontSize * kLineHeightPerFontSize;
    // A box without width turns wrapping off; otherwise each glyph would end up on a line of its
    // own.
    const bool wrap = style.wordWrap && box.x > 0;
    // A hair of slack, so that a line measured exactly as wide as its box stays whole.
    const float room = box.x + 0.01f;
    for (const TextLine& source : parseRichText(markup)) {
        const std::vector<Glyph> gs = glyphsOf(source, laid.em, metrics);
        std::size_t start = 0;
        // The body runs at least once, so an empty source line still yields a laid line and keeps
        // its height.
        do {
            std::size_t cut = gs.size();
            if (wrap) {
                float width = 0;
                for (std::size_t i = start; i < gs.size(); ++i) {
                    // The test i > start leaves at least one glyph on each line, so the loop
                    // always moves on. Spaces never force a break. With advances of 10 and a box
                    // of 40, "aa bb" overflows at the last b and is cut at the space, while
                    // "aaaaa" has no space and is cut after four.
                    if (i > start && width + gs[i].advance > room && !gs[i].space) {
                        // Break at the last space of the line, else inside the word.
                        std::size_t space = i;
                        while (space > start && !gs[space].space)
                            --space;
                        cut = space > start ? space : i;
                        break;
                    }
                    width += gs[i].advance;
                }
            }
            // end is where the drawn text stops, cut is where the search for the next line begins.
            std::size_t end = cut;
            while (cut < gs.size() && end > start && gs[end - 1].space)
                --end; // spaces where a line breaks take no room
            if (wrap && cut == gs.size()) {
                // Nor do spaces at the end of the text that would reach past the box.
                float width = 0;
                for (std::size_t i = start; i < end; ++i)
                    width += gs[i].advance;
                // Drops only as many spaces as needed: "aa" with three spaces after it, at 10 each
                // in a box of 30, keeps one.
                for (; end > start && gs[end - 1].space && width > room; --end)
                    width -= gs[end - 1].advance;
            }
            LaidLine line;
            line.width = placeRuns(gs, start, end, line.runs);
            laid.lines.push_back(std::move(line));
            start = cut;
            // Skips the spaces at the break, so the next line starts with a word; leading spaces
            // of a source line stay.
            while (start < gs.size() && gs[start].space)
                ++start;
        } while (start < gs.size());
    }
    const float total = laid.lineHeight * static_cast<float>(laid.lines.size());
    const float top = blockTop(style.alignment, box.y, total);
    const float glyphHeight = (metrics.ascent() + metrics.descent()) * laid.em;
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        LaidLine& line = laid.lines[i];
        line.origin = {lineLeft(style.alignment, box.x, line.width), top + laid.lineHeight * static_cast<float>(i)};
        // Measured from the line's top, with the glyph height centred in the line. For a line
        // height of 40, em 30, ascent 0.9 and descent 0.3, that is (40 - 36) / 2 + 27 = 29.
        line.baseline = (laid.lineHeight - glyphHeight) / 2 + metrics.ascent() * laid.em;
    }
    return laid;
}

} // namespace engine
