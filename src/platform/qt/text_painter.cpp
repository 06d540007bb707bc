/*
 * Turns laid-out text into images and copies them to the painter. draw() works out how many device
 * pixels a canvas unit covers, looks for a finished block under a key made from the text and its
 * looks, and calls render() when there is none. render() sizes the image with area(), so the ink
 * margin applies to both culling and drawing, and gets its glyphs through rawFont(). Blocks and
 * font file contents are cached separately; clear() drops the blocks but keeps the font data.
 */
#include "platform/qt/text_painter.h"

#include "platform/fonts.h"
#include "platform/qt/theme.h"

#include <QFile>
#include <QFont>
#include <QGlyphRun>

#include <cmath>
#include <vector>

namespace platform::qt {

namespace {

// Bounds the memory of cached blocks; a scrolling list with changing texts keeps adding entries.
constexpr std::size_t kMaxBlocks = 1024;
// Glyphs may reach a little past their advance (overhangs, the underline's ends); in ems.
constexpr double kInkMargin = 0.15;

// The box's size is part of the key but its position is not, so a text that moves or scrolls
// reuses its block.
std::string keyOf(const engine::LaidText& laid, const QColor& color, QSizeF box, double scale, double ratio,
                  const FontMetrics& metrics)
{
    std::string key = std::to_string(laid.em) + '|' + std::to_string(box.width()) + '|' +
                      std::to_string(box.height()) + '|' + std::to_string(color.rgba()) + '|' +
                      std::to_string(scale) + '|' + std::to_string(ratio) + '|' + metrics.file().string();
    for (const engine::LaidLine& line : laid.lines) {
        key += '\n' + std::to_string(line.origin.x) + ',' + std::to_string(line.origin.y);
        // The separator tells link runs from plain ones: the same words look different as a link,
        // with another colour and an underline.
        for (const engine::LaidRun& run : line.runs)
            key += (run.link.empty() ? "\x1f" : "\x1e") + run.text;
    }
    return key;
}

} // namespace

QRectF TextPainter::area(const engine::LaidText& laid, const QRectF& box)
{
    // Starts from the whole box and grows to take in lines that stick out. With an em of 40 the
    // margin is 6 units on either side of a line.
    QRectF covered(0, 0, box.width(), box.height());
    const double margin = kInkMargin * laid.em;
    for (const engine::LaidLine& line : laid.lines)
        covered = covered.united(
            QRectF(line.origin.x - margin, line.origin.y, line.width + 2 * margin, laid.lineHeight));
    return covered.translated(box.topLeft());
}

void TextPainter::draw(QPainter& painter, const engine::LaidText& laid, const FontMetrics& metrics,
                       const QColor& color, const QRectF& box)
{
    if (laid.lines.empty() || laid.em <= 0)
        return;
    const QTransform& t = painter.transform();
    // Drawn at the device's own pixels, so that a high-density screen gets sharp type.
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The root of the determinant is the mean scale, whatever the rotation: a transform scaled by
    // 0.5 has determinant 0.25, so the root is 0.5, and a pixel ratio of 2 makes the scale 1.
    const double scale = std::sqrt(std::abs(t.determinant())) * ratio;
    if (scale <= 0)
        return;
    const std::string key = keyOf(laid, color, box.size(), scale, ratio, metrics);
    auto found = m_blocks.find(key);
    if (found == m_blocks.end()) {
        // Drops all blocks at once when full; texts still in view are rendered again at their next
        // draw.
        if (m_blocks.size() >= kMaxBlocks)
            m_blocks.clear();
        Block block = render(laid, metrics, color, box.size(), scale);
        block.image.setDevicePixelRatio(ratio);
        found = m_blocks.emplace(key, std::move(block)).first;
    }
    const Block& block = found->second;
    if (block.image.isNull())
        return;
    const QRectF target = block.area.translated(box.topLeft());
    // Covers transforms that at most move and scale; turned or sheared ones take the branch below,
    // where the image is resampled.
    if (t.type() <= QTransform::TxScale) {
        // Plain copy at whole device pixels: the block was drawn at exactly this scale.
        const QPointF at = t.map(target.topLeft());
        painter.save();
        painter.resetTransform();
        // With the transform reset, coordinates are logical pixels, so rounding happens in device
        // pixels: at a ratio of 2, 10.3 becomes 20.6, then 21, then 10.5.
        painter.drawImage(QPointF(std::round(at.x() * ratio) / ratio, std::round(at.y() * ratio) / ratio), block.image);
        painter.restore();
    } else {
        painter.drawImage(target, block.image);
    }
}

QRawFont TextPainter::rawFont(const FontMetrics& metrics, double pixelSize)
{
    const std::string file = metrics.file().string();
    if (file.empty())
        return {};
    auto found = m_fontFiles.find(file);
    if (found == m_fontFiles.end()) {
        QFile in(QString::fromStdString(file));
        // A file that cannot be opened is stored as empty data, so it is not tried again on each
        // render and its texts keep using the fallback font.
        found = m_fontFiles.emplace(file, in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray()).first;
    }
    if (found->second.isEmpty())
        return {};
    return QRawFont(found->second, pixelSize, QFont::PreferNoHinting);
}

TextPainter::Block TextPainter::render(const engine::LaidText& laid, const FontMetrics& metrics,
                                       const QColor& color, QSizeF box, double scale)
{
    const QRectF area = TextPainter::area(laid, QRectF(QPointF(0, 0), box));
    // The extra pixels make room for the 1 pixel offset added to the glyph positions below. A
    // width of 100.3 units at scale 2 gives 201 + 2 = 203 pixels, and the stored area becomes
    // 101.5 units wide to match.
    const QSize pixels(static_cast<int>(std::ceil(area.width() * scale)) + 2,
                       static_cast<int>(std::ceil(area.height() * scale)) + 2);
    Block block{QImage(pixels, QImage::Format_ARGB32_Premultiplied), QRectF(area.topLeft(), QSizeF(pixels) / scale)};
    block.image.fill(Qt::transparent);

    QPainter p(&block.image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    const double em = laid.em * scale; // glyph size in device pixels
    const QRawFont raw = rawFont(metrics, em);
    QFont fallback(theme::kFontFamily);
    fallback.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    // Places come from the metrics' advances, so the font must not add kerning of its own.
    fallback.setKerning(false);

    for (const engine::LaidLine& line : laid.lines) {
        const double top = (line.origin.y - area.top()) * scale + 1;
        const double baseline = top + line.baseline * scale;
        for (const engine::LaidRun& run : line.runs) {
            const QColor pen = run.link.empty() ? color : theme::kLink;
            double x = (line.origin.x + run.x - area.left()) * scale + 1;
            const double start = x;
            QList<quint32> indexes;
            QList<QPointF> positions;
            for (char32_t c : engine::decodeUtf8(run.text)) {
                const QString glyph = QString::fromUcs4(&c, 1);
                if (raw.isValid()) {
                    const QList<quint32> found = raw.glyphIndexesForString(glyph);
                    if (!found.isEmpty()) {
                        indexes.append(found.front());
                        positions.append(QPointF(x, baseline));
                    }
                } else {
                    p.setFont(fallback);
                    p.setPen(pen);
                    p.drawText(QPointF(x, baseline), glyph);
                }
                // The pen moves by the layout's advance even if no glyph was found, so the
                // characters after it stay where the engine measured them.
                x += metrics.advance(c) * em;
            }
            if (raw.isValid() && !indexes.isEmpty()) {
                QGlyphRun glyphs;
                glyphs.setRawFont(raw);
                glyphs.setGlyphIndexes(indexes);
                glyphs.setPositions(positions);
                p.setPen(pen);
                p.drawGlyphRun(QPointF(0, 0), glyphs);
            }
            if (!run.link.empty()) // links are underlined across their advance
                p.fillRect(QRectF(start, baseline + em * 0.1, x - start, std::max(1.0, em * 0.06)), pen);
        }
    }
    return block;
}

} // namespace platform::qt
