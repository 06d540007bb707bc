/*
 * Checks the UTF-8 helpers against tables of byte strings, chosen mostly at the edges where the
 * encoding changes length or stops being legal. Decoding is tested first, one code point at a
 * time, then the functions that walk, repair and index whole strings, and last the encoder, whose
 * output is fed back to the decoder. One rule runs through it all: a malformed byte is a unit of
 * length 1, so counts, offsets and replacements agree on where each unit starts.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace platform::utf8;

TEST(Utf8, OneRuleDecidesWhatIsValid)
{
    static const struct {
        std::string_view bytes;
        bool valid;
        char32_t value; // of the first code point; a malformed byte's own value
        // Bytes used up by the decode. Malformed input always uses one, whatever its lead byte
        // promised, so the next decode starts at the very next byte.
        std::size_t length;
    } cases[] = {
        {"A", true, U'A', 1},
        {"\x7F", true, 0x7F, 1},
        {"\xC2\x80", true, 0x80, 2},            // smallest two-byte
        {"\xC3\xA9", true, U'\u00E9', 2},
        {"\xDF\xBF", true, 0x7FF, 2},
        {"\xE0\xA0\x80", true, 0x800, 3},       // smallest three-byte
        {"\xE2\x82\xAC", true, U'\u20AC', 3},
        {"\xED\x9F\xBF", true, 0xD7FF, 3},      // just below the surrogates
        {"\xEE\x80\x80", true, 0xE000, 3},      // just above them
        {"\xEF\xBF\xBF", true, 0xFFFF, 3},
        {"\xF0\x90\x80\x80", true, 0x10000, 4}, // smallest four-byte
        {"\xF0\x9F\x98\x80", true, 0x1F600, 4},
        {"\xF4\x8F\xBF\xBF", true, 0x10FFFF, 4},
        // overlong forms
        {"\xC0\xAF", false, 0xC0, 1},
        {"\xC1\xBF", false, 0xC1, 1},
        {"\xE0\x9F\xBF", false, 0xE0, 1},
        {"\xF0\x8F\xBF\xBF", false, 0xF0, 1},
        // surrogates
        {"\xED\xA0\x80", false, 0xED, 1},
        {"\xED\xBF\xBF", false, 0xED, 1},
        // above U+10FFFF
        {"\xF4\x90\x80\x80", false, 0xF4, 1},
        {"\xF5\x80\x80\x80", false, 0xF5, 1},
        {"\xFF", false, 0xFF, 1},
        // truncated or broken sequences
        {"\xC3", false, 0xC3, 1},
        {"\xE2\x82", false, 0xE2, 1},
        {"\xF0\x9F\x98", false, 0xF0, 1},
        {"\xE2" "A\xAC", false, 0xE2, 1},
        // lone continuation
        {"\x80", false, 0x80, 1},
        {"\xBF\xBF", false, 0xBF, 1},
    };
    for (const auto& c : cases) {
        const CodePoint p = decode(c.bytes);
        EXPECT_EQ(p.valid, c.valid) << testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(p.value, c.value) << testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(p.length, c.length) << testing::PrintToString(std::string(c.bytes));
        // isValid() judges the whole string and decode() only its start, so the two agree only
        // when the first code point is good and also fills the string.
        EXPECT_EQ(isValid(c.bytes), c.valid && p.length == c.bytes.size());
    }
}

TEST(Utf8, MalformedBytesAreOneUnitEachAndGoodBytesAfterThemSurvive)
{
    // Offsets are in bytes and counts in units: "Clérigos" has 8 units in 9 bytes, so its last one
    // starts at 8. Some literals are split before "A" because a hex escape would otherwise take
    // the A as another digit.
    static const struct {
        std::string_view text;
        std::size_t count;
        std::string_view valid;
        std::size_t lastStart;
    } cases[] = {
        {"", 0, "", 0},
        {"Clérigos", 8, "Clérigos", 8},
        {"a\U0001F600", 2, "a\U0001F600", 1},
        {"\xE2\x82" "A", 3, "\uFFFD\uFFFDA", 2},
        {"\xC0\xAF", 2, "\uFFFD\uFFFD", 1},
        {"\xED\xA0\x80", 3, "\uFFFD\uFFFD\uFFFD", 2},
        {"ab\x80", 3, "ab\uFFFD", 2},
        {"\xC3\xA9\xA9", 2, "\u00E9\uFFFD", 2},   // a continuation too many
        {"x\xF0\x9F\x98", 4, "x\uFFFD\uFFFD\uFFFD", 3}, // a cut emoji at the end
    };
    for (const auto& c : cases) {
        const std::string shown = testing::PrintToString(std::string(c.text));
        EXPECT_EQ(count(c.text), c.count) << shown;
        EXPECT_EQ(makeValid(c.text), c.valid) << shown;
        EXPECT_TRUE(isValid(makeValid(c.text))) << shown;
        EXPECT_EQ(lastStart(c.text), c.lastStart) << shown;
        EXPECT_EQ(offsetOf(c.text, c.count), c.text.size()) << shown;
        // The last unit has index count - 1. Empty text needs the guard, since 0 - 1 wraps round
        // to a huge unsigned number.
        EXPECT_EQ(offsetOf(c.text, c.count == 0 ? 0 : c.count - 1), c.lastStart) << shown;
    }
    // The euro sign takes 3 bytes, so unit 2 starts at 1 + 3 = 4. An index past the end gives the
    // size, 5.
    EXPECT_EQ(offsetOf("a\u20ACb", 2), 4u);
    EXPECT_EQ(offsetOf("a\u20ACb", 9), 5u);
}

TEST(Utf8, EncodesEveryScalarAndReplacesTheRest)
{
    static const struct {
        char32_t c;
        std::string_view bytes;
    } cases[] = {
        {U'A', "A"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        std::string out;
        append(out, c.c);
        EXPECT_EQ(out, c.bytes) << static_cast<unsigned>(c.c);
        // Surrogates and values above 0x10FFFF were written as U+FFFD, so they too decode as
        // valid, with length 3. The value is not compared because for those rows it differs from
        // the input.
        const CodePoint back = decode(out);
        EXPECT_TRUE(back.valid);
        EXPECT_EQ(back.length, out.size());
    }
}

} // namespace
