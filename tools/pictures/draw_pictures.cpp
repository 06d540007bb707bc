// Draws every picture the app ships (icons, flags, logos, switch knobs, rounded backgrounds and the
// app icon) into an asset folder: draw_pictures <assets>/images. The PNG files are kept in the
// repository; run this again after changing a drawing.

#include "platform/cli/option_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Shared by the logo, knobs, pins and app icon; the flags and the player dot carry their own
// colour values.
const QColor kTeal(0x1F, 0x5C, 0x5A);
const QColor kTealLight(0x3E, 0x8A, 0x86);
const QColor kPaper(0xF6, 0xF3, 0xEC);
const QColor kAccent(0xE0, 0x7A, 0x3F);
const QColor kMuted(0xB8, 0xC2, 0xBF);

using Draw = std::function<void(QPainter&, QSizeF)>;

// One row of the table in pictures(). main makes a transparent image of `size`, passes that same
// size to `draw`, and adds ".png" to `path`.
struct Picture {
    const char* path; // relative to images/, without ".png"
    QSize size;
    Draw draw;
};

// Round caps and joins reach half the width past the end points, so a 10-unit line ending at 34 is
// seen to end at 39. Leave room for that when placing points near an edge.
QPen stroke(QColor c, double width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The circle's diameter is the width of `r`, so `r` must be taller than it is wide for a point to
// remain below it. The outline runs from the tip up the left side, over the top and down the right
// side.
QPainterPath pinShape(QRectF r)
{
    // A teardrop: a circle on top narrowing to a point at the bottom centre.
    const double radius = r.width() / 2;
    const QPointF centre(r.center().x(), r.top() + radius);
    QPainterPath p;
    p.moveTo(r.center().x(), r.bottom());
    // The second control point lies straight below the curve's end, so the side arrives vertically
    // and meets the circle without a kink. The right side mirrors these offsets and must be
    // changed with them.
    p.cubicTo(centre.x() - radius * 0.35, r.bottom() - radius * 0.6, r.left(), centre.y() + radius * 0.55, r.left(),
              centre.y());
    // Qt counts angles counter-clockwise from three o'clock. So 180 is the circle's left end,
    // where the curve above stopped, and a sweep of -180 goes clockwise over the top to the right
    // end.
    p.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    p.cubicTo(r.right(), centre.y() + radius * 0.55, centre.x() + radius * 0.35, r.bottom() - radius * 0.6,
              r.center().x(), r.bottom());
    p.closeSubpath();
    return p;
}

// Leaves the painter with a white brush and no pen, so a caller that draws lines afterwards must
// set its own pen, as the logo and the app icon do.
void drawPin(QPainter& p, QRectF r, QColor body)
{
    p.fillPath(pinShape(r), body);
    const double radius = r.width() / 2;
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    // The eye is painted white, not cut out, and its centre must agree with the circle in
    // pinShape. In an 80-wide pin the radius is 40 and the eye's is 16.8.
    p.drawEllipse(QPointF(r.center().x(), r.top() + radius), radius * 0.42, radius * 0.42);
}

// The device's own place on the map: a blue dot in a white ring with a faint halo, low in the
// picture, whose bottom middle the map puts at the position.
void drawPlayer(QPainter& p, QSizeF s)
{
    // At 128 x 128 the centre is (64, 76.8) and the radius 38.4. The halo, 1.3 times that, ends at
    // about 126.7, just inside the bottom edge; a larger factor or a lower centre would cut it
    // off.
    const QPointF centre(s.width() / 2, s.height() * 0.6);
    const double radius = s.width() * 0.3;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x7F, 0xD4, 0x40));
    p.drawEllipse(centre, radius * 1.3, radius * 1.3);
    // Painted from the largest circle to the smallest, since each covers the middle of the one
    // before: what remains visible of the white is a ring.
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(0x2A, 0x7F, 0xD4));
    p.drawEllipse(centre, radius * 0.72, radius * 0.72);
}

void drawKnob(QPainter& p, QSizeF s, bool on)
{
    const QRectF track(4, s.height() * 0.18, s.width() - 8, s.height() * 0.64);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? kTeal : kMuted);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const double d = s.height() * 0.84;
    // The knob rests 2 pixels from the side it is switched to. At 192 x 112 its diameter is 94.08,
    // so x is 95.92 when on and 2 when off.
    const double x = on ? s.width() - d - 2 : 2;
    p.setBrush(QColor(0, 0, 0, 40));
    // A faint black copy 3 pixels lower, drawn before the knob so that just its lower rim shows as
    // a shadow.
    p.drawEllipse(QRectF(x, (s.height() - d) / 2 + 3, d, d));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, (s.height() - d) / 2, d, d));
    // With the tick the two states differ in shape as well as in colour and side.
    if (on) {
        p.setPen(stroke(kTeal, d * 0.09));
        QPainterPath tick;
        const QRectF k(x, (s.height() - d) / 2, d, d);
        tick.moveTo(k.left() + d * 0.30, k.top() + d * 0.52);
        tick.lineTo(k.left() + d * 0.45, k.top() + d * 0.66);
        tick.lineTo(k.left() + d * 0.72, k.top() + d * 0.36);
        p.drawPath(tick);
    }
}

void drawArLogo(QPainter& p, QSizeF s, const QString& letters)
{
    const QRectF r(4, 4, s.width() - 8, s.height() - 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawRoundedRect(r, r.width() * 0.22, r.width() * 0.22);
    // Corner brackets of a printed marker the camera looks for.
    const double m = r.width() * 0.16;
    // Length of each bracket arm; `m` is how far the brackets sit inside the rounded square.
    const double l = r.width() * 0.16;
    p.setPen(stroke(kAccent, r.width() * 0.05));
    const QRectF f = r.adjusted(m, m, -m, -m);
    // The two bits of i choose the corner: bit 0 right or left, bit 1 bottom or top. The arm
    // directions flip with them so that both arms point inwards. For i = 2 the corner is bottom
    // left, with one arm going right and the other up.
    for (int i = 0; i < 4; ++i) {
        const double x = (i & 1) ? f.right() : f.left();
        const double y = (i & 2) ? f.bottom() : f.top();
        const double dx = (i & 1) ? -l : l;
        const double dy = (i & 2) ? -l : l;
        p.drawLine(QPointF(x, y), QPointF(x + dx, y));
        p.drawLine(QPointF(x, y), QPointF(x, y + dy));
    }
    QFont font("DejaVu Sans");
    font.setBold(true);
    // Sized in pixels, not points, so the letters follow the picture and not the screen's
    // resolution: 0.36 of 248 gives 89. Where the named font is not installed Qt substitutes
    // another, and the shapes of the letters change with it.
    font.setPixelSize(static_cast<int>(r.height() * 0.36));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, letters);
}

void drawFlagPt(QPainter& p, QSizeF s)
{
    const QRectF r(0, 0, s.width(), s.height());
    QPainterPath clip;
    clip.addRoundedRect(r.adjusted(2, 2, -2, -2), 10, 10);
    // The clip holds for all that follows, which lets the fills below run to the full rectangle
    // and still come out with rounded corners. It ends with this picture's painter.
    p.setClipPath(clip);
    p.fillRect(QRectF(0, 0, s.width() * 0.4, s.height()), QColor(0x04, 0x6A, 0x38));
    p.fillRect(QRectF(s.width() * 0.4, 0, s.width() * 0.6, s.height()), QColor(0xDA, 0x29, 0x1C));
    // The emblem is centred on the border between the two fields, at 40 % of the width: (72, 60)
    // for 180 x 120.
    const QPointF c(s.width() * 0.4, s.height() / 2);
    const double d = s.height() * 0.5;
    p.setPen(QPen(QColor(0xFF, 0xD1, 0x00), d * 0.12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, d / 2, d / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(c.x() - d * 0.2, c.y() - d * 0.24, d * 0.4, d * 0.46), d * 0.08, d * 0.08);
    // Smaller than the white shield by 0.06 of d on all four sides, which leaves an even white rim
    // of 3.6 pixels when d is 60.
    p.setBrush(QColor(0xDA, 0x29, 0x1C));
    p.drawRoundedRect(QRectF(c.x() - d * 0.14, c.y() - d * 0.18, d * 0.28, d * 0.34), d * 0.06, d * 0.06);
}

void drawFlagEn(QPainter& p, QSizeF s)
{
    const QRectF r(0, 0, s.width(), s.height());
    QPainterPath clip;
    clip.addRoundedRect(r.adjusted(2, 2, -2, -2), 10, 10);
    p.setClipPath(clip);
    const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
    p.fillRect(r, blue);
    const double h = s.height();
    // The order makes the design: white diagonals, narrower red ones on them, then the upright
    // cross over both. At a height of 120 the diagonals are 24 and 8.4 pixels wide. Drawing the
    // cross earlier would let the diagonals run through it.
    p.setPen(QPen(Qt::white, h * 0.2));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(red, h * 0.07));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(Qt::NoPen);
    // The white bands are wider than the red ones by 0.06 of the height on each side, for both
    // arms of the cross, so the white edge is 7.2 pixels at a height of 120.
    p.fillRect(QRectF(0, h * 0.36, s.width(), h * 0.28), Qt::white);
    p.fillRect(QRectF(s.width() / 2 - h * 0.14, 0, h * 0.28, h), Qt::white);
    p.fillRect(QRectF(0, h * 0.42, s.width(), h * 0.16), red);
    p.fillRect(QRectF(s.width() / 2 - h * 0.08, 0, h * 0.16, h), red);
}

void drawLogo(QPainter& p, QSizeF s)
{
    const QRectF r(6, 6, s.width() - 12, s.height() - 12);
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawEllipse(r);
    // Rooftops of a small city under a pin.
    p.setBrush(kTealLight);
    // One closed outline for two gabled houses joined by a flat roof at 60 % of the height. The
    // right gable is the taller, with its peak at 46 % against 50 %.
    QPainterPath city;
    const double base = r.top() + r.height() * 0.78;
    city.moveTo(r.left() + r.width() * 0.16, base);
    city.lineTo(r.left() + r.width() * 0.16, r.top() + r.height() * 0.60);
    city.lineTo(r.left() + r.width() * 0.28, r.top() + r.height() * 0.50);
    city.lineTo(r.left() + r.width() * 0.40, r.top() + r.height() * 0.60);
    city.lineTo(r.left() + r.width() * 0.60, r.top() + r.height() * 0.60);
    city.lineTo(r.left() + r.width() * 0.72, r.top() + r.height() * 0.46);
    city.lineTo(r.left() + r.width() * 0.84, r.top() + r.height() * 0.60);
    city.lineTo(r.left() + r.width() * 0.84, base);
    city.closeSubpath();
    p.drawPath(city);
    // Drawn after the city so that it stands in front. Its tip is at 0.16 + 0.5 = 66 % of the
    // height, below the flat roof at 60 %, so the two overlap.
    drawPin(p, QRectF(r.center().x() - r.width() * 0.16, r.top() + r.height() * 0.16, r.width() * 0.32,
                      r.height() * 0.5),
            kAccent);
    // The ground line is drawn last and lies over the lower edge of the houses.
    p.setPen(stroke(kPaper, r.width() * 0.025));
    p.drawLine(QPointF(r.left() + r.width() * 0.2, base + 2), QPointF(r.right() - r.width() * 0.2, base + 2));
}

void drawSpinner(QPainter& p, QSizeF s)
{
    const QRectF r(s.width() * 0.12, s.height() * 0.12, s.width() * 0.76, s.height() * 0.76);
    const int dots = 10;
    for (int i = 0; i < dots; ++i) {
        // Divided by the number of dots, so ten of them stand 36 degrees apart and the last does
        // not land on the first. As y grows downwards, the dots follow each other clockwise.
        const double a = 2 * M_PI * i / dots;
        QColor c = Qt::white; // tinted by the layout
        // Here the divisor is dots - 1, so the last dot reaches full opacity: the values run from
        // 0.15 to 1.0. Multiplying by 0.85 first keeps the division in floating point; i / (dots -
        // 1) alone would be an integer division.
        c.setAlphaF(0.15 + 0.85 * i / (dots - 1));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Used as a radius, despite the letter: 9.6 to 16 pixels at a width of 160. The ring's
        // radius of 60.8 plus 16 is 76.8, which stays within the half width of 80.
        const double d = s.width() * (0.06 + 0.04 * i / (dots - 1));
        p.drawEllipse(QPointF(r.center().x() + std::cos(a) * r.width() / 2, r.center().y() + std::sin(a) * r.height() / 2),
                      d, d);
    }
}

void roundedFill(QPainter& p, QSizeF s, double radius, QColor border)
{
    // Inset by half the 3-pixel border, because a pen is centred on its outline; without it the
    // outer half of the border would be cut off.
    const QRectF r(1.5, 1.5, s.width() - 3, s.height() - 3);
    p.setBrush(Qt::white);
    // A fully transparent border means no outline at all, as the button uses it.
    p.setPen(border.alpha() ? QPen(border, 3) : Qt::NoPen);
    p.drawRoundedRect(r, radius, radius);
}

// Icons: white glyphs on a transparent ground, 128 x 128, drawn within an 88-unit frame; the layout
// gives each its colour (white on a coloured button, teal on a card), so they are drawn white only.
const QColor kGlyph = Qt::white;
// Alpha 150 of 255, about 59 %, so that a part of a glyph stays weaker once the layout has
// coloured it.
const QColor kGlyphSoft(255, 255, 255, 150);

// Moves the origin to the middle and scales to 128 units, so a glyph uses coordinates around (0,
// 0) with y downwards, whatever the image size; line widths scale too. The glyph starts with a
// 10-unit pen and no fill. Nothing is restored afterwards, since main gives each picture its own
// painter.
void icon(QPainter& p, QSizeF s, const std::function<void(QPainter&)>& glyph)
{
    p.translate(s.width() / 2, s.height() / 2);
    p.scale(s.width() / 128.0, s.height() / 128.0);
    p.setPen(stroke(kGlyph, 10));
    p.setBrush(Qt::NoBrush);
    glyph(p);
}

const std::vector<Picture>& pictures()
{
    // Built on the first call and kept for the life of the program. Paths must differ, or a later
    // picture replaces an earlier one on disk.
    static const std::vector<Picture> all = {
        {"Images/vilmora_logo", {384, 384}, drawLogo},
        {"Images/flag_pt", {180, 120}, drawFlagPt},
        {"Images/flag_en", {180, 120}, drawFlagEn},
        {"Images/logo_ar_pt", {256, 256}, [](QPainter& p, QSizeF s) { drawArLogo(p, s, "RA"); }},
        {"Images/logo_ar_en", {256, 256}, [](QPainter& p, QSizeF s) { drawArLogo(p, s, "AR"); }},
        {"Images/pin", {96, 128}, [](QPainter& p, QSizeF s) { drawPin(p, QRectF(8, 4, s.width() - 16, s.height() - 8), kAccent); }},
        {"Images/player", {128, 128}, drawPlayer},
        {"Images/knob_on", {192, 112}, [](QPainter& p, QSizeF s) { drawKnob(p, s, true); }},
        {"Images/knob_off", {192, 112}, [](QPainter& p, QSizeF s) { drawKnob(p, s, false); }},
        {"Images/spinner", {160, 160}, drawSpinner},
        {"Images/button_rounded", {360, 120}, [](QPainter& p, QSizeF s) { roundedFill(p, s, 58, Qt::transparent); }},
        {"Images/card_rounded", {600, 300}, [](QPainter& p, QSizeF s) { roundedFill(p, s, 32, QColor(0xDD, 0xE3, 0xE0)); }},
        {"Images/icon_back", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 q.drawLine(QPointF(-30, 0), QPointF(34, 0));
                 q.drawPolyline(QPolygonF({{-4, -30}, {-34, 0}, {-4, 30}}));
             });
         }},
        {"Images/icon_info", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 q.drawEllipse(QPointF(0, 0), 44, 44);
                 q.drawLine(QPointF(0, -4), QPointF(0, 24));
                 // The fill is switched on after the ring is drawn; set earlier, it would fill the
                 // ring and hide the letter.
                 q.setBrush(kGlyph);
                 q.drawEllipse(QPointF(0, -22), 3, 3);
             });
         }},
        {"Images/icon_play", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 // The pen stays on, which rounds the triangle's corners and widens it by 5 units
                 // all round.
                 q.setBrush(kGlyph);
                 q.drawPolygon(QPolygonF({{-22, -34}, {34, 0}, {-22, 34}}));
             });
         }},
        {"Images/icon_stop", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 q.setBrush(kGlyph);
                 q.drawRoundedRect(QRectF(-28, -28, 56, 56), 6, 6);
             });
         }},
        {"Images/icon_close", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 q.drawLine(QPointF(-30, -30), QPointF(30, 30));
                 q.drawLine(QPointF(30, -30), QPointF(-30, 30));
             });
         }},
        {"Images/icon_delete", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 q.setPen(stroke(kGlyph, 10));
                 q.drawLine(QPointF(-36, -28), QPointF(36, -28));
                 q.drawLine(QPointF(-12, -40), QPointF(12, -40));
                 // A polyline, not a polygon, so the bin stays open at the top under its lid.
                 q.drawPolyline(QPolygonF({{-28, -18}, {-22, 40}, {22, 40}, {28, -18}}));
                 q.drawLine(QPointF(-8, -6), QPointF(-6, 26));
                 q.drawLine(QPointF(8, -6), QPointF(6, 26));
             });
         }},
        {"Images/icon_download", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 q.drawLine(QPointF(0, -40), QPointF(0, 18));
                 // The arrowhead's tip is the end of the shaft, at the same height as the top of
                 // the tray's sides.
                 q.drawPolyline(QPolygonF({{-24, -6}, {0, 18}, {24, -6}}));
                 q.drawPolyline(QPolygonF({{-40, 18}, {-40, 40}, {40, 40}, {40, 18}}));
             });
         }},
        {"Images/icon_update", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 // drawArc takes sixteenths of a degree, hence the factors of 16. From 40 degrees
                 // it runs counter-clockwise for 280 and stops at 320, leaving a gap of 80 degrees
                 // on the right. The triangle below sits at the arc's start, near (29, -24), so
                 // the two must be moved together.
                 q.drawArc(QRectF(-38, -38, 76, 76), 40 * 16, 280 * 16);
                 q.setBrush(kGlyph);
                 q.drawPolygon(QPolygonF({{18, -44}, {40, -30}, {16, -20}}));
             });
         }},
        {"Images/icon_nivel", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 // The bars are 10 units apart and an outline would add 5 to each side, closing
                 // the gaps. All three end at y = 40: 10 + 30, -12 + 52 and -36 + 76.
                 q.setPen(Qt::NoPen);
                 q.setBrush(kGlyph);
                 q.drawRoundedRect(QRectF(-40, 10, 20, 30), 4, 4);
                 q.drawRoundedRect(QRectF(-10, -12, 20, 52), 4, 4);
                 q.setBrush(kGlyphSoft);
                 q.drawRoundedRect(QRectF(20, -36, 20, 76), 4, 4);
             });
         }},
        {"Images/icon_disciplinas", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 // An open book.
                 q.drawPolyline(QPolygonF({{0, -26}, {-20, -34}, {-44, -30}, {-44, 30}, {-20, 26}, {0, 34}}));
                 // The right page is the left one with the sign of x changed; keep the two in
                 // step.
                 q.drawPolyline(QPolygonF({{0, -26}, {20, -34}, {44, -30}, {44, 30}, {20, 26}, {0, 34}}));
                 q.drawLine(QPointF(0, -26), QPointF(0, 34));
             });
         }},
        {"Images/icon_pontointeresse", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 q.fillPath(pinShape(QRectF(-30, -46, 60, 92)), kGlyph);
                 // Clear mode erases to transparent instead of painting, so the eye is a real hole
                 // and takes no colour from the layout. The brush only has to be solid; its colour
                 // has no effect.
                 q.setCompositionMode(QPainter::CompositionMode_Clear);
                 q.setPen(Qt::NoPen);
                 q.setBrush(Qt::black);
                 // The hole is centred on the circle of pinShape: the top at -46 plus the radius
                 // of 30 gives -16.
                 q.drawEllipse(QPointF(0, -16), 12, 12);
             });
         }},
        {"Images/icon_questoes", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 q.drawEllipse(QPointF(0, 0), 44, 44);
                 QPainterPath mark;
                 mark.moveTo(-14, -14);
                 mark.cubicTo(-14, -34, 16, -34, 16, -14);
                 // The hook ends at y = 12, or 17 with its round cap. The dot below reaches up to
                 // 20, its radius of 3 and half the pen included, so 3 units separate them.
                 mark.cubicTo(16, -2, 0, 0, 0, 12);
                 q.drawPath(mark);
                 q.setBrush(kGlyph);
                 q.drawEllipse(QPointF(0, 28), 3, 3);
             });
         }},
        {"Images/icon_ra", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 // A cube seen from a corner, for augmented content.
                 q.drawPolygon(QPolygonF({{0, -44}, {38, -22}, {38, 22}, {0, 44}, {-38, 22}, {-38, -22}}));
                 // Together with the line below, this gives the three edges that meet at the near
                 // corner, (0, 0), and turn the hexagon into a cube.
                 q.drawPolyline(QPolygonF({{-38, -22}, {0, 0}, {38, -22}}));
                 q.drawLine(QPointF(0, 0), QPointF(0, 44));
             });
         }},
        {"Images/icon_autor", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 q.drawEllipse(QPointF(0, -18), 20, 20);
                 QPainterPath body;
                 body.moveTo(-38, 42);
                 // A cubic does not reach its control points: this one peaks at (42 + 3 * 8 + 3 *
                 // 8 + 42) / 8 = 16.5, not 8. With the pen's width that leaves 4.5 units between
                 // shoulders and head.
                 body.cubicTo(-38, 8, 38, 8, 38, 42);
                 q.drawPath(body);
             });
         }},
        {"Images/icon_warning", {128, 128}, [](QPainter& p, QSizeF s) {
             icon(p, s, [](QPainter& q) {
                 q.setPen(stroke(kGlyph, 10));
                 q.drawPolygon(QPolygonF({{0, -44}, {46, 38}, {-46, 38}}));
                 q.drawLine(QPointF(0, -14), QPointF(0, 12));
                 q.setBrush(kGlyph);
                 q.drawEllipse(QPointF(0, 26), 3, 3);
             });
         }},
        {"app_icon", {256, 256}, [](QPainter& p, QSizeF s) {
             const QRectF r(8, 8, s.width() - 16, s.height() - 16);
             p.setPen(Qt::NoPen);
             p.setBrush(kTeal);
             p.drawRoundedRect(r, r.width() * 0.22, r.width() * 0.22);
             // At 256 x 256 the tip comes at y = 200, and the ground line below is centred at
             // 214.4, so the pin hovers just above it.
             drawPin(p, QRectF(r.center().x() - r.width() * 0.22, r.top() + r.height() * 0.14, r.width() * 0.44,
                               r.height() * 0.66),
                     kAccent);
             p.setPen(stroke(kPaper, r.width() * 0.035));
             p.drawLine(QPointF(r.left() + r.width() * 0.24, r.bottom() - r.height() * 0.14),
                        QPointF(r.right() - r.width() * 0.24, r.bottom() - r.height() * 0.14));
         }},
    };
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    std::string folder;
    platform::cli::Table table;
    table.usage = {"draw_pictures FOLDER"};
    table.about = "Draws every picture the app ships into FOLDER (the assets' images folder) as PNG files.\n";
    // Exactly one folder is accepted: a second argument finds the string filled and is refused.
    table.positional = [&folder](const std::string& value) -> platform::Result<void> {
        if (!folder.empty())
            return platform::Error{"unexpected argument " + value};
        folder = value;
        return platform::success();
    };
    if (const auto stop = platform::cli::readArguments("draw_pictures", table, argc, argv))
        return *stop;
    if (folder.empty())
        return platform::cli::refuse("draw_pictures", "give the folder to draw into", platform::cli::helpText(table));
    // Must come before the application object, which picks its platform plugin on construction.
    // The offscreen plugin lets the program run on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drawing text needs a QGuiApplication, so it has to exist before the first picture is drawn.
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(folder.c_str()));
    int failures = 0;
    for (const Picture& picture : pictures()) {
        QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so without this the unpainted parts would hold
        // leftovers from memory.
        image.fill(Qt::transparent);
        {
            // The block ends the painter before the image is saved. A new painter for each picture
            // also drops the clip, transform and composition mode that the last one left.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            picture.draw(painter, QSizeF(picture.size));
        }
        const QString file = out.filePath(QString::fromLatin1(picture.path) + ".png");
        // Most paths begin with "Images/", so that subfolder is made when needed. A failure here
        // shows up when the save below fails.
        QDir().mkpath(QFileInfo(file).path());
        // Saved beside the final name and renamed over it, so a reader never sees half a file.
        const QString temp = file + ".part";
        // The format is named because the ".part" ending does not tell Qt which one to write.
        // QFile::rename refuses to replace an existing file, so the old one is removed first, but
        // not until the new picture has been saved in full.
        if (!image.save(temp, "PNG") || (QFile::exists(file) && !QFile::remove(file)) || !QFile::rename(temp, file)) {
            std::fprintf(stderr, "draw_pictures: could not write %s\n", qPrintable(file));
            // One failure does not stop the others; it is counted and turns the exit status to 1.
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
