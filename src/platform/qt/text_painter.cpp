#include "platform/qt/text_painter.h"

#include "platform/qt/theme.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::qt {

namespace {

using engine::TextAlignment;

// Bounds the memory of cached blocks; a scrolling list with changing texts keeps adding entries.
constexpr std::size_t kMaxBlocks = 1024;

enum class Horizontal { Left, Centre, Right };

Horizontal horizontalOf(TextAlignment a)
{
    switch (a) {
    case TextAlignment::Top:
    case TextAlignment::Centre:
    case TextAlignment::Bottom:
        return Horizontal::Centre;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight:
        return Horizontal::Right;
    default:
        return Horizontal::Left;
    }
}

// Top of the block of lines inside a box, as the engine places it.
double blockTop(TextAlignment a, double boxHeight, double total)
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

double alignedLeft(Horizontal h, double boxWidth, double lineWidth)
{
    switch (h) {
    case Horizontal::Centre:
        return (boxWidth - lineWidth) / 2;
    case Horizontal::Right:
        return boxWidth - lineWidth;
    case Horizontal::Left:
        break;
    }
    return 0;
}

struct LaidRun {
    QString text;
    bool link = false;
};

struct LaidLine {
    std::vector<LaidRun> runs;
    int characters = 0;
    double left = 0;  // canvas units from the box's left edge
    double width = 0; // canvas units, as the engine counts it
};

std::string keyOf(const std::string& markup, const TextStyle& s, QSizeF box, double scale, double ratio)
{
    std::string key;
    key.reserve(markup.size() + 64);
    key += std::to_string(s.fontSize) + '|' + std::to_string(box.width()) + '|' + std::to_string(box.height()) +
           '|' + std::to_string(static_cast<int>(s.alignment)) + '|' + (s.wordWrap ? 'w' : 'n') + '|' +
           std::to_string(s.color.rgba()) + '|' + std::to_string(scale) + '|' + std::to_string(ratio) + '|';
    key += markup;
    return key;
}

} // namespace

void TextPainter::draw(QPainter& painter, const std::string& markup, const TextStyle& style, const QRectF& box)
{
    if (markup.empty() || style.fontSize <= 0)
        return;
    const QTransform& t = painter.transform();
    // Drawn at the device's own pixels, so that a high-density screen gets sharp type.
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const double scale = std::sqrt(std::abs(t.determinant())) * ratio;
    if (scale <= 0)
        return;
    const std::string key = keyOf(markup, style, box.size(), scale, ratio);
    auto found = m_blocks.find(key);
    if (found == m_blocks.end()) {
        if (m_blocks.size() >= kMaxBlocks)
            m_blocks.clear();
        Block block = render(markup, style, box.size(), scale);
        block.image.setDevicePixelRatio(ratio);
        found = m_blocks.emplace(key, std::move(block)).first;
    }
    const Block& block = found->second;
    if (block.image.isNull())
        return;
    const QRectF target = block.area.translated(box.topLeft());
    if (t.type() <= QTransform::TxScale) {
        // Plain copy at whole device pixels: the block was drawn at exactly this scale.
        const QPointF at = t.map(target.topLeft());
        painter.save();
        painter.resetTransform();
        painter.drawImage(QPointF(std::round(at.x() * ratio) / ratio, std::round(at.y() * ratio) / ratio), block.image);
        painter.restore();
    } else {
        painter.drawImage(target, block.image);
    }
}

TextPainter::Block TextPainter::render(const std::string& markup, const TextStyle& style, QSizeF box,
                                       double scale) const
{
    engine::Text layout;
    layout.text = markup;
    layout.fontSize = style.fontSize;
    layout.wordWrap = style.wordWrap;
    const auto engineLines = layout.layoutLines(static_cast<float>(box.width()));
    const double charWidth = layout.characterWidth();
    const double lineHeight = layout.lineHeight();
    const double total = lineHeight * static_cast<double>(engineLines.size());
    const double top = blockTop(style.alignment, box.height(), total);
    const Horizontal horizontal = horizontalOf(style.alignment);

    std::vector<LaidLine> lines;
    QRectF area(0, 0, box.width(), box.height());
    for (std::size_t i = 0; i < engineLines.size(); ++i) {
        LaidLine line;
        for (const engine::TextRun& run : engineLines[i]) {
            LaidRun laid{QString::fromStdString(run.text), !run.link.empty()};
            line.characters += static_cast<int>(laid.text.toUcs4().size());
            line.runs.push_back(std::move(laid));
        }
        line.width = line.characters * charWidth;
        line.left = alignedLeft(horizontal, box.width(), line.width);
        area = area.united(QRectF(line.left, top + lineHeight * static_cast<double>(i), line.width, lineHeight));
        lines.push_back(std::move(line));
    }
    if (lines.empty())
        return {};

    const QSize pixels(static_cast<int>(std::ceil(area.width() * scale)) + 2,
                       static_cast<int>(std::ceil(area.height() * scale)) + 2);
    Block block{QImage(pixels, QImage::Format_ARGB32_Premultiplied), QRectF(area.topLeft(), QSizeF(pixels) / scale)};
    block.image.fill(Qt::transparent);

    QPainter p(&block.image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    QFont base(theme::kFontFamily);
    base.setPixelSize(std::max(1, static_cast<int>(std::lround(style.fontSize * theme::kFontScale * scale))));
    base.setHintingPreference(QFont::PreferNoHinting);
    const double px = style.fontSize * scale; // one font-size unit in device pixels

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LaidLine& line = lines[i];
        if (line.characters == 0)
            continue;
        QString whole;
        for (const LaidRun& r : line.runs)
            whole += r.text;
        const double target = line.width * scale;
        const double natural = QFontMetricsF(base).horizontalAdvance(whole);
        // A line with a link is spread or tightened to the engine's width, within a range that still
        // reads as normal type, so that a tap on the link's letters is where the engine looks for it.
        // Other lines keep natural spacing, placed in the engine's line box by the alignment.
        const bool hasLink = std::any_of(line.runs.begin(), line.runs.end(), [](const LaidRun& r) { return r.link; });
        const double spacing =
            hasLink ? std::clamp((target - natural) / line.characters, -0.05 * px, 0.12 * px) : 0.0;
        QFont font = base;
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        const QFontMetricsF metrics(font);
        const double drawn = metrics.horizontalAdvance(whole);

        double x = (line.left - area.left()) * scale + alignedLeft(horizontal, target, drawn) + 1;
        const double lineTop = (top + lineHeight * static_cast<double>(i) - area.top()) * scale + 1;
        const double baseline = lineTop + (lineHeight * scale - metrics.height()) / 2 + metrics.ascent();
        for (const LaidRun& run : line.runs) {
            QFont runFont = font;
            runFont.setUnderline(run.link);
            p.setFont(runFont);
            p.setPen(run.link ? theme::kLink : style.color);
            p.drawText(QPointF(x, baseline), run.text);
            x += QFontMetricsF(runFont).horizontalAdvance(run.text);
        }
    }
    return block;
}

} // namespace platform::qt
