/*
 * Paints an outdoor scene with QPainter and returns it as tightly packed RGB bytes. The layers go
 * from back to front: sky, leaves, table, the card's shadow, then the card itself, warped onto the
 * table. Randomness comes from generators with fixed seeds, one for the scene and one for the
 * fallback card, so adding or moving a draw from one shifts everything drawn from it later.
 */
#include "platform/qt/still_camera_picture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <cstdint>

namespace platform::qt {

namespace {

// A small fixed generator, so the picture is the same on every run.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : m_state(seed) {}
    double next()
    {
        // Unsigned arithmetic wraps modulo 2^32, which is the generator's modulus.
        m_state = m_state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, whose largest value is 2^24 - 1, so the result lies in [0, 1)
        // and never reaches 1.
        return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 24);
    }

private:
    std::uint32_t m_state;
};

QImage generatedMarker()
{
    QImage card(512, 512, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    Lcg random(7);
    p.fillRect(QRectF(24, 24, 464, 464), QColor(40, 60, 45));
    for (int i = 0; i < 90; ++i) {
        const QColor c = QColor::fromHsvF(random.next(), 0.4 + 0.5 * random.next(), 0.5 + 0.5 * random.next());
        // Corners start between 40 and 440 and sides are 12 to 72 long, so a shape may cross the
        // dark field's edge at 488 but ends by 512, the card's own edge.
        const QRectF r(40 + random.next() * 400, 40 + random.next() * 400, 12 + random.next() * 60, 12 + random.next() * 60);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        if (i % 3 == 0)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    }
    return card;
}

} // namespace

CameraPicture stillCameraPicture(int width, int height, const std::filesystem::path& marker)
{
    CameraPicture picture;
    // An empty size gives back the default picture, with no pixels attached.
    if (width <= 0 || height <= 0)
        return picture;
    QImage image(width, height, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width, h = height;

    // Trees and sky behind, a wooden table in front.
    QLinearGradient sky(0, 0, 0, h * 0.3);
    sky.setColorAt(0, QColor(150, 190, 225));
    sky.setColorAt(1, QColor(205, 222, 230));
    p.fillRect(QRectF(0, 0, w, h * 0.3), sky);
    Lcg random(20261224);
    for (int i = 0; i < 40; ++i) {
        const double x = random.next() * w, y = h * (0.12 + 0.18 * random.next()), r = w * (0.06 + 0.08 * random.next());
        QRadialGradient leaf(x, y, r);
        leaf.setColorAt(0, QColor(70, 120 + static_cast<int>(random.next() * 50), 60));
        leaf.setColorAt(1, QColor(40, 80, 40));
        p.setBrush(leaf);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, y), r, r * 0.8);
    }
    QLinearGradient wood(0, h * 0.3, 0, h);
    wood.setColorAt(0, QColor(120, 85, 55));
    wood.setColorAt(1, QColor(165, 120, 80));
    // Painted after the leaves, so the table covers the parts of them that hang below 0.3 of the
    // height.
    p.fillRect(QRectF(0, h * 0.3, w, h * 0.7), wood);
    p.setPen(QPen(QColor(95, 65, 40, 110), std::max(1.0, w / 400)));
    for (int i = 0; i < 60; ++i) {
        const double y = h * 0.3 + random.next() * h * 0.7;
        p.drawLine(QPointF(0, y), QPointF(w, y + (random.next() - 0.5) * h * 0.05));
    }

    // The card, tilted away from the viewer, where a target straight ahead is seen.
    QImage card;
    if (!marker.empty())
        card.load(QString::fromStdString(marker.string()));
    if (card.isNull())
        card = generatedMarker();
    const double cw = w * 0.62, top = h * 0.40, bottom = h * 0.62;
    // The far edge is 0.84 of the near edge, which gives the tilt: at a width of 1000 the card is
    // 521 wide at the top and 620 at the bottom.
    const QPolygonF quad{QPointF(w / 2 - cw * 0.42, top), QPointF(w / 2 + cw * 0.42, top),
                         QPointF(w / 2 + cw * 0.5, bottom), QPointF(w / 2 - cw * 0.5, bottom)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPolygon(quad.translated(w * 0.012, h * 0.008)); // its shadow
    QTransform onTable;
    const QPolygonF flat{QPointF(0, 0), QPointF(card.width(), 0), QPointF(card.width(), card.height()),
                         QPointF(0, card.height())};
    // Finds the perspective mapping from the card's own pixels to the quad; from setTransform on,
    // the painter's coordinates are card pixels.
    if (QTransform::quadToQuad(flat, quad, onTable)) {
        p.setTransform(onTable);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QPointF(0, 0), card);
    }
    p.end();

    auto rgb = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(width) * height * 3);
    // QImage pads its rows to multiples of 4 bytes, so rows are copied one by one: at a width of
    // 5, 15 bytes are taken from a row of 16.
    for (int y = 0; y < height; ++y)
        std::copy_n(image.constScanLine(y), static_cast<std::size_t>(width) * 3, rgb->data() + static_cast<std::size_t>(y) * width * 3);
    picture.width = width;
    picture.height = height;
    picture.number = 1;
    picture.rgb = std::move(rgb);
    return picture;
}

} // namespace platform::qt
