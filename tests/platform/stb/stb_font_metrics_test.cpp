/*
 * Checks font measurements taken from a real DejaVu Sans file, first by themselves and then as the
 * input of the engine's text layout. The font is looked up on the machine, so the tests that
 * measure need it installed. Expectations are relations and ranges rather than exact widths, which
 * lets them hold across releases of the font. Loading reports failure through a result with a
 * message, and the error cases check that the message names both the reason and the file.
 */
#include "platform/stb/stb_font_metrics.h"

#include "engine/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using platform::stb::StbFontMetrics;

// Returns null after a recorded failure when the font cannot be loaded. A function that returns a
// value cannot use ASSERT, so each caller asserts on the pointer before using it.
std::unique_ptr<StbFontMetrics> dejaVu()
{
    auto loaded = StbFontMetrics::load(platform::stb::findDejaVuSans());
    EXPECT_TRUE(loaded.ok()) << (loaded.ok() ? "" : loaded.message());
    return loaded.ok() ? std::move(loaded.value()) : nullptr;
}

TEST(StbFontMetricsTest, MeasuresTheFontsOwnAdvances)
{
    auto font = dejaVu();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->file(), platform::stb::findDejaVuSans());
    EXPECT_LT(font->advance(U'i'), font->advance(U'm')); // proportional, unlike the fixed fallback
    // The cedilla hangs below the letter and takes no extra width.
    EXPECT_FLOAT_EQ(font->advance(U'ç'), font->advance(U'c'));
    EXPECT_GT(font->advance(U'€'), 0.0f); // beyond Latin, looked up in the font
    EXPECT_GT(font->ascent(), 0.5f);
    // Descent is a positive distance below the baseline, so ascent + descent is the height of a
    // line, here under one and a half times the font size.
    EXPECT_GT(font->descent(), 0.0f);
    EXPECT_LT(font->ascent() + font->descent(), 1.5f);
}

TEST(StbFontMetricsTest, AFileThatIsNoFontIsAnErrorNamingIt)
{
    // The process id keeps two runs on the same machine out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("stb-font-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // load() reads it.
    std::ofstream(folder / "bad.ttf") << "not a font at all, only some text";
    static const struct {
        std::filesystem::path file;
        const char* says;
    } cases[] = {
        {folder / "missing.ttf", "cannot read font"},
        {folder / "bad.ttf", "not a TrueType font"},
    };
    for (const auto& c : cases) {
        auto loaded = StbFontMetrics::load(c.file);
        ASSERT_FALSE(loaded.ok()) << c.file;
        EXPECT_NE(loaded.message().find(c.says), std::string::npos) << loaded.message();
        EXPECT_NE(loaded.message().find(c.file.string()), std::string::npos) << loaded.message();
    }
    std::filesystem::remove_all(folder);
}

TEST(StbFontMetricsTest, ALongPortugueseTextWrapsInsideItsBox)
{
    auto font = dejaVu();
    ASSERT_TRUE(font);
    // Holds accented letters of more than one byte in UTF-8, so widths must be measured per
    // character and not per byte.
    const std::string text = "Os jogos são percursos pela cidade com pontos de interesse, perguntas de escolha "
                             "múltipla e conteúdos de realidade aumentada que aparecem quando a câmara reconhece "
                             "um marcador; a pontuação é guardada e enviada à plataforma no fim.";
    const float fontSize = 40;
    const float boxWidth = 700;
    const auto laid = engine::layoutText(text, {fontSize, engine::TextAlignment::Top, true}, {boxWidth, 2000}, *font);
    ASSERT_GT(laid.lines.size(), 4u);
    std::string rejoined;
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const auto& line = laid.lines[i];
        // Every line is expected as a single run, which lets runs[0] stand for all its words
        // below.
        ASSERT_EQ(line.runs.size(), 1u);
        const std::string& words = line.runs[0].text;
        EXPECT_LE(line.width, boxWidth) << words;
        EXPECT_NEAR(line.width, engine::textWidth(words, fontSize, *font), 1e-3) << words;
        EXPECT_GE(line.origin.x, 0.0f) << words;
        // Lines are centred across the box: one 600 wide in the 700 box starts at x = 50.
        EXPECT_NEAR(line.origin.x, (boxWidth - line.width) / 2, 1e-3) << words;
        // Greedy: the next line's first word would not have fitted on this one.
        if (i + 1 < laid.lines.size()) {
            const std::string& next = laid.lines[i + 1].runs[0].text;
            // When the next line is a single word, find() gives npos and substr() takes all of it.
            const std::string firstWord = next.substr(0, next.find(' '));
            EXPECT_GT(engine::textWidth(words + " " + firstWord, fontSize, *font), boxWidth) << words;
        }
        // The space at a break belongs to neither line, so putting one back between lines must
        // restore the text exactly, with no word lost, repeated or split.
        rejoined += (i ? " " : "") + words;
    }
    EXPECT_EQ(rejoined, text);
}

} // namespace
