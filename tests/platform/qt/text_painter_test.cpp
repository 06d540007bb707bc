// The window draws texts where the engine measured them: the same font file gives the same advances
// to both, and the ink of a drawn line lies in the line box the layout computed.

#include "scene_fixture.h"

#include "engine/text_layout.h"
#include "platform/qt/theme.h"
#include "platform/stb/stb_font_metrics.h"

#include <gtest/gtest.h>

#include <QRawFont>

namespace {

// Gives null when the font is not found or cannot be loaded, so the tests assert on the result
// before using it. The caller owns the font.
std::unique_ptr<platform::stb::StbFontMetrics> dejaVu()
{
    auto loaded = platform::stb::StbFontMetrics::load(platform::stb::findDejaVuSans());
    return loaded.ok() ? std::move(loaded.value()) : nullptr;
}

TEST(TextPainterTest, TheDrawnFontAdvancesAsTheMeasuredOne)
{
    auto font = dejaVu();
    ASSERT_TRUE(font);
    const double pixels = 100;
    // Hinting would round advances to whole pixels. It is turned off here, and design metrics are
    // asked for below, because the measured advances are plain fractions of the font size.
    const QRawFont raw(QString::fromStdString(font->file().string()), pixels, QFont::PreferNoHinting);
    ASSERT_TRUE(raw.isValid());
    const QString text = QString::fromUtf8("Pontuações, Créditos: «Olá!» 0123 ÇÃÕ wmi");
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    const std::u32string points = engine::decodeUtf8(text.toStdString());
    // The loop pairs glyphs and code points by index, which works only if each code point gave
    // exactly one glyph.
    ASSERT_EQ(static_cast<std::size_t>(advances.size()), points.size());
    // The measured advance is per unit of font size and is multiplied by 100 pixels, so 0.05
    // allows an error of 0.0005 of the size.
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(advances[static_cast<qsizetype>(i)].x(), font->advance(points[i]) * pixels, 0.05)
            << "code point " << static_cast<unsigned>(points[i]);
}

class DrawnTextTest : public ::testing::Test, public qttest::SceneFixture {};

TEST_F(DrawnTextTest, InkLiesInTheLineBoxTheLayoutGives)
{
    auto font = dejaVu();
    ASSERT_TRUE(font);
    // The engine gets a plain pointer, so the font must stay alive while texts are laid out and
    // drawn.
    engine.setFontMetrics(font.get());
    static const engine::TextAlignment alignments[] = {engine::TextAlignment::Left, engine::TextAlignment::Centre,
                                                        engine::TextAlignment::Right};
    for (const auto alignment : alignments) {
        engine::Node* n = label(canvas, "t", 100, 200, 800, 100, "Pontuações e Créditos");
        auto* text = n->component<engine::Text>();
        text->alignment = alignment;
        engine.scene().applyLayout();
        const engine::LaidText& laid = text->layout();
        ASSERT_EQ(laid.lines.size(), 1u);
        const engine::LaidLine& line = laid.lines[0];

        // At the reference size one canvas unit is one pixel.
        const QImage image = renderer.renderImage(engine.scene(), QSize(1080, 1920));
        // The starting values lie beyond either edge. If nothing is drawn they stay as they are,
        // and the checks below fail.
        int left = 1080;
        int right = -1;
        // The rows are those of the label's box, but the columns span the whole canvas, so ink to
        // the left or right of the box is found too.
        for (int y = 200; y < 300; ++y)
            for (int x = 0; x < 1080; ++x)
                if (image.pixelColor(x, y) != platform::qt::theme::kBackground) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The line's origin is relative to the label, which starts at x = 100.
        const float start = 100 + line.origin.x;
        const float end = start + line.width;
        // Ink does not start or end exactly at the advance box. With an em of 48 the slack is 7.2
        // pixels, and the right end may fall short by twice that.
        const float slack = 0.15f * laid.em;
        EXPECT_GE(left, start - slack) << static_cast<int>(alignment);
        EXPECT_LE(left, start + slack) << static_cast<int>(alignment);
        EXPECT_GE(right, end - 2 * slack) << static_cast<int>(alignment);
        EXPECT_LE(right, end + slack) << static_cast<int>(alignment);
        // No tick runs here, so the frame is ended by hand. Otherwise the next alignment could be
        // drawn together with this label.
        n->destroy();
        engine.scene().endOfFrame();
    }
}

} // namespace
