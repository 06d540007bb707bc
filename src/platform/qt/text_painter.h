#pragma once
// TextPainter: draws texts as the engine laid them out (its line breaks and the origins of its lines
// and runs), each glyph at the place the layout's metrics give it, from the same font file, so that
// what is drawn is what the engine measured. Finished blocks are kept as images per text, layout,
// colour and scale.

#include "engine/text_layout.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRectF>

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>

namespace platform {
class FontMetrics;
}

namespace platform::qt {

class TextPainter {
public:
    // Draws `laid` in `box` (canvas units) with the painter's current transform and opacity.
    void draw(QPainter& painter, const engine::LaidText& laid, const FontMetrics& metrics, const QColor& color,
              const QRectF& box);
    // The part of the canvas a laid-out text covers when drawn in `box`, ink included.
    static QRectF area(const engine::LaidText& laid, const QRectF& box);

    void clear() { m_blocks.clear(); }
    std::size_t cachedCount() const { return m_blocks.size(); }

private:
    struct Block {
        QImage image; // device pixels
        QRectF area;  // canvas units, relative to the box's top-left corner
    };
    Block render(const engine::LaidText& laid, const FontMetrics& metrics, const QColor& color, QSizeF box,
                 double scale);
    // The font file's glyphs at a pixel size; invalid when the metrics name no readable file.
    QRawFont rawFont(const FontMetrics& metrics, double pixelSize);

    std::unordered_map<std::string, Block> m_blocks;
    std::map<std::string, QByteArray> m_fontFiles;
};

} // namespace platform::qt
