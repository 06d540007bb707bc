#include "engine/text.h"

#include "engine/node.h"

#include <cmath>

namespace engine {

namespace {

// One code point with the link it belongs to.
struct Glyph {
    std::string bytes;
    std::string link;
};

std::vector<Glyph> glyphs(const TextLine& line)
{
    std::vector<Glyph> out;
    for (const TextRun& run : line) {
        for (std::size_t i = 0; i < run.text.size();) {
            std::size_t len = 1;
            while (i + len < run.text.size() && (static_cast<unsigned char>(run.text[i + len]) & 0xC0) == 0x80)
                ++len;
            out.push_back({run.text.substr(i, len), run.link});
            i += len;
        }
    }
    return out;
}

TextLine runsOf(const std::vector<Glyph>& gs, std::size_t from, std::size_t to)
{
    TextLine line;
    for (std::size_t i = from; i < to; ++i) {
        if (line.empty() || line.back().link != gs[i].link)
            line.push_back({"", gs[i].link});
        line.back().text += gs[i].bytes;
    }
    return line;
}

std::size_t width(const TextLine& line)
{
    std::size_t n = 0;
    for (const TextRun& r : line)
        for (unsigned char c : r.text)
            if ((c & 0xC0) != 0x80)
                ++n;
    return n;
}

std::string joined(const TextLine& line)
{
    std::string s;
    for (const TextRun& r : line)
        s += r.text;
    return s;
}

} // namespace

std::vector<TextLine> Text::layoutLines(float boxWidth) const
{
    std::vector<TextLine> out;
    const std::size_t perLine =
        wordWrap && boxWidth > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(boxWidth / characterWidth())) : 0;
    for (const TextLine& line : parseRichText(text)) {
        const auto gs = glyphs(line);
        if (perLine == 0 || gs.size() <= perLine) {
            out.push_back(line);
            continue;
        }
        std::size_t start = 0;
        while (start < gs.size()) {
            if (gs.size() - start <= perLine) {
                out.push_back(runsOf(gs, start, gs.size()));
                break;
            }
            // Break at the last space that keeps the line within the box, else mid-word.
            std::size_t cut = start + perLine;
            std::size_t space = cut;
            while (space > start && gs[space].bytes != " ")
                --space;
            if (space > start)
                cut = space;
            out.push_back(runsOf(gs, start, cut));
            start = cut;
            while (start < gs.size() && gs[start].bytes == " ")
                ++start;
        }
    }
    return out;
}

std::vector<std::string> Text::lines() const
{
    std::vector<std::string> out;
    const float w = node() ? node()->canvasRect().width : 0.0f;
    for (const TextLine& line : layoutLines(w))
        out.push_back(joined(line));
    return out;
}

std::optional<TextLink> Text::linkAt(glm::vec2 point) const
{
    if (!node())
        return std::nullopt;
    const Rect box = node()->canvasRect();
    const auto laid = layoutLines(box.width);
    const float total = static_cast<float>(laid.size()) * lineHeight();
    float top = box.y;
    switch (alignment) {
    case TextAlignment::Left:
    case TextAlignment::Centre:
    case TextAlignment::Right:
        top = box.y + (box.height - total) / 2;
        break;
    case TextAlignment::BottomLeft:
    case TextAlignment::Bottom:
    case TextAlignment::BottomRight:
        top = box.y + box.height - total;
        break;
    default:
        break;
    }
    const float row = std::floor((point.y - top) / lineHeight());
    if (row < 0 || row >= static_cast<float>(laid.size()))
        return std::nullopt;
    const TextLine& line = laid[static_cast<std::size_t>(row)];
    const float lineWidth = static_cast<float>(width(line)) * characterWidth();
    float left = box.x;
    switch (alignment) {
    case TextAlignment::Top:
    case TextAlignment::Centre:
    case TextAlignment::Bottom:
        left = box.x + (box.width - lineWidth) / 2;
        break;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight:
        left = box.x + box.width - lineWidth;
        break;
    default:
        break;
    }
    const float column = std::floor((point.x - left) / characterWidth());
    if (column < 0)
        return std::nullopt;
    std::size_t at = static_cast<std::size_t>(column);
    for (const TextRun& run : line) {
        const std::size_t n = width({run});
        if (at < n)
            return run.link.empty() ? std::nullopt : std::optional<TextLink>(TextLink{run.link, run.text});
        at -= n;
    }
    return std::nullopt;
}

std::vector<TextLink> Text::links() const
{
    std::vector<TextLink> out;
    for (const TextLine& line : parseRichText(text))
        for (const TextRun& run : line)
            if (!run.link.empty())
                out.push_back({run.link, run.text});
    return out;
}

} // namespace engine
