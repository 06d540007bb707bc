#pragma once
// TextPainter: draws texts laid out by the engine (its line breaks and word wrap, its alignment) in
// a proportional typeface, each line spaced to the width the engine gives it so that link hit tests
// match what is seen. Finished blocks are kept as images per text, size, box, colour and scale.

#include "engine/text.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <cstddef>
#include <string>
#include <unordered_map>

namespace platform::qt {

struct TextStyle {
    float fontSize = 36;
    QColor color;
    engine::TextAlignment alignment = engine::TextAlignment::TopLeft;
    bool wordWrap = true;
};

class TextPainter {
public:
    // Draws `markup` in `box` (canvas units) with the painter's current transform and opacity.
    void draw(QPainter& painter, const std::string& markup, const TextStyle& style, const QRectF& box);

    void clear() { m_blocks.clear(); }
    std::size_t cachedCount() const { return m_blocks.size(); }

private:
    struct Block {
        QImage image;   // device pixels
        QRectF area;    // canvas units, relative to the box's top-left corner
    };
    Block render(const std::string& markup, const TextStyle& style, QSizeF box, double scale) const;

    std::unordered_map<std::string, Block> m_blocks;
};

} // namespace platform::qt
