/*
 * Lays a text out in its node's rect and answers questions about the result. The layout is kept in
 * a mutable cache that const callers refresh when an input has changed. Lines and link hits are
 * taken from that layout, while the list of links comes from the markup alone and needs no node.
 */
#include "engine/text.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace engine {

const platform::FontMetrics& Text::metrics() const
{
    if (node() && node()->scene() && node()->scene()->engine())
        return node()->scene()->engine()->fontMetrics();
    return fixedWidthMetrics();
}

const LaidText& Text::layout() const
{
    const glm::vec2 box = node() ? node()->canvasRect().size() : glm::vec2(0.0f);
    const platform::FontMetrics& m = metrics();
    const TextBoxStyle now = style();
    Cache& c = m_cache;
    // Metrics are compared by address. The cache starts with a null pointer there, so the first
    // call lays out even an empty text.
    if (c.box != box || c.metrics != &m || c.style.fontSize != now.fontSize || c.style.alignment != now.alignment ||
        c.style.wordWrap != now.wordWrap || c.text != text) {
        c.laid = layoutText(text, now, box, m);
        c.text = text;
        c.style = now;
        c.box = box;
        c.metrics = &m;
    }
    return c.laid;
}

std::vector<std::string> Text::lines() const
{
    std::vector<std::string> out;
    for (const LaidLine& line : layout().lines) {
        std::string joined;
        for (const LaidRun& run : line.runs)
            joined += run.text;
        out.push_back(std::move(joined));
    }
    return out;
}

std::optional<TextLink> Text::linkAt(glm::vec2 point) const
{
    if (!node())
        return std::nullopt;
    const glm::vec2 corner = node()->canvasRect().position();
    const LaidText& laid = layout();
    for (const LaidLine& line : laid.lines) {
        const glm::vec2 at = point - corner - line.origin;
        if (at.y < 0 || at.y >= laid.lineHeight)
            continue;
        for (const LaidRun& run : line.runs)
            if (at.x >= run.x && at.x < run.x + run.width)
                return run.link.empty() ? std::nullopt : std::optional<TextLink>(TextLink{run.link, run.text});
        // Lines do not overlap, so once the row matches no later line can contain the point.
        return std::nullopt;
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
